// 牌克隆体 as a discover option (role 10): it rises in its slot above the dimmer and swells under the
// pointer; the one taken grows into the hand as a new card while the others shrink away. During a card
// exchange a taken option only reports its name and place to the exchange.
#include "battle/animation_queue.h"
#include "battle/battle_log.h"
#include "battle/motion.h"
#include "battle/scene_sound.h"
#include "core/message_ids.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"

#include <algorithm>
#include <cmath>

namespace {

eng::Vec3 同比(float s) {
    return {s, s, s};
}

} // namespace

// 我是第几张牌 is the option's place (from 1) and ID the number of options; three stand at −4.67, 0, +4.67.
void 牌克隆体::发现设置() {
    MessageCenter::Subscribe(消息::发现选项已选, 消息处理(*this, &牌克隆体::发现落选));
    设在选卡层(true);
    设排序(0, 1);
    显示名字(true);
    const int n = std::max(ID, 1);
    const int i = 我是第几张牌;
    auto& t = object().transform;
    t.local_scale = 同比(0);
    t.local_euler = {};
    t.local_position = {-7.f * float(n - 2 * i + 1) / float(n), 0, float(-i - 201)};
}

// More options stand smaller so that they fit side by side.
void 牌克隆体::发现每帧() {
    if (!操作) {
        return;
    }
    const float 目标 = 1 / std::sqrt(float(std::max(ID, 1))) + (碰到鼠标() ? 0.1f : 0);
    auto& s = object().transform.local_scale;
    s = 缓动::趋近(s, 同比(目标), 1 / 15.f);
}

void 牌克隆体::选取发现() {
    操作 = false;
    if (牌本体::西塔尔选牌中) {
        牌本体::西塔尔选中名 = 名字;
        牌本体::西塔尔选中索引 = 我是第几张牌 - 1;
        MessageCenter::Broadcast(消息::发现选项已选);
        object().destroy();
        return;
    }
    // It must not close with the others: from here on it is a hand card.
    MessageCenter::Unsubscribe(消息::发现选项已选, 消息处理(*this, &牌克隆体::发现落选));
    战报::发现(名字);
    抽取();
    ID = 队列令牌::新编号();
    MessageCenter::Broadcast(消息::发现选项已选);
    stop_all_sequences();
    牌本体::手牌数 += 1;
    我是第几张牌 = 牌本体::手牌数;
    start_sequence(入手动画());
}

eng::Sequence 牌克隆体::入手动画() {
    auto& s = object().transform.local_scale;
    while (std::nearbyint(s.x * 1000) != 手中缩放 * 1000) {
        s = 缓动::趋近(s, 同比(手中缩放), 1 / 20.f);
        co_await eng::NextFrame{};
    }
    s = 同比(手中缩放);
    音响播放(音源, 音效[0]);
    阵营 = 手牌;
    操作 = true;
    显示名字(碰到鼠标());
    // A choose-from-hand that opened while it grew raised the rest of the hand already.
    设在选卡层(牌本体::选择手牌要求 != 牌本体::无人选择手牌);
}

void 牌克隆体::发现落选(const 消息数据&) {
    操作 = false;
    stop_all_sequences();
    start_sequence(落选动画());
}

eng::Sequence 牌克隆体::落选动画() {
    auto& s = object().transform.local_scale;
    while (std::floor(s.x * 1000) > 0) {
        s = s - s * (1 / 20.f);
        co_await eng::NextFrame{};
    }
    object().destroy();
}
