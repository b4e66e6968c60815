// 单位: how a computer unit spends its actions. No search: it walks down its column to the front line and
// hits whatever the fixed rule allows.
#include "battle/unit.h"
#include "battle/unit_effects.h"

#include "battle/animation_queue.h"
#include "battle/battle_log.h"
#include "battle/board.h"
#include "battle/outside_links.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "engine/world.h"
#include "hand/battle_body.h"

#include <algorithm>

namespace {

using 单位效果::含有;

} // namespace

void 单位::敌人行动(const 消息数据&) {
    if (!战斗接口::联机中() && 阵营 == 电脑方 && 活着()) {
        start_sequence(电脑行动());
    }
}

// The count is read afresh on every round: the turn start right after message 401 resets it.
eng::Sequence 单位::电脑行动() {
    for (int i = 0; i < 剩余行动次数; ++i) {
        do {
            co_await 队列令牌::等到清空(牌本体::动画队列);
            co_await eng::NextFrame{};
        } while (!牌本体::动画队列.empty());
        if (!活着() || 阵营 != 电脑方) {
            co_return;
        }
        电脑单步();
    }
}

void 单位::电脑单步() {
    const bool 投掷 = 含有(词条, "投掷");
    const int 前方 = 位置 + 5;
    if (!投掷 && !含有(BUFF, "无法移动") && 位置 <= 9 && !棋盘::已占用(前方)) {
        控制移动(前方);
    }
    if (攻击力 <= 0 || 含有(BUFF, "无法攻击")) {
        return;
    }
    // After the walk: the cell ahead of where the unit stands now.
    const bool 前方空 = !棋盘::已占用(位置 + 5);
    const bool 可打 = (!前方空 && !投掷) || (投掷 && (棋盘::已占用(位置 + 10) || 棋盘::已占用(位置 + 15))) ||
                      (位置 > 9 && 前方空);
    if (!可打) {
        return;
    }
    if (!前方空) {
        攻击时(电脑攻击目标(), true);
        return;
    }
    for (单位* u : world().find_all<单位>()) {
        if (u->活着() && u->阵营 == 玩家方 && 含有(u->词条, "钻地龙")) {
            MessageCenter::Broadcast(消息::钻地龙跳跃, u->位置 + 位置 * 100 + 500);
            攻击时(u, true);
            return;
        }
    }
    const int 原血量 = 背景::我方本体血量;
    if (含有(牌本体::永久效果, "疾毒薄荷")) {
        背景::我方本体血量 = 0;
    } else {
        背景::我方本体血量 -= 攻击力;
    }
    战报::攻击本体(*this, 原血量 - 背景::我方本体血量);
    start_sequence(攻击(本体目标, "1"));
}

单位* 单位::电脑攻击目标() const {
    const bool 投掷 = 含有(词条, "投掷");
    for (单位* u : world().find_all<单位>()) {
        const int 差 = u->位置 - 位置;
        const bool 对格 = 投掷 ? (差 == 10 || 差 == 15) : 差 == 5;
        if (对格 && u->血量 > 0 && u->阵营 != 死亡阵营 && (u->阵营 == 玩家方 || u->攻击力 <= 0)) {
            return u;
        }
    }
    return nullptr;
}
