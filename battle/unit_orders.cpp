// 单位: the rulebook of a unit's actions: the player's orders, dealing an attack, moves, the burrow jump,
// dying, leaving the board and changing identity. The animations these start live in unit_animations.cpp.
#include "battle/unit.h"
#include "battle/unit_effects.h"
#include "battle/unit_rules.h"

#include "battle/animation_queue.h"
#include "battle/battle_log.h"
#include "battle/board.h"
#include "battle/hero.h"
#include "battle/outside_links.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "engine/world.h"
#include "hand/battle_body.h"

#include <algorithm>

namespace {

constexpr const char* 无法攻击提示 = "此单位具有<u>无法攻击</u>！";
constexpr const char* 无法移动提示 = "此单位具有<u>无法移动</u>！";
constexpr const char* 首回合提示 = "不具有【闪击】的单位不可在第一回合攻击敌方本体！";
constexpr const char* 投掷近身提示 = "具有【投掷】的单位不能攻击正前方的单位！";
constexpr const char* 够不着提示 = "单位只能攻击己方单位或正前方一格的敌人！";
constexpr const char* 投掷够不着提示 = "具有【投掷】的单位只能攻击同一纵列的敌人！";
constexpr const char* 自残提示 = "我们可以改变一切只能攻击己方单位！";
constexpr const char* 移动提示 = "单位每次只能前后移动一格！";
constexpr const char* 游击移动提示 = "单位每次只能前后左右移动一格！";
// This card fights only its own side: it never reaches the enemy or its hero.
constexpr const char* 自残者 = "我们可以改变一切";

using 单位效果::含有;
using 单位效果::提示;
using 单位效果::活单位;
using 单位效果::计数;

void 移出(std::vector<int>& 表, int 值) {
    if (const auto it = std::ranges::find(表, 值); it != 表.end()) {
        表.erase(it);
    }
}

void 移出(std::vector<std::string>& 表, std::string_view 值) {
    if (const auto it = std::ranges::find(表, 值); it != 表.end()) {
        表.erase(it);
    }
}

// Sideways steps never wrap into the next row.
bool 合法移动(int 从, int 到, bool 游击) {
    if (到 < 0 || 到 >= 棋盘::格子数) {
        return false;
    }
    if (到 - 从 == 5 || 从 - 到 == 5) {
        return true;
    }
    return 游击 && (到 - 从 == 1 || 从 - 到 == 1) && 棋盘::行(从) == 棋盘::行(到);
}

// The thrower's multiplier: a 卷心菜保护伞 of its side in its column doubles, each 绿宝石伞 of its side
// doubles again.
int 投掷倍率(const 单位& 攻击者, const std::vector<单位*>& 场上) {
    int m = 1;
    for (const 单位* u : 场上) {
        if (u->阵营 == 攻击者.阵营 && u->名字 == "卷心菜保护伞" &&
            棋盘::列(u->位置) == 棋盘::列(攻击者.位置)) {
            m = 2;
            break;
        }
    }
    for (const 单位* u : 场上) {
        if (u->阵营 == 攻击者.阵营 && u->名字 == "绿宝石伞") {
            m *= 2;
        }
    }
    return m;
}

// Butter: the struck unit loses 1 attack until the butter wears off (battle/unit_hooks.cpp).
const 单位规则::条目 k出手表[] = {
    {"玉米投手",
     [](单位& 目标) {
         目标.BUFF.push_back("黄油");
         目标.攻击力 -= 1;
     }},
};

// On the front line the shield zombie strengthens its whole side; a player's one spends its actions there.
void 电磁盾鼓舞(单位& 盾) {
    if (棋盘::行(盾.位置) != 2) {
        return;
    }
    for (单位* u : 活单位(盾.world())) {
        if (u->阵营 == 盾.阵营) {
            u->攻击力 += 1;
            u->血量 += 1;
            MessageCenter::Broadcast(消息::单位数值更新, u->位置);
        }
    }
    if (盾.阵营 == 单位::玩家方) {
        盾.剩余行动次数 = 0;
        盾.start_sequence(盾.萎掉了());
    }
}

const 单位规则::条目 k移至表[] = {{"电磁盾僵尸", 电磁盾鼓舞}};

} // namespace

