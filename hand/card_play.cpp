// 牌克隆体 being played: the release checks in their order, paying, the unit and the spell, the play,
// fly-off and return animations, and the cards that place themselves on the board.
#include "battle/animation_queue.h"
#include "battle/battle_log.h"
#include "battle/board.h"
#include "battle/motion.h"
#include "battle/outside_links.h"
#include "battle/scene_sound.h"
#include "battle/unit.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int k置顶 = 114514;

bool 有效果(std::string_view 项) {
    return std::ranges::find(牌本体::永久效果, 项) != 牌本体::永久效果.end();
}

// A cost the player cannot pay now, counting the effects that pay for the next card instead.
bool 付不起(int 费用, bool 法术牌) {
    return 牌本体::我方费用 < 费用 && !有效果("灼热苦橙") && !(有效果("蛋糕炸弹") && 法术牌);
}

void 用掉效果(std::string_view 项) {
    if (const auto it = std::ranges::find(牌本体::永久效果, 项); it != 牌本体::永久效果.end()) {
        牌本体::永久效果.erase(it);
    }
}

} // namespace

void 牌克隆体::松开鼠标() {
    if (阵营 != 手牌) {
        return;
    }
    牌本体::选牌 = 0;
    if (牌本体::回合阶段 != 1) {
        失败回手("现在不是你的回合！");
        return;
    }
    if (!操作) {
        return;
    }
    const bool 法术牌 = 是法术();
    if (付不起(费用, 法术牌)) {
        失败回手("你没有足够的费用！");
        return;
    }
    if (!法术牌) {
        const int 格 = 目标格子();
        if (棋盘::已占用(格)) {
            失败回手("这个位置已经有单位了！");
        } else if (格 > 14) {
            打出单位(格);
        } else {
            失败回手("单位只能放置在支援线！");
        }
        return;
    }
    if (object().transform.local_position.y > -4) {
        打出法术();
    } else {
        失败回手(nullptr);
    }
}

bool 牌克隆体::现在可出() const {
    if (阵营 != 手牌 || !操作 || 牌本体::回合阶段 != 1 || 付不起(费用, 是法术())) {
        return false;
    }
    if (是法术()) {
        return true;
    }
    for (int 格 = 棋盘::格子数 - 5; 格 < 棋盘::格子数; ++格) {
        if (!棋盘::已占用(格)) {
            return true;
        }
    }
    return false;
}

// The card glides back into the fan on its own once it is no longer held.
void 牌克隆体::失败回手(const char* 提示) {
    if (提示) {
        MessageCenter::Broadcast(消息::提示文字, std::string(提示));
    }
    被点击 = false;
    音响播放(音源, 音效[0]);
}

void 牌克隆体::打出单位(int 格子) {
    操作 = false;
    牌本体::牌桌.push_back(格子);
    支付(false);
    生成单位(world(), {名字, 格子, 单位::玩家方, 费用, 攻击力, 血量, float(ID)});
    离开手牌();
    object().transform.local_position.z = 0;
    start_sequence(出牌(格子));
}

void 牌克隆体::打出法术() {
    操作 = false;
    支付(true);
    离开手牌();
    设排序(ID * 2 + k置顶, ID * 2 + k置顶 + 1);
    const std::string 出牌声[] = {音效[2], 音效[3], 音效[4]};
    音响随机播放(world(), 音源, 出牌声);
    音响播放(音源, 名字 + "法术");
    法术();
    阵营 = 离开;
    start_sequence(买下());
}

// A 0-cost card never pays, so it never uses up a "灼热苦橙" or "蛋糕炸弹".
void 牌克隆体::支付(bool 法术牌) {
    if (费用 == 0) {
        return;
    }
    if (有效果("灼热苦橙")) {
        牌本体::敌方本体血量 -= 费用;
        MessageCenter::Broadcast(消息::本体血量变化, false);
        用掉效果("灼热苦橙");
    } else if (法术牌 && 有效果("蛋糕炸弹")) {
        背景::我方本体血量 -= 费用;
        MessageCenter::Broadcast(消息::本体血量变化, true);
        用掉效果("蛋糕炸弹");
    } else {
        牌本体::我方费用 -= 费用;
        MessageCenter::Broadcast(消息::费用变化);
    }
}

void 牌克隆体::离开手牌() {
    战报::出牌(单位::玩家方, 名字);
    MessageCenter::Broadcast(消息::手牌离开, 我是第几张牌);
    战斗接口::发联机消息("C|" + 名字 + "|" + std::to_string(我是第几张牌));
    牌本体::回合剩余时间 += 5;
}

