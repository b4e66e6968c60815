// 词条图标: placed by its index, it waits for the unit's picture to show and then grows in.
#include "battle/keyword_icon.h"

#include "battle/motion.h"
#include "battle/visibility.h"
#include "core/background.h"
#include "engine/sprite.h"

#include <cmath>

// Places one icon and brings it in. Setup hides the sprite first and works out its cell from the
// index, then a coroutine waits for the unit's own sprite to be enabled before showing and growing
// the icon. The unit is the icon's grandparent, so the waiting depends on that two-level nesting.
void 词条图标::start() {
    if (auto* 图 = object().get<eng::SpriteRenderer>()) {
        设可见(*图, false);
        图->set_picture("词条/" + 哪个图标);
    }
    const int n = 词条数;
    // Integer division picks the column and the remainder the row. Index 4 in the small layout
    // gives column 1, row 1, so x 0 and y 0.8; in the large one column 2, row 0, so x -2.7 and y
    // 0.
    object().transform.local_position =
        背景::更大词条图标 ? eng::Vec3{0.9f - float(n / 2) * 1.8f, float(n % 2) * 1.8f, -0.2f}
                           : eng::Vec3{1.2f - float(n / 3) * 1.2f, float(n % 3) * 1.2f - 0.4f, -0.2f};
    start_sequence(出现());
}

// A keyword without a picture stays hidden.
eng::Sequence 词条图标::出现() {
    auto* 图 = object().get<eng::SpriteRenderer>();
    eng::GameObject* 单位对象 = object().parent() ? object().parent()->parent() : nullptr;
    auto* 单位图 = 单位对象 ? 单位对象->get<eng::SpriteRenderer>() : nullptr;
    if (!图 || !图->picture || !单位图) {
        co_return;
    }
    co_await eng::Until{[单位图] { return 单位图->enabled; }};
    设可见(*图, true);
    const float 目标 = 背景::更大词条图标 ? 1.6f : 1.f;
    auto& t = object().transform;
    // The approach only nears its target, so the loop ends within a thousandth of it and the line
    // after sets the exact scale.
    while (std::ceil(t.local_scale.x * 1000) < 目标 * 1000) {
        t.local_scale = 缓动::趋近(t.local_scale, {目标, 目标, 目标}, 1 / 15.f);
        co_await eng::NextFrame{};
    }
    t.local_scale = {目标, 目标, 目标};
}
