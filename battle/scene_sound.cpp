// 音响: lookup and playback on the scene's shared sound source.
#include "battle/scene_sound.h"

#include "engine/audio.h"
#include "engine/world.h"

// Finds the shared source once and hands out a reference instead of a pointer, which each playback
// locks again. A scene without the object yields an empty reference, so playing on it is silent.
eng::ObjectRef 找音响(const eng::World& 世界) {
    eng::GameObject* o = 世界.find("音响");
    return o ? o->ref() : eng::ObjectRef{};
}

void 音响播放(const eng::ObjectRef& 音源, const std::string& 音效, float 音量) {
    if (const auto o = 音源.lock()) {
        if (auto* 源 = o->get<eng::AudioSource>()) {
            源->play_one_shot(音效, 音量);
        }
    }
}

void 音响随机播放(eng::World& 世界, const eng::ObjectRef& 音源, std::span<const std::string> 音效,
                  float 音量) {
    // An empty list has no index to draw.
    if (!音效.empty()) {
        音响播放(音源, 音效[size_t(世界.random().range(0, int(音效.size())))], 音量);
    }
}