// An order released on the enemy hero's portrait means the hero; released off the board and the heroes,
// or on the unit itself, it is taken back.
void 单位::行动(const 消息数据& 数据) {
    if (转整数(数据) != 位置 || 血量 <= 0) {
        return;
    }
    const int 格 = 棋盘::目标格子(world());
    const bool 指着本体 = 格 < 0 && 本体::指着(world().pointer_world(), 阵营 != 玩家方);
    if (const auto 拒绝 = 指着本体 ? 命令攻击本体() : 执行命令(格)) {
        提示(*拒绝);
    }
}

std::optional<std::string> 单位::命令攻击本体() {
    if (位置 > 14 || 位置 < 5) {
        return 未到前线提示;
    }
    if (棋盘::已占用(位置 - 5)) {
        return 前方有单位提示;
    }
    return 执行命令(位置 - 5);
}

std::optional<std::string> 单位::执行命令(int 目标) {
    if (目标 < 0 || 目标 == 位置) {
        return std::nullopt;
    }
    if (棋盘::已占用(目标)) {
        return 攻击格子(目标);
    }
    if (位置 <= 14 && 目标 == 位置 - 5) {
        if ((存活回合数 <= 0 && !含有(词条, "闪击")) || 名字 == 自残者) {
            return 首回合提示;
        }
        if (含有(BUFF, "无法攻击")) {
            return 无法攻击提示;
        }
        本体攻击();
        return std::nullopt;
    }
    if (!合法移动(位置, 目标, 含有(词条, "游击"))) {
        return 含有(词条, "游击") ? 游击移动提示 : 移动提示;
    }
    if (含有(BUFF, "无法移动")) {
        return 无法移动提示;
    }
    控制移动(目标);
    return std::nullopt;
}

std::optional<std::string> 单位::攻击格子(int 目标) {
    if (含有(BUFF, "无法攻击")) {
        return 无法攻击提示;
    }
    const bool 投掷 = 含有(词条, "投掷");
    const bool 自残 = 名字 == 自残者;
    const bool 正前方 = 目标 == 位置 - 5;
    for (单位* u : 活单位(world())) {
        if (u->位置 != 目标) {
            continue;
        }
        const bool 近身 = 正前方 && !投掷 && !自残;
        const bool 同列投掷 = !正前方 && (目标 - 位置) % 5 == 0 && 投掷 && !自残;
        if (u->阵营 == 玩家方 || 近身 || 同列投掷) {
            攻击时(u, true);
            return std::nullopt;
        }
    }
    // Nothing is attacked: the player hears why.
    if (正前方 && 投掷 && !自残) {
        return 投掷近身提示;
    }
    if (自残) {
        return 自残提示;
    }
    return 投掷 ? 投掷够不着提示 : 够不着提示;
}

void 单位::本体攻击() {
    for (单位* u : 活单位(world())) {
        if (u->阵营 == 电脑方 && 含有(u->词条, "钻地龙")) {
            MessageCenter::Broadcast(消息::钻地龙跳跃, u->位置 + 位置 * 100 - 500);
            攻击时(u, true);
            return;
        }
    }
    剩余行动次数 -= 1;
    const int 原血量 = 牌本体::敌方本体血量;
    if (含有(牌本体::永久效果, "疾毒薄荷")) {
        牌本体::敌方本体血量 = 0;
    } else {
        牌本体::敌方本体血量 -= 攻击力;
    }
    战报::攻击本体(*this, 原血量 - 牌本体::敌方本体血量);
    start_sequence(攻击(本体目标, "1"));
}

void 单位::攻击时(单位* 目标, bool 是否休息) {
    if (!目标 || 目标->血量 <= 0) {
        return;
    }
    const int 原血量 = 目标->血量;
    if (const 单位规则::条目* 行 = 单位规则::查(k出手表, 名字)) {
        行->做(*目标);
    }
    if (含有(词条, "致命")) {
        目标->血量 = 0;
    } else if (含有(词条, "投掷")) {
        目标->血量 -= 攻击力 * 投掷倍率(*this, 活单位(world()));
        if (含有(牌本体::永久效果, std::to_string(阵营) + "红宝石伞") && 目标->血量 < 0) {
            (阵营 == 玩家方 ? 牌本体::敌方本体血量 : 背景::我方本体血量) += 目标->血量;
            MessageCenter::Broadcast(消息::本体血量变化, 阵营 == 电脑方);
        }
    } else {
        目标->血量 -= 攻击力;
    }
    const int 目标格 = 目标->位置;
    const std::string 目标名 = 目标->名字;
    战报::攻击(*this, *目标, std::max(0, 原血量 - 目标->血量));
    MessageCenter::Broadcast(消息::单位受击, 目标格);
    if (是否休息) {
        const bool 狂热击杀 = 含有(词条, "狂热") && 目标->血量 <= 0;
        if (狂热击杀 && 阵营 == 电脑方) {
            start_sequence(电脑行动());
        } else if (!狂热击杀 && 阵营 == 玩家方) {
            剩余行动次数 -= 1;
        }
    }
    start_sequence(攻击(目标格, 目标名));
}

