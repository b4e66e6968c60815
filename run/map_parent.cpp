// 地图父对象.
#include "run/map_parent.h"

#include "core/background.h"
#include "engine/world.h"
#include "hand/card_list.h"
#include "hand/card_pick.h"
#include "run/map_node.h"

#include <algorithm>
#include <cmath>

// Scrolls the map by wheel, drag and momentum, and keeps it within reach of its nodes. start adds
// the deck button and scrolls to the player's row. Each update refreshes the drag, then 滚动 moves
// the content and 夹住 limits it, all sharing currentSpeed; while the deck view is open the map
// stands still.
void 地图父对象::start() {
    if (world().has_template(卡组)) {
        if (eng::GameObject* 按钮 = world().instantiate(卡组)) {
            按钮->transform.local_position = 卡组按钮位置;
        }
    }
    // The row the player stands on comes into view.
    object().transform.local_position.y = -3 * 背景::玩家位置.y + 14;
}

float 地图父对象::每单位() const {
    const eng::GameObject* 锚 = object().parent();
    return 锚 ? 锚->transform.lossy_scale().y : 1;
}

void 地图父对象::update() {
    auto& 输入 = world().input();
    if (输入.button_down(0)) {
        currentSpeed = 0;
        列表视图::状态.瀑布流速 = 0;
    }
    背景::更新滑动(world());
    const bool 看牌中 = std::ranges::any_of(
        world().find_all<卡组选卡>(), [](const 卡组选卡* 选) { return 选->类别 == 卡组选卡::查看卡组; });
    if (看牌中) {
        currentSpeed = 0;
        return;
    }
    滚动(float(world().time().delta));
    夹住();
}

void 地图父对象::滚动(float 帧时) {
    auto& 输入 = world().input();
    float& y = object().transform.local_position.y;
    const float w = 输入.wheel();
    if (w != 0) {
        y -= w * 滚轮灵敏度;
        currentSpeed -= w * 滚轮灵敏度 / 帧时;
    } else if (!输入.button_held(0)) {
        // Raising to the power of the frame time makes the slowdown independent of the frame rate:
        // 0.3% of the speed is left after one second.
        currentSpeed *= std::pow(0.003f, 帧时);
        if (std::abs(currentSpeed) < 0.05f) {
            currentSpeed = 0;
        }
        y += currentSpeed * 帧时;
    } else if (std::abs(背景::滑动) > 0.00001f) {
        // The drag is measured in world units; the content follows the pointer.
        const float 滑动 = 背景::滑动 / 每单位();
        y -= 滑动;
        currentSpeed = -滑动 / 帧时;
    }
}

void 地图父对象::夹住() {
    bool 有 = false;
    float lo = 0, hi = 0;
    for (const eng::GameObject* 子 : object().children()) {
        if (!子->get<地图端点>()) {
            continue;
        }
        const float y = 子->transform.local_position.y;
        lo = 有 ? std::min(lo, y) : y;
        hi = 有 ? std::max(hi, y) : y;
        有 = true;
    }
    if (!有) {
        return;
    }
    float& y = object().transform.local_position.y;
    // With nodes from 3 to 51, y stays between -48 and 0. Clearing the speed at a limit stops
    // leftover momentum from pushing on against it.
    if (y > 3 - lo) {
        y = 3 - lo;
        currentSpeed = 0;
    } else if (y < 3 - hi) {
        y = 3 - hi;
        currentSpeed = 0;
    }
}
