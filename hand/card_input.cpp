// 牌克隆体 under the player's hand: the fan layout, hover raise and digit keys every frame, and the press
// that becomes a tick, a long press, a scroll of the hand, a click or a drag.
#include "battle/motion.h"
#include "battle/outside_links.h"
#include "battle/scene_sound.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "hand/card_pick.h"
#include "hand/hand_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr float k移动阈值 = 0.15f;
// Heights of a hand card above the hand's bobbing line: resting in the fan, and raised under the pointer.
constexpr float k静止高度 = -4;
constexpr float k抬起高度 = -2.5f;

// The digit keys 1–9 pick up the first nine cards.
std::optional<eng::Key> 数字键(int 序号) {
    if (序号 < 1 || 序号 > 9) {
        return std::nullopt;
    }
    return eng::Key(int(eng::Key::Num0) + 序号);
}

float 距离(eng::Vec2 a, eng::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

void 牌克隆体::手牌每帧() {
    const auto& 输入 = world().input();
    const bool 在上 = 碰到鼠标();
    if (!被点击) {
        const auto 键 = 数字键(我是第几张牌);
        if (键 && 输入.key_down(*键) && 牌本体::选牌 != 牌本体::拿着牌) {
            键盘拿起();
        } else if (牌本体::选牌 != 牌本体::拿着牌 && 在上 && !牌本体::手牌已藏起 && !牌本体::手牌沉下) {
            // A put-away or sunk hand never rises under the pointer: a raised card would reach the board
            // and take the press meant for the unit there.
            牌本体::选牌 = 我是第几张牌;
            对齐(k抬起高度);
            设排序(0, 1);
        } else {
            对齐(k静止高度);
            const int 序 = (我是第几张牌 - 牌本体::手牌数) * 2 - 2;
            设排序(序, 序 + 1);
        }
    }
    沉下外观();
    if (战斗接口::联机中()) {
        const bool 悬停 = !被点击 && 操作 && 在上;
        if (悬停 != 我被悬停) {
            我被悬停 = 悬停;
            战斗接口::发联机消息("H|" + std::to_string(我是第几张牌) + "|" + (悬停 ? "1" : "0"));
        }
    }
}

// A raised card still owns the place it rose from. Pressed there, on its lower part, the press stays on
// it: without this the card rises out from under the pointer and the press becomes a hand scroll.
void 牌克隆体::留住静止处() {
    if (!碰撞_) {
        return;
    }
    碰撞_->echo = {};
    if (阵营 == 手牌 && !被点击) {
        const auto& p = object().transform.local_position;
        const float x = 手牌布局::目标x(我是第几张牌, 牌本体::手牌数, 手牌滚动X);
        碰撞_->echo = {x - p.x, 静止y() - p.y};
    }
}

float 牌克隆体::静止y() {
    return 牌本体::坐标 + k静止高度 - (牌本体::手牌沉下 ? 手牌布局::沉下深度 : 0);
}

void 牌克隆体::对齐(float 高度) {
    const int n = 牌本体::手牌数;
    auto& t = object().transform;
    const float x = 手牌布局::目标x(我是第几张牌, n, 手牌滚动X);
    const float y = 牌本体::坐标 + 高度 - (牌本体::手牌沉下 ? 手牌布局::沉下深度 : 0);
    const float 张开 = 牌本体::手牌沉下 ? 手牌布局::沉下扇形比例 : 1;
    t.local_position.x = 缓动::趋近(t.local_position.x, x, 0.1f);
    t.local_position.y = 缓动::趋近(t.local_position.y, y, 0.1f);
    t.local_position.z = float(-我是第几张牌);
    t.local_euler = 缓动::趋近角度(t.local_euler, {0, 0, 手牌布局::扇形角(我是第几张牌, n) * 张开}, 0.1f);
}

void 牌克隆体::键盘拿起() {
    拿起();
    start_sequence(数字键拖动());
}

// The keyboard walks the cards that can be picked up, the options of a choice above the board, and the
// list cards of the other screens.
int 牌克隆体::focus_rank() const {
    if (!操作) {
        return 0;
    }
    if (阵营 == 发现选项 || 在选择手牌中()) {
        return 2;
    }
    return 是列表角色() || (阵营 == 手牌 && !被点击) ? 1 : 0;
}

void 牌克隆体::拿起() {
    角度 = object().transform.local_position;
    被点击 = true;
    牌本体::选牌 = 牌本体::拿着牌;
    音响播放(音源, 音效[1]);
    设排序(0, 1);
}

void 牌克隆体::on_pointer_down() {
    // A list card's 被点击 only arms its second click.
    const bool 拿着 = 被点击 && !是列表角色();
    if (战斗接口::对话进行中 || 牌本体::弹窗打开中 || 牌本体::鼠标在作弊窗口内 || 拿着) {
        return;
    }
    const eng::Vec2 p = world().pointer_world();
    按下世界位置 = {p.x, p.y, 0};
    stop_sequence(按压_);
    按压_ = start_sequence(长按());
}

eng::Sequence 牌克隆体::长按() {
    const auto& 输入 = world().input();
    int 帧 = 0;
    while (帧 < 60 && 碰到鼠标() && 输入.button_held(0)) {
        co_await eng::NextFrame{};
        ++帧;
    }
    const bool 按住 = 输入.button_held(0);
    const bool 有勾 = 打勾 && 打勾->enabled;
    const float 滚动线 = 背景::二次确认 ? -0.5f : 手牌布局::带顶;
    if (阵营 == 手牌 && 按住 && !碰到鼠标() && !有勾 && world().pointer_world().y < 滚动线) {
        co_await 拖动滚动(滚动线);
        // Pulled out of the strip, the card comes along; a first press of the double confirmation only
        // ever scrolls.
        if (!输入.button_held(0) || 背景::二次确认 || 在选择手牌中()) {
            co_return;
        }
        点击();
        co_await 跟随指针();
        co_return;
    }
    if (帧 == 60 && 按住 && 碰到鼠标() && 背景::展示卡牌) {
        新建卡牌(world(), 名字, 放大查看);
        co_return;
    }
    const bool 选手牌中 = 在选择手牌中();
    const bool 交换选牌中 = 阵营 == 发现选项 && 牌本体::西塔尔选牌中;
    const auto 移动了 = [this] {
        return 距离(world().pointer_world(), {按下世界位置.x, 按下世界位置.y}) > k移动阈值;
    };
    if (选手牌中 || 交换选牌中) {
        co_await eng::Until{[&输入] { return !输入.button_held(0); }};
        if (移动了()) {
            co_return;
        }
        if (!先打勾()) {
            点击();
        }
        co_return;
    }
    const bool 列表拖动 = 阵营 == 构筑池 && 移动了();
    if (!列表拖动 && 先打勾()) {
        co_return;
    }
    if (!列表拖动) {
        点击();
    }
    if (阵营 == 手牌 && 操作) {
        co_await 跟随指针();
        co_return;
    }
    co_await eng::Until{[&输入] { return !输入.button_held(0); }};
    松开鼠标();
}

// With the double confirmation the first press on a hand card, on a card of a choice from the hand or on
// an option of an exchange only ticks it (the tick leaves the others); true when this press did.
bool 牌克隆体::先打勾() {
    const bool 要勾 = 在选择手牌中() || (阵营 == 发现选项 && 牌本体::西塔尔选牌中) || (阵营 == 手牌 && !在选卡层);
    if (!背景::二次确认 || !要勾 || (打勾 && 打勾->enabled)) {
        return false;
    }
    for (牌克隆体* 其他 : 角色卡牌(world(), 阵营)) {
        if (其他->在选卡层 == 在选卡层 || 阵营 == 发现选项) {
            其他->显示打勾(false);
        }
    }
    显示打勾(true);
    音响播放(音源, 音效[1]);
    return true;
}

// The hand follows the pointer sideways while the button is held inside its strip (with the double
// confirmation, until the release wherever the pointer goes).
eng::Sequence 牌克隆体::拖动滚动(float 滚动线) {
    const float 上限 = 手牌布局::滚动上限(牌本体::手牌数);
    float 上次x = world().pointer_world().x;
    while (world().input().button_held(0) && (背景::二次确认 || world().pointer_world().y < 滚动线)) {
        const float x = world().pointer_world().x;
        手牌滚动X = std::clamp(手牌滚动X + x - 上次x, -上限, 上限);
        上次x = x;
        co_await eng::NextFrame{};
    }
}

eng::Sequence 牌克隆体::跟随指针() {
    const auto& 输入 = world().input();
    while (阵营 == 手牌 && 操作 && 输入.button_held(0)) {
        跟随一步();
        co_await eng::NextFrame{};
    }
    if (!输入.button_held(0)) {
        松开鼠标();
    }
}

// Pressing the same digit again, or Escape, drops the card; releasing the primary button, or Enter, plays
// it. Enter sets the card down where the pointer aims, as a release would find it after a drag there.
eng::Sequence 牌克隆体::数字键拖动() {
    const auto 键 = 数字键(我是第几张牌);
    const auto& 输入 = world().input();
    for (;;) {
        co_await eng::NextFrame{};
        if (!被点击) {
            co_return;
        }
        if ((键 && 输入.key_down(*键)) || (输入.key_down(eng::Key::Escape) && !牌本体::正在打字())) {
            牌本体::选牌 = 0;
            被点击 = false;
            音响播放(音源, 音效[0]);
            co_return;
        }
        if (输入.key_down(eng::Key::Return) && !牌本体::正在打字() && !战斗接口::对话进行中) {
            const eng::Vec2 p = world().pointer_world();
            object().transform.local_position.x = p.x;
            object().transform.local_position.y = p.y;
            松开鼠标();
            co_return;
        }
        if (输入.button_up(0)) {
            松开鼠标();
            co_return;
        }
        跟随一步();
    }
}

// The held card trails the pointer and tilts toward where it is being pulled.
void 牌克隆体::跟随一步() {
    auto& t = object().transform;
    const eng::Vec2 p = world().pointer_world();
    t.local_position.x = 缓动::趋近(t.local_position.x, p.x, 0.2f);
    t.local_position.y = 缓动::趋近(t.local_position.y, p.y, 0.2f);
    const eng::Vec3 倾斜{(t.local_position.y - 角度.y) * 6, (t.local_position.x - 角度.x) * -6, 0};
    t.local_euler = 缓动::趋近角度(t.local_euler, 倾斜, 1 / 15.f);
}

// A hand card raised above the dimmer while a card waits for the player's choice.
bool 牌克隆体::在选择手牌中() const {
    return 阵营 == 手牌 && 在选卡层 && 牌本体::选择手牌要求 != 牌本体::无人选择手牌;
}

// Clicks of the list roles belong to their screens; a hand card outside a choice is picked up.
void 牌克隆体::点击() {
    if (!操作) {
        return;
    }
    if (阵营 == 发现选项) {
        选取发现();
    } else if (是列表角色()) {
        列表点击();
    } else if (在选择手牌中()) {
        被选中();
    } else if (阵营 == 手牌) {
        拿起();
        stop_sequence(协程);
        MessageCenter::Broadcast(消息::关闭悬停提示);
    }
}

// A chosen card cannot be chosen twice in the same step; it becomes playable again when the step closes.
void 牌克隆体::被选中() {
    if (选择手牌效果(*this)) {
        MessageCenter::Broadcast(消息::手牌已选一张);
        操作 = false;
    }
}