// The card glides onto the cell, then turns edge-on over the new unit and is gone.
eng::Sequence 牌克隆体::出牌(int 格子) {
    设排序(ID * 2 + k置顶, ID * 2 + k置顶 + 1);
    const std::string 出牌声[] = {音效[2], 音效[3], 音效[4]};
    音响随机播放(world(), 音源, 出牌声);
    auto& t = object().transform;
    const eng::Vec3 心 = 棋盘::格子中心(格子);
    for (float g = 1; std::floor(g * 1000) > 0;) {
        g -= g / 10;
        t.local_position = 缓动::趋近(t.local_position, 心, 0.1f);
        t.local_euler = 缓动::趋近角度(t.local_euler, {}, 0.1f);
        co_await eng::NextFrame{};
    }
    t.local_position = 心;
    t.local_euler = {};
    for (float y角 = 0;;) {
        const float s = 缓动::趋近(t.local_scale.x, 0.4f, 1 / 15.f);
        t.local_scale = {s, s, s};
        y角 = 缓动::趋近(y角, -180, 1 / 50.f);
        t.local_euler.y = y角;
        if (缓动::读角度(y角) <= 270) {
            object().destroy();
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

// Tossed up and away, spinning, until it falls off the bottom of the screen.
牌克隆体::飞离漂移 牌克隆体::抽飞离(eng::Random& 随机) {
    const auto 符号 = [&随机] { return 随机.range(0, 2) == 0 ? -1.f : 1.f; };
    const float x漂 = 随机.range(0.05f, 0.1f) * 符号();
    const float y漂 = 随机.range(0.1f, 0.2f);
    const float 旋 = 随机.range(1.f, 2.f) * 符号();
    return {x漂, y漂, 旋};
}

eng::Sequence 牌克隆体::买下(std::optional<飞离漂移> 漂移, int 补步) {
    auto [x漂, y漂, 旋] = 漂移 ? *漂移 : 抽飞离(world().random());
    auto& t = object().transform;
    while (t.local_position.y > -7) {
        t.local_position = t.local_position + eng::Vec3{x漂, y漂, -0.005f};
        t.local_euler.z += 旋;
        x漂 /= 1.01f;
        y漂 -= 0.005f;
        if (补步 > 0) {
            --补步;
            continue;
        }
        co_await eng::NextFrame{};
    }
    object().destroy();
}

// A unit leaving the board turns over into a card: role 7 flies away, role 8 joins the hand.
eng::Sequence 牌克隆体::回手动画() {
    设排序(ID * 2 + k置顶, ID * 2 + k置顶 + 1);
    auto& t = object().transform;
    float y角 = 缓动::读角度(-180);
    t.local_euler.y = y角;
    while (std::ceil(y角) < 359) {
        const float s = 缓动::趋近(t.local_scale.x, 手中缩放, 1 / 15.f);
        t.local_scale = {s, s, s};
        y角 = 缓动::趋近(y角, 359, 1 / 15.f);
        t.local_euler.y = y角;
        co_await eng::NextFrame{};
    }
    if (阵营 == 送走) {
        co_await 买下();
        co_return;
    }
    ID = 队列令牌::新编号();
    操作 = true;
    阵营 = 手牌;
    牌本体::手牌数 += 1;
    我是第几张牌 = 牌本体::手牌数;
    抽取();
    音响播放(音源, 音效[0]);
}

单位* 牌克隆体::自行放置(int 格子, int 单位阵营, std::optional<float> 单位ID) {
    牌本体::牌桌.push_back(格子);
    单位* u = 生成单位(world(), {名字, 格子, 单位阵营, 费用, 攻击力, 血量, 单位ID.value_or(float(ID))});
    start_sequence(出牌(格子));
    return u;
}

// A computer card takes a random free cell of its support line; with none, it vanishes (already paid).
void 牌克隆体::人机放置() {
    ID = 队列令牌::新编号();
    std::vector<int> 空格;
    for (int 格 = 0; 格 < 5; ++格) {
        if (!棋盘::已占用(格)) {
            空格.push_back(格);
        }
    }
    if (空格.empty()) {
        object().destroy();
        return;
    }
    战报::出牌(单位::电脑方, 名字);
    自行放置(空格[size_t(world().random().range(0, int(空格.size())))], 单位::电脑方);
}

// The player's summons fill from cell 19 backwards to the front line, the computer's from its own
// support line forwards; with no free cell the summon does nothing.
void 牌克隆体::召唤放置() {
    const int 方 = (阵营 - 召唤牌) % 10;
    int 格 = -1;
    if (方 == 单位::玩家方) {
        for (int i = 19; i >= 10 && 格 < 0; --i) {
            格 = 棋盘::已占用(i) ? -1 : i;
        }
    } else if (方 == 单位::电脑方) {
        for (int i = 战斗接口::联机中() ? 5 : 0; i <= 14 && 格 < 0; ++i) {
            格 = 棋盘::已占用(i) ? -1 : i;
        }
    }
    if (格 < 0) {
        object().destroy();
        return;
    }
    ID = 队列令牌::新编号();
    单位* u = 自行放置(格, 方);
    if (u && 方 == 单位::电脑方 && 战斗接口::联机中()) {
        u->幽灵 = true;
    }
}
