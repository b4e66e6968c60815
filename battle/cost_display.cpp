// 费用显示: the cost number, its spin and the turning sun.
#include "battle/cost_display.h"

#include "battle/motion.h"
#include "battle/scene_sound.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "hand/battle_body.h"

#include <cmath>

namespace {
constexpr eng::Vec3 终点{-7.5f, 1.5f, 0};
} // namespace

// The cost is widened to 64 bits before the multiplication, so the product cannot overflow an int.
int64_t 费用显示::显示值(int 费用) {
    return 背景::费用25倍 ? int64_t(费用) * 25 : int64_t(费用);
}

void 费用显示::start() {
    音源 = 找音响(world());
    if (文字) {
        文字->text = std::to_string(0); // a literal here trips a false -Wrestrict of g++ 12 at -O2
    }
    MessageCenter::Subscribe(消息::费用变化, 消息处理(*this, &费用显示::费用刷新));
    start_sequence(滑入());
}

void 费用显示::update() {
    if (贴图) {
        贴图->object().transform.local_euler.z -= 0.5f;
    }
}

eng::Sequence 费用显示::滑入() {
    auto& t = object().transform;
    // It starts at its final height, so only x has to travel and the loop below can test x alone.
    t.local_position = {-12, 终点.y, 0};
    while (std::abs(t.local_position.x - 终点.x) > 0.005f) {
        t.local_position = 缓动::趋近(t.local_position, 终点, 1 / 20.f);
        co_await eng::NextFrame{};
    }
    t.local_position = 终点;
}

void 费用显示::费用刷新(const 消息数据&) {
    // A second cost change can arrive during a spin. The old sequence has to stop first, or two of
    // them would turn the same label.
    stop_sequence(数字动画_);
    音响播放(音源, 音效);
    if (文字) {
        文字->text = std::to_string(显示值(牌本体::我方费用));
        数字动画_ = start_sequence(转一圈());
    }
}

eng::Sequence 费用显示::转一圈() {
    auto& t = 文字->object().transform;
    // A spin that was stopped halfway leaves its angle behind, so each one starts again from 0.
    t.local_euler.z = 0;
    // The rounding ends the loop from 359.5 degrees on. The angle then goes back to 0, which looks
    // the same as 360.
    while (std::round(t.local_euler.z) < 360) {
        t.local_euler.z = 缓动::趋近(t.local_euler.z, 360, 1 / 15.f);
        co_await eng::NextFrame{};
    }
    t.local_euler.z = 0;
}
