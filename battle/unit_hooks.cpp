// 单位: the per-card rules of the moments after the battlecry: turn start, after an attack, surviving a
// hit, a card joining the hand (龙吼), the player's draws.
#include "battle/board.h"
#include "battle/outside_links.h"
#include "battle/unit.h"
#include "battle/unit_effects.h"
#include "battle/unit_rules.h"
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "engine/random.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"

#include <algorithm>
#include <cctype>

namespace {

using 单位规则::按名执行;

using 单位效果::提示;

// Runs the card rules for a turn start, the moment after an attack, a survived hit, 龙吼 and the
// player's draws. The first three look the unit's name up in a table through 按名执行, with DIY cards
// handed to 运行DIY标签 instead. Handlers work through 单位效果 or write the unit directly, and share
// static state in 背景 and 牌本体 such as the turn number and the lasting effect lists. The accessors
// at the end expose the tables as spans.
void 加攻(单位& u, int n) {
    u.攻击力 += n;
    单位效果::刷新(u);
}

// ---- own turn start

void 国王册封(单位& u) {
    auto 臣民 = 单位效果::本方活单位(u.world(), u.阵营);
    // Kings and existing knights are no candidates; if nobody else is left, the pick is null and
    // nothing happens.
    std::erase_if(臣民, [](const 单位* v) { return v->名字 == "国王僵尸" || v->名字 == "骑士僵尸"; });
    if (单位* 选中 = 单位效果::随机一个(u.world(), 臣民)) {
        单位效果::变形(*选中, "骑士僵尸");
    }
}

void 传送僵尸(单位& u) {
    std::vector<std::string> 候选;
    // Names and costs are parallel lists, so the loop stops at the end of the shorter one.
    for (size_t i = 0; i < 背景::名字列表.size() && i < 背景::费用列表.size(); ++i) {
        const std::string& 名 = 背景::名字列表[i];
        if (名.find("僵尸") != std::string::npos && 背景::费用列表[i] < 4 &&
            !单位效果::含有(背景::法术, 名)) {
            候选.push_back(名);
        }
    }
    if (!候选.empty()) {
        u.召唤(u.world().random().pick(候选));
    }
}

void 九头光辉(单位& u) {
    for (单位* 友 : 单位效果::本方活单位(u.world(), u.阵营)) {
        友->获得词条("光能");
        友->攻击力 += 3;
        友->血量 += 3;
        单位效果::刷新(*友);
    }
}

// The eaten unit comes back for its old side: the entry is that side's digit, the eater's name and the
// eaten unit's name, and it stays for the next turn.
void 吐出(单位& u) {
    constexpr std::string_view 食者 = "食人花豌豆";
    for (const std::string& 项 : 牌本体::永久效果) {
        const size_t 处 = 项.find(食者);
        // For "2食人花豌豆X" the side is 2 and X is summoned. An entry with no leading digit or nothing
        // after the eater's name is skipped. The cast is needed because isdigit must not get a
        // negative char, which bytes of Chinese text can be.
        if (处 == std::string::npos || !std::isdigit(static_cast<unsigned char>(项[0])) ||
            处 + 食者.size() >= 项.size()) {
            continue;
        }
        const int 方 = 项[0] - '0';
        u.召唤(项.substr(处 + 食者.size()), 方);
        // Only the first matching entry is used each turn.
        return;
    }
}

void 狙击节奏(单位& u) {
    if (牌本体::回合数 % 2 == 1) {
        // Removes every copy, so the tag is gone on turn 5 however often even turns added it.
        std::erase(u.BUFF, "无法攻击");
    } else {
        u.BUFF.emplace_back("无法攻击");
    }
}

void 黑森林苏醒(单位& u) {
    单位效果::变形(u, "终末鸟");
    // The name is already 终末鸟 here. The table row was chosen under the old name, so 终末审判 first
    // runs at a later turn start.
    u.战吼();
}

// The big eye keeps the bird alive: the bird takes the health of its side's eye when that is higher.
void 借眼续命(单位& u) {
    const int 原血量 = u.血量;
    for (const 单位* 眼 : 单位效果::本方活单位(u.world(), u.阵营)) {
        if (眼->名字 == "小喙、长臂和巨目") {
            // Health only rises: a bird at 5 with eyes at 3 and 8 ends at 8.
            u.血量 = std::max(u.血量, 眼->血量);
        }
    }
    if (u.血量 != 原血量) {
        单位效果::刷新(u);
    }
}

void 审判驱逐(单位& u) {
    const bool 玩家的鸟 = u.阵营 == 单位::玩家方;
    for (单位* 其 : 单位效果::活单位(u.world())) {
        if (玩家的鸟 && 其->阵营 == 单位::电脑方 && 其->位置 <= 9) {
            其->阵营 = 单位::待送走;
        } else if (!玩家的鸟 && 其->阵营 == 单位::玩家方 && 其->位置 >= 15) {
            其->阵营 = 单位::待回手;
        }
    }
    // One message after the loop serves all marked units; each finds itself by its new side.
    MessageCenter::Broadcast(消息::标记单位离场);
}

// A three-turn cycle: strike ahead, bend the hand's costs, drive the other side off.
void 终末审判(单位& u) {
    借眼续命(u);
    // Turn 5 strikes, turn 6 drives units off, turn 7 changes costs; the health loan above comes
    // first on each of them.
    switch (牌本体::回合数 % 3) {
    case 2:
        if (单位* 前 = 单位效果::格上活单位(u.world(), 棋盘::前方格子(u.位置, u.阵营))) {
            单位效果::击杀(*前);
        }
        break;
    case 1:
        for (牌克隆体* 牌 : 单位效果::可用手牌(u.world())) {
            牌->费用 += u.阵营 == 单位::玩家方 ? -1 : 1;
        }
        MessageCenter::Broadcast(消息::手牌数值变化);
        break;
    default:
        审判驱逐(u);
    }
}

// Names must match exactly, and 查 stops at the first match, so a second row with the same name
// would never run.
const 单位规则::条目 k回合开始表[] = {
    {"雪橇车僵尸小队", [](单位& u) { 单位效果::离场(u, 单位::待送走); }},
    {"潘妮运输",
     [](单位& u) {
         单位效果::加费用(9);
         单位效果::离场(u, 单位::待送走);
     }},
    {"盗贼僵尸",
     [](单位& u) {
         // 计数器 serves as a flag here: the 2 cost is taken once per unit, not every turn.
         if (u.计数器 == 0) {
             u.计数器 = 1;
             单位效果::加费用(-2);
         }
     }},
    {"国王僵尸", 国王册封},
    {"阳光菇",
     [](单位& u) {
         // Growth stops at two 光能 tags: one becomes two, two stays two.
         if (单位效果::计数(u.词条, "光能") <= 1) {
             u.获得词条("光能");
         }
     }},
    {"Z公司传送点", 传送僵尸},
    {"金盏花",
     [](单位&) {
         单位效果::抽牌(1);
         背景::纸片 += 1;
     }},
    {"九头向日葵丛", 九头光辉},
    {"食人花豌豆", 吐出},
    {"狙击豌豆", 狙击节奏},
    {"AL-1S",
     [](单位& u) {
         if (!单位效果::含有(u.BUFF, "无法攻击")) {
             u.BUFF.emplace_back("无法攻击");
         }
     }},
    {"黑森林的入口", 黑森林苏醒},
    {"终末鸟", 终末审判},
    {"沉默的旋律", [](单位& u) { 加攻(u, 1); }},
    {"边界的共振", [](单位& u) { 加攻(u, 1); }},
    {"现实的曲调", [](单位& u) { 加攻(u, 1); }},
    {"灵魂的回响", [](单位& u) { 加攻(u, 1); }},
};

// Butter wears off when the other side's turn begins, giving back the attack it took.
void 对方回合开始(单位& u) {
    if (是DIY卡牌(u.名字)) {
        战斗接口::运行DIY标签(u.名字, "敌方回合开始", nullptr, &u);
    }
    // Each butter took 1 attack, so three of them give back 3. They must be counted before the
    // erase.
    if (const int 黄油 = 单位效果::计数(u.BUFF, "黄油"); 黄油 > 0) {
        std::erase(u.BUFF, "黄油");
        加攻(u, 黄油);
    }
}

// ---- after an attack

void 疫医计数(单位&) {
    constexpr int 满 = 12;
    int 次数 = 单位效果::计数(背景::整局效果, "疫医");
    // The tally is the number of "疫医" entries in 整局效果, capped at 12. The fifth attack reports 7
    // left; the twelfth goes on to rewrite the deck list.
    if (次数 < 满) {
        背景::整局效果.emplace_back("疫医");
        ++次数;
    }
    if (次数 != 满) {
        提示("……还剩" + std::to_string(满 - 次数) + "个……");
        return;
    }
    提示("……浸染罪孽之人，起身迎接我吧……");
    std::ranges::replace(背景::构筑, std::string("疫医"), std::string("白夜"));
}

void 太空漫步(单位& u) {
    // Column 4 is the last of a row, so one cell further would be in the next row.
    if (棋盘::列(u.位置) == 4) {
        return;
    }
    u.控制移动(u.位置 + 1);
    u.剩余行动次数 += 1;
    u.start_sequence(u.肾宝片());
}

void 魔弹贯穿(单位& u) {
    for (单位* 敌 : 单位效果::活单位(u.world())) {
        // The list was made before the first hit, and a death along the way may change other
        // units, so life is checked again.
        if (敌->活着() && 敌->阵营 != u.阵营 && 棋盘::列(敌->位置) == 棋盘::列(u.位置)) {
            敌->血量 -= u.攻击力;
            单位效果::受击(*敌);
        }
    }
    // 3 minus the side gives the opponent, 1 for 2 and 2 for 1; this holds only while the unit is
    // still on one of those sides.
    单位效果::本体掉血(3 - u.阵营, u.攻击力);
}

const 单位规则::条目 k攻击后表[] = {
    {"我们可以改变一切",
     [](单位& u) {
         // Paid before the attack grows: at attack 2 it gives 2 cost, then the attack becomes 3.
         单位效果::加费用(u.攻击力);
         加攻(u, 1);
     }},
    {"向日葵射手", [](单位& u) { 单位效果::加费用(u.攻击力); }},
    {"雪人僵尸", [](单位& u) { 单位效果::击杀(u); }},
    {"激光豆", [](单位& u) { 单位效果::本体掉血(3 - u.阵营, u.攻击力); }},
    {"疫医", 疫医计数},
    {"太空牛仔", 太空漫步},
    {"贪食茄巨兽",
     [](单位& u) {
         u.血量 += u.攻击力;
         单位效果::刷新(u);
     }},
    {"魔弹射手", 魔弹贯穿},
};

// ---- surviving a hit

const 单位规则::条目 k受击表[] = {
    {"读报僵尸",
     [](单位& u) {
         // The flag limits the doubling to the first hit survived.
         if (u.计数器 != 1) {
             u.单位独有音效("暴怒");
             u.攻击力 *= 2;
             u.血量 *= 2;
             u.计数器 = 1;
         }
     }},
    {"榴莲",
     [](单位& u) {
         // No 刷新 is needed in this table, since 受击存活 starts 数值更新 after the row has run.
         u.攻击力 += 2;
         u.血量 += 2;
     }},
    {"贪食茄巨兽", [](单位& u) { u.攻击力 += 1; }},
};

} // namespace

