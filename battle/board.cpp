// 棋盘: cell geometry, occupancy and the cell under the pointer.
#include "battle/board.h"

#include "battle/board_cell.h"
#include "engine/collider.h"
#include "engine/world.h"
#include "hand/battle_body.h"

#include <algorithm>

namespace 棋盘 {

// Cell 7 is column 2, row 1, so its centre is (2 × 1.8 − 3.6, −2.5 + 3.75) = (0, 1.25).
eng::Vec3 格子中心(int 格子) {
    return {float(列(格子)) * 1.8f - 3.6f, float(行(格子)) * -2.5f + 3.75f, 0};
}

bool 已占用(int 格子) {
    return std::ranges::find(牌本体::牌桌, 格子) != 牌本体::牌桌.end();
}

// A tagged collider without a 地图格子 is passed over and the search goes on. Cell 0 is a real answer,
// so callers must compare with −1.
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
    return 世界.topmost_at(对象, 世界.pointer_world());
}

} // namespace 棋盘
