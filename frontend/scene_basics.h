// 场景基础: the objects every screen finds by name ("音响", "画布", "置顶文字") and the helpers that reach
// them.
#pragma once

#include <string>

namespace eng {
class World;
class GameObject;
class AudioSource;
} // namespace eng

// Creates whatever of "音响", "画布" and "置顶文字" the scene lacks, and the toast display.
void 放置场景基础(eng::World& 世界);

// The shared sound source; null in a scene that has none.
eng::AudioSource* 音响(eng::World& 世界);
// Plays a clip on the shared source, if both exist.
void 播放音效(eng::World& 世界, const std::string& 音效, float 音量 = 1);

// Moves `值` the given fraction of the way to `目标`: the per-frame approach the screens animate with.
inline float 趋近(float 值, float 目标, float 分数) {
    return 值 + (目标 - 值) * 分数;
}
