// Named clips played once on a shared source, and one music player. A missing clip is silent. When no
// audio device could be opened (headless, CI) everything still runs and only the mixing is skipped.
#pragma once

#include "engine/object.h"
#include "engine/resources.h"

#include <map>
#include <memory>
#include <string>

namespace eng {

class Audio {
  public:
    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    // Opens the device; false (and silent from then on) when there is none.
    bool open();
    bool is_open() const { return open_; }
    void close();

    void set_resources(Resources* r) { res_ = r; }
    // Returns false when the clip does not exist.
    bool play_once(const std::string& clip, float volume = 1);
    void play_music(const std::string& clip, bool loop = true);
    void stop_music();
    void set_music_volume(float v);
    float music_volume() const { return music_volume_; }
    const std::string& music_clip() const { return music_clip_; }
    float master_volume = 1;
    const std::string& last_clip() const { return last_clip_; }

  private:
    struct Chunk;
    Chunk* chunk(const std::string& name);
    Resources* res_ = nullptr;
    bool open_ = false;
    std::map<std::string, std::unique_ptr<Chunk>> chunks_; // null: the clip is missing
    std::string music_clip_, last_clip_;
    float music_volume_ = 1;
    int music_channel_ = -1;
};

// The shared sound source objects look up (the game names its object "音响").
class AudioSource final : public Component {
  public:
    float volume = 1;
    bool play_one_shot(const std::string& clip, float volume_scale = 1);
};

} // namespace eng