void 单位::我方回合开始时() {
    if (血量 < 1 || !操作 || 幽灵) {
        return;
    }
    // Units of both sides get here; those whose side is not on turn only shed butter or run their
    // DIY tag, and their 存活回合数 stays put.
    if (阵营 != 牌本体::回合阶段) {
        对方回合开始(*this);
        return;
    }
    存活回合数 += 1;
    单位独有音效("回合开始");
    // A table row wins; the DIY tag is tried only when the name has none.
    if (!按名执行(k回合开始表, *this) && 是DIY卡牌(名字)) {
        战斗接口::运行DIY标签(名字, "回合开始", nullptr, this);
    }
}

void 单位::攻击后(std::string_view 敌人名) {
    if (幽灵) {
        return;
    }
    if (!按名执行(k攻击后表, *this) && 是DIY卡牌(名字)) {
        战斗接口::运行DIY标签(名字, "攻击后", nullptr, this);
    }
    // The rule just run may have killed the attacker, as 雪人僵尸 does to itself; a dead unit must not
    // be sent off as well.
    if (!活着()) {
        return;
    }
    if (敌人名 == "魅惑菇") {
        单位效果::离场(*this, 待回手);
    } else if (单位效果::含有(牌本体::场上单位, "风见幽香") &&
               敌人名.find("向日葵") != std::string_view::npos) {
        单位效果::离场(*this, 待送走);
    }
}

