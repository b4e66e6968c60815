// 场景基础: the objects every screen finds by name ("音响", "画布", "置顶文字") and the helpers that reach
// them.
#pragma once

#include <string>

#include "engine/font.h"
#include "engine/math.h"

namespace eng {
class World;
class GameObject;
class AudioSource;
class SpriteRenderer;
class TextLabel;
} // namespace eng

// Creates whatever of "音响", "画布" and "置顶文字" the scene lacks, and the toast display.
void 放置场景基础(eng::World& 世界);

// The shared sound source; null in a scene that has none.
eng::AudioSource* 音响(eng::World& 世界);
// Plays a clip on the shared source, if both exist.
void 播放音效(eng::World& 世界, const std::string& 音效, float 音量 = 1);

// Opens a scene by replacing the open ones. A screen that does not exist in this build yet sends the
// player back to the title with a toast instead of leaving them on a dead screen.
void 前往场景(eng::World& 世界, const std::string& 场景);
// The pencil ink of every text written on the paper.
inline constexpr eng::Color k纸上墨色{0.16f, 0.14f, 0.12f, 1};

inline constexpr const char* 未完成场景提示 = "这一页还没有画好，先回到标题吧。";

// Moves `值` the given fraction of the way to `目标`: the per-frame approach the screens animate with.
inline float 趋近(float 值, float 目标, float 分数) {
    return 值 + (目标 - 值) * 分数;
}

// A labelled plate: the picture (sized by its own pixels, or `备用尺寸` while it is missing), a box
// collider of the same size, and a centred label just in front of it.
struct 标签底板 {
    eng::SpriteRenderer& 图;
    eng::TextLabel& 标签;
};
标签底板 放置标签底板(eng::GameObject& o, const char* 图片, eng::Vec2 备用尺寸, float 字号,
                      eng::FontFace 字体 = eng::FontFace::Body, const char* 层 = "Default");
