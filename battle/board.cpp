// 棋盘: cell geometry, occupancy and the cell under the pointer.
#include "battle/board.h"

#include "battle/board_cell.h"
#include "engine/collider.h"
#include "engine/render.h"
#include "engine/world.h"
#include "hand/battle_body.h"

#include <algorithm>

namespace 棋盘 {

eng::Vec3 格子中心(int 格子) {
    return {float(列(格子)) * 1.8f - 3.6f, float(行(格子)) * -2.5f + 3.75f, 0};
}

bool 已占用(int 格子) {
    return std::ranges::find(牌本体::牌桌, 格子) != 牌本体::牌桌.end();
}

int 目标格子(const eng::World& 世界) {
    for (eng::BoxCollider* c : 世界.colliders_at(世界.pointer_world())) {
        if (c->object().tag != "格子") {
            continue;
        }
        if (const auto* 格 = c->object().get<地图格子>()) {
            return 格->地图;
        }
    }
    return -1;
}

bool 指针最上层是(const eng::GameObject& 对象) {
    const eng::World& 世界 = 对象.world();
    // Every hand card asks this every frame; one that the pointer is not even over needs no scan of the
    // whole board. Colliders on a screen-space canvas measure in canvas units, so they always scan.
    const auto* 自身 = 对象.get<eng::BoxCollider>();
    const eng::Canvas* 画布 = eng::canvas_of(对象);
    if (自身 && !(画布 && 画布->screen_space) && !(自身->enabled && 自身->contains(世界.pointer_world()))) {
        return false;
    }
    const eng::BoxCollider* 顶 = 世界.collider_at(世界.pointer_world());
    return 顶 && &顶->object() == &对象;
}

} // namespace 棋盘
