/*
 * Plays clips through SDL_mixer, with channel 0 held for music and the other channels shared by
 * one-shot sounds. Both kinds of play use one lookup, which loads a sound file or converts
 * generated samples on first use and keeps the result until the device closes. The requested names
 * are recorded even while no device is open, so they can still be read in a silent run.
 */
#include "engine/audio.h"

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/world.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>

namespace eng {

namespace {
constexpr int kRate = 44100;
constexpr int kMusicChannel = 0;

// Scales 0..1 to the mixer's 0..128: 0.5 gives 64, and 1.5 is held at 128. The lower bound matters
// because Mix_Volume treats a negative value as a query and changes nothing.
int mixer_volume(float v) {
    return std::clamp(int(v * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME);
}
} // namespace

// A loaded clip; generated clips keep their converted samples alive for the mixer.
struct Audio::Chunk {
    Mix_Chunk* chunk = nullptr;
    std::vector<int16_t> pcm;
    // Mix_QuickLoad_RAW neither copies nor owns its buffer. The chunk is freed first here, and pcm
    // goes after the destructor body.
    ~Chunk() {
        if (chunk) {
            Mix_FreeChunk(chunk);
        }
    }
};

Audio::Audio() = default;
Audio::~Audio() {
    close();
}

bool Audio::open() {
    if (open_) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        log_warning(std::string("没有可用的声音设备，游戏将静音运行：") + SDL_GetError());
        return false;
    }
    Mix_AllocateChannels(16);
    // Reserving one channel keeps channel 0 out of the search for a free one, which leaves 15 for
    // one-shots.
    Mix_ReserveChannels(1);
    open_ = true;
    return true;
}

void Audio::close() {
    if (!open_) {
        return;
    }
    // Playback stops before the clips are freed, and they are freed while the mixer is still open.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    open_ = false;
}

Audio::Chunk* Audio::chunk(const std::string& name) {
    if (auto it = chunks_.find(name); it != chunks_.end()) {
        return it->second.get();
    }
    std::unique_ptr<Chunk> c;
    if (res_ && name.find("..") == std::string::npos) {
        for (const char* ext : {".wav", ".ogg"}) {
            const auto file = std::filesystem::path(res_->asset_dir()) / "sounds" / (name + ext);
            const auto bytes = read_file(file.string());
            SDL_RWops* rw = bytes ? SDL_RWFromConstMem(bytes->data(), int(bytes->size())) : nullptr;
            if (Mix_Chunk* m = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr) {
                c = std::make_unique<Chunk>();
                c->chunk = m;
                break;
            }
        }
        if (!c) {
            if (SoundPtr s = res_->sound(name)) {
                c = std::make_unique<Chunk>();
                c->pcm.reserve(s->samples.size() * 2);
                for (float f : s->samples) {
                    // Generated samples get no conversion from the mixer, so each is written
                    // twice, for left and right: 0.5 becomes 16383 in both.
                    const auto v = int16_t(std::clamp(f, -1.f, 1.f) * 32767);
                    c->pcm.push_back(v);
                    c->pcm.push_back(v);
                }
                c->chunk =
                    Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c->pcm.data()), Uint32(c->pcm.size() * 2));
            }
        }
    }
    Chunk* raw = c.get();
    // A failed search is stored too, so the resources must be set before a clip is first looked
    // up.
    chunks_[name] = std::move(c);
    return raw;
}

bool Audio::play_once(const std::string& clip, float volume) {
    last_clip_ = clip;
    if (!open_) {
        return false;
    }
    Chunk* c = chunk(clip);
    if (!c || !c->chunk) {
        return false;
    }
    // Gives -1 when all unreserved channels are busy; the clip is then dropped.
    const int ch = Mix_PlayChannel(-1, c->chunk, 0);
    if (ch >= 0) {
        Mix_Volume(ch, mixer_volume(volume * master_volume));
    }
    return ch >= 0;
}

void Audio::play_music(const std::string& clip, bool loop) {
    music_clip_ = clip;
    if (!open_) {
        return;
    }
    Chunk* c = chunk(clip);
    if (!c || !c->chunk) {
        Mix_HaltChannel(kMusicChannel);
        return;
    }
    Mix_PlayChannel(kMusicChannel, c->chunk, loop ? -1 : 0);
    // Music already playing picks up a changed master_volume only when this or set_music_volume
    // runs.
    Mix_Volume(kMusicChannel, mixer_volume(music_volume_ * master_volume));
}

void Audio::stop_music() {
    music_clip_.clear();
    if (open_) {
        Mix_HaltChannel(kMusicChannel);
    }
}

void Audio::set_music_volume(float v) {
    music_volume_ = std::clamp(v, 0.f, 1.f);
    if (open_) {
        Mix_Volume(kMusicChannel, mixer_volume(music_volume_ * master_volume));
    }
}

bool AudioSource::play_one_shot(const std::string& clip, float volume_scale) {
    return world().audio().play_once(clip, volume * volume_scale);
}

} // namespace eng