// A unit that is dying or leaving has given its cell up already and takes no other: a 太空牛仔 struck down by
// the deathrattle of the unit it attacks still runs its after-attack step.
void 单位::控制移动(int 目标) {
    if (!操作 || 棋盘::已占用(目标)) {
        return;
    }
    移出(牌本体::牌桌, 位置);
    object().transform.local_position = 棋盘::格子中心(位置);
    位置 = 目标;
    牌本体::牌桌.push_back(目标);
    start_sequence(移动());
    移至();
}

void 单位::移至() {
    单位规则::按名执行(k移至表, *this);
}

void 单位::钻地龙(const 消息数据& 数据) {
    const int 码 = 转整数(数据);
    if (!活着() || 码 % 100 != 位置) {
        return;
    }
    移出(牌本体::牌桌, 位置);
    位置 = 码 / 100;
    牌本体::牌桌.push_back(位置);
    start_sequence(钻地动画());
}

void 单位::受击(const 消息数据& 数据) {
    if (转整数(数据) == 位置) {
        start_sequence(数值更新());
    }
}

void 单位::受击效果(const 消息数据& 数据) {
    if (转整数(数据) != 位置 || 阵营 == 死亡阵营) {
        return;
    }
    if (血量 <= 0) {
        // A deathrattle that hits its own cell must not run the death a second time.
        if (操作) {
            死亡结算();
        }
    } else if (!幽灵) {
        受击存活();
    }
}

void 单位::死亡结算() {
    战报::阵亡(*this);
    操作 = false;
    收起悬浮提示();
    离开棋盘();
    亡语();
    阵营 = 死亡阵营;
}

void 单位::离开棋盘() {
    移出(牌本体::牌桌, 位置);
    移出(牌本体::场上单位, 名字);
}

void 单位::魅惑离场(const 消息数据&) {
    // A unit already on its way out (操作 off) hears every later 1400 too and must not leave twice.
    if ((阵营 != 待送走 && 阵营 != 待回手) || 血量 <= 0 || !操作) {
        return;
    }
    战斗接口::联机离场(ID, 阵营);
    纯离场动画();
}

void 单位::纯离场动画() {
    操作 = false;
    收起悬浮提示();
    离开棋盘();
    start_sequence(离场());
}

void 单位::变形(const 消息数据&) {
    // A unit that is dying or leaving is off the board: its numbers are final. A dead unit given its
    // printed health back would no longer see the drop its pending number update ends in the death with.
    if (!操作) {
        return;
    }
    const 卡牌数值 印 = 背景::查卡牌数值(名字);
    费用 = 印.费用;
    攻击力 = 印.攻击力;
    血量 = 印.血量;
    if (身份名_ == 名字) {
        显示攻击力(攻击力);
        显示血量(血量);
        return;
    }
    // A unit renamed by its own battlecry is listed under its new name only when the battlecry is over.
    if (已登场_) {
        移出(牌本体::场上单位, 身份名_);
        牌本体::场上单位.push_back(名字);
    }
    身份名_ = 名字;
    if (图名.empty()) {
        // Still entering: the entrance picks the picture of the current name.
        显示攻击力(攻击力);
        显示血量(血量);
    } else {
        start_sequence(变形动画());
    }
    单位效果::鸟类插图(*this);
}

void 单位::回合开始(const 消息数据&) {
    剩余行动次数 = 1 + 计数(词条, "双重打击");
    start_sequence(肾宝片());
    我方回合开始时();
}

std::span<const 单位规则::条目> 单位规则::出手() {
    return k出手表;
}

std::span<const 单位规则::条目> 单位规则::移至() {
    return k移至表;
}
