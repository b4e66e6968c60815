// 随机事件选项.
#include "run/event_option.h"

#include "battle/motion.h"
#include "battle/outside_links.h"
#include "battle/scene_sound.h"
#include "core/message_ids.h"
#include "core/picture_names.h"
#include "core/sound_names.h"
#include "engine/random.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "run/option_object.h"
#include "run/random_events.h"

namespace {
// Lower than its picture, so the two options stand clear of each other one unit apart.
constexpr eng::Vec2 k事件选项尺寸{1, 0.11f};
} // namespace

// The event's name is copied from the 随机事件 component on 父. If 父 has none, 事件名 stays unset. 位置 also
// sets the height: option 1 sits at y = -1, option 2 at y = -2.
随机事件选项* 新建随机事件选项(eng::World& 世界, eng::GameObject& 父, int 位置, const std::string& 文字) {
    eng::GameObject& o = 新建选项对象(世界, 父, "随机事件选项", 图名::事件选项, k事件选项尺寸,
                                      {4, -float(位置), 0}, 随机事件选项::大小);
    auto& 选项 = o.add<随机事件选项>();
    选项.位置 = 位置;
    if (const auto* 事件 = 父.get<随机事件>()) {
        选项.事件名 = 事件->名字;
    }
    选项.音效 = 音名::点击;
    auto& 字 = 新建选项文字(世界, o, "文字", 文字, {0, 0, -0.01f}, 0.34f, {0.16f, 0.14f, 0.12f, 1}, 1);
    字.rect = {0.92f, 0.09f};
    字.auto_size = true;
    字.min_size = 0.2f;
    字.max_size = 0.34f;
    选项.文字 = &字;
    return &选项;
}

void 随机事件选项::start() {
    音源 = 找音响(world());
    // The pressed option listens to this message as well, so it closes by the same path as its
    // neighbour.
    MessageCenter::Subscribe(消息::随机事件选项已选, 消息处理(*this, &随机事件选项::选中选项));
}

void 随机事件选项::update() {
    if (!操作) {
        return;
    }
    const float 目标 = world().pointer_target() == &object() ? 悬停大小 : 大小;
    缓动::缩放趋近(object().transform.local_scale, 目标);
}

// A countdown still running is stopped first, so entering again restarts the full delay.
void 随机事件选项::on_pointer_enter() {
    stop_sequence(提示协程_);
    提示协程_ = start_sequence(稍后提示());
}

void 随机事件选项::on_pointer_exit() {
    stop_sequence(提示协程_);
    MessageCenter::Broadcast(消息::关闭悬停提示);
}

eng::Sequence 随机事件选项::稍后提示() {
    co_await eng::Seconds{提示延迟};
    // The pointer is checked again after the wait, as it may have moved on by then.
    if (world().pointer_target() == &object() && 文字) {
        战斗接口::显示悬浮提示(world(), 文字->text);
    }
}

void 随机事件选项::on_pointer_down() {
    if (!操作) {
        return;
    }
    音响播放(音源, 音效);
    // The effect is applied before anything is announced, and its result decides below between a
    // hint, a fight and the map.
    const 事件结果 结果 = 随机事件::选择(事件名, 位置);
    if (结果.提示) {
        MessageCenter::Broadcast(消息::提示文字, *结果.提示);
    }
    MessageCenter::Broadcast(消息::随机事件选项已选);
    if (结果.开战) {
        战斗接口::转场到(world(), "战斗");
    } else {
        // Loading additively keeps the present scene, so the options can finish shrinking while
        // the map opens.
        world().load_scene(随机事件::地图场景, eng::LoadMode::Additive);
    }
}

void 随机事件选项::选中选项(const 消息数据&) {
    // Clearing 操作 blocks further presses and stops update from pulling the scale back up against
    // 收起.
    操作 = false;
    stop_sequence(提示协程_);
    start_sequence(收起());
}

// Each frame takes a fifteenth off the scale, until x or y rounds to zero thousandths. From 8 that
// takes about 141 frames, after which the object is destroyed.
eng::Sequence 随机事件选项::收起() {
    auto& s = object().transform.local_scale;
    while (eng::round_half_even(s.x * 1000) != 0 && eng::round_half_even(s.y * 1000) != 0) {
        s.x -= s.x / 15;
        s.y -= s.y / 15;
        co_await eng::NextFrame{};
    }
    object().destroy();
}
