// 地图格子: takes its place and picture from its number, then fades in after the cells before it.
#include "battle/board_cell.h"

#include "battle/board.h"
#include "battle/motion.h"
#include "engine/sprite.h"

#include <cmath>

void 地图格子::start() {
    auto* 图 = object().get<eng::SpriteRenderer>();
    if (图) {
        图->color.a = 0;
        图->set_picture(贴图数组[地图 < 10 ? 0 : 地图 < 15 ? 1 : 2]);
    }
    // The scene puts the template on cell 0; every cell moves itself from there.
    object().transform.local_position =
        object().transform.local_position +
        eng::Vec3{float(棋盘::列(地图)) * 1.8f, float(棋盘::行(地图)) * -2.5f, 0};
    start_sequence(淡入());
}

eng::Sequence 地图格子::淡入() {
    co_await eng::Seconds{地图 * 0.25};
    auto* 图 = object().get<eng::SpriteRenderer>();
    if (!图) {
        co_return;
    }
    while (std::round(图->color.a * 100) < 100) {
        图->color.a = 缓动::趋近(图->color.a, 1, 0.1f);
        co_await eng::NextFrame{};
    }
    图->color.a = 1;
}