void 单位::受击存活() {
    // DIY cards return early, so neither the table nor 数值更新 below runs for them.
    if (是DIY卡牌(名字)) {
        战斗接口::运行DIY标签(名字, "受击", nullptr, this);
        return;
    }
    按名执行(k受击表, *this);
    start_sequence(数值更新());
}

void 单位::龙吼(const 消息数据&) {
    if (幽灵 || !活着()) {
        return;
    }
    if (名字 == "追击苔藓") {
        剩余行动次数 += 1;
        start_sequence(肾宝片());
    } else if (是DIY卡牌(名字)) {
        战斗接口::运行DIY标签(名字, "龙吼", nullptr, this);
    }
}

void 单位::敌方抽牌(const 消息数据&) {
    if (!幽灵 && 活着() && 阵营 == 电脑方 && 名字 == "速抽骗子") {
        // The first 1 is the player's side, the second the health lost.
        单位效果::本体掉血(1, 1);
    }
}

// The spans view tables that live as long as the program, so callers may keep them.
std::span<const 单位规则::条目> 单位规则::回合开始() {
    return k回合开始表;
}

std::span<const 单位规则::条目> 单位规则::攻击后() {
    return k攻击后表;
}

std::span<const 单位规则::条目> 单位规则::受击() {
    return k受击表;
}
