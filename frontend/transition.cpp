// 转场: fade in, replace the scenes, fade out.
#include "frontend/transition.h"

#include "core/background.h"
#include "engine/render.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "frontend/art.h"
#include "frontend/scene_basics.h"
#include "frontend/sound.h"

#include <cmath>

namespace {
// Above the toast layer, so nothing shows through the closed curtain.
constexpr int 幕布层次 = 100;
} // namespace

// The object must already carry a SpriteRenderer, since the result of get is dereferenced
// unchecked; 转场到 adds one before this component.
void 转场::start() {
    auto& 幕布 = *object().get<eng::SpriteRenderer>();
    幕布.color.a = 0;
    播放音效(world(), 音名::翻页);
    start_sequence(过场(&幕布));
}

eng::Sequence 转场::过场(eng::SpriteRenderer* 幕布) {
    // Each frame closes a twentieth of the gap to 1, which alone would not quite get there.
    // Rounding up to hundredths ends the loop once alpha passes 0.99, after about 90 frames.
    while (std::ceil(幕布->color.a * 100) < 100) {
        幕布->color.a += (1 - 幕布->color.a) / 20;
        co_await eng::NextFrame{};
    }
    幕布->color.a = 1;
    // Runs only behind the fully opaque curtain, so the swap of scenes is not seen.
    前往场景(world(), 场景);
    背景::展示卡牌 = true;
    co_await eng::NextFrame{};
    while (std::floor(幕布->color.a * 100) > 0) {
        幕布->color.a -= 幕布->color.a / 40;
        co_await eng::NextFrame{};
    }
    object().destroy();
}

void 转场到(eng::World& 世界, const std::string& 场景) {
    auto& 幕 = 世界.create("转场");
    幕.add<eng::Canvas>().order = 幕布层次;
    // Without this the load made in 过场 would take the curtain away before it could fade out.
    幕.keep_across_scenes();
    auto& 图 = 幕.add<eng::SpriteRenderer>();
    图.set_picture(图名::转场);
    图.size = {17.8f, 10};
    幕.add<转场>().场景 = 场景;
}
