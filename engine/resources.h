// Resources by name. Pictures come from assets/pictures/<name>.png (names may contain "/"), sounds from
// assets/sounds/<name>.wav or .ogg, text assets from assets/. Anything without a file may come from a
// generator registered for its name; a name with neither is missing and callers can tell.
#pragma once

#include "engine/picture.h"
#include "engine/platform.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace eng {

// Mono float samples at 44100 Hz, made by a sound generator.
struct SoundData {
    std::vector<float> samples;
};
using SoundPtr = std::shared_ptr<const SoundData>;

class Resources {
  public:
    using PictureGenerator = std::function<PicturePtr(const std::string& name)>;
    using SoundGenerator = std::function<std::optional<SoundData>(const std::string& name)>;

    explicit Resources(std::string asset_dir);

    const std::string& asset_dir() const { return asset_dir_; }

    // Null when the picture is missing. A picture stays cached while anything shows it, and the most
    // recently used ones stay within a memory budget after that, so a name is rarely drawn twice and a
    // screen that showed every card does not keep them all. The budget counts all a picture holds:
    // pixels, halved copies and textures.
    PicturePtr picture(const std::string& name);
    size_t picture_budget_bytes = size_t(32) << 20;
    bool has_picture(const std::string& name) { return picture(name) != nullptr; }
    // A generator answers for the names it knows and returns null for the rest; tried in order.
    void add_picture_generator(PictureGenerator g) {
        picture_generators_.push_back(std::move(g));
        missing_pictures_.clear();
    }

    SoundPtr sound(const std::string& name);
    void add_sound_generator(SoundGenerator g) { sound_generators_.push_back(std::move(g)); }

    // A text asset: assets/<name>, or the same with .txt, .csv or .json appended; the first of them that
    // exists is the one read, even when it cannot be.
    FileRead text(const std::string& name) const;

    void clear_cache();

  private:
    std::string asset_dir_;
    std::vector<PictureGenerator> picture_generators_;
    std::vector<SoundGenerator> sound_generators_;
    void keep_recent(const PicturePtr& p);
    std::map<std::string, std::weak_ptr<const Picture>> pictures_;
    std::set<std::string> missing_pictures_;
    std::deque<PicturePtr> recent_;
    std::map<std::string, SoundPtr> sounds_;
};

// $PAPERDUEL_ASSETS, else assets/ next to the executable, else share/paperduel/assets beside its bin/ (an
// install), else the source tree the build came from.
std::string default_asset_dir();

} // namespace eng
