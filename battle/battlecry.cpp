// 单位::战吼: what happens as a unit enters, in a fixed order: the boss's cut-in, the steps that come
// before everything else (the bird of the end taking its place, the racer joining a zombie), then the
// battlecry itself once more per band leader on the board, each time with the player-only effects before
// the battlecry table and the aura cards after it. Also the unit choice that some battlecries wait for.
#include "battle/battlecry_table.h"
#include "battle/board.h"
#include "battle/outside_links.h"
#include "battle/unit.h"
#include "battle/unit_effects.h"
#include "battle/unit_rules.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "engine/world.h"
#include "hand/battle_body.h"

#include <algorithm>
#include <string_view>

namespace {

// The card-pick overlay template the card exchange builds its picks from.
constexpr const char* 选卡模板 = "选择手牌";
constexpr const char* 赛车手 = "Z公司赛车手";

// The bird holds the centre of the front line, its wings the cells beside it.
constexpr 单位规则::站位 k终末鸟站位[] = {{"终末鸟", 12}, {"终末鸟的左翼", 13}, {"终末鸟的右翼", 11}};

void 终末鸟就位(单位& u) {
    const auto 位 = std::ranges::find(k终末鸟站位, std::string_view(u.名字), &单位规则::站位::名);
    if (位 != std::end(k终末鸟站位)) {
        战吼表::占据(u, 位->格);
    }
    u.BUFF.push_back("无法移动");
    if (u.名字 == "终末鸟") {
        u.召唤("终末鸟的左翼");
        u.召唤("终末鸟的右翼");
        u.召唤("小喙、长臂和巨目");
        MessageCenter::Broadcast(消息::终末鸟特效);
    }
}

// The racer waiting in the draw pile follows any zombie the player plays, room permitting.
void 赛车手助阵(单位& u) {
    bool 有空位 = false;
    for (int 格 = 10; 格 < 棋盘::格子数; ++格) {
        有空位 = 有空位 || !棋盘::已占用(格);
    }
    auto& 牌库 = 背景::玩家卡组;
    const auto it = std::ranges::find(牌库, 赛车手);
    if (!有空位 || it == 牌库.end()) {
        return;
    }
    背景::卡组移除(int(it - 牌库.begin()));
    u.召唤(赛车手);
}

void 西塔尔交换() {
    if (!战斗接口::联机中()) {
        MessageCenter::Broadcast(消息::提示文字, std::string("此牌仅在联机模式生效。"));
        return;
    }
    牌本体::西塔尔选卡预制体 = 选卡模板;
    牌本体::西塔尔入队();
}

// Effects that belong to the player's hand and hero, so a computer copy of these cards does none of it.
const 单位规则::条目 k玩家方战吼[] = {
    {"小鬼僵尸", [](单位&) { 单位效果::抽牌(1); }},
    {"豆腐巨尸", [](单位&) { 单位效果::抽牌(1); }},
    {"八爪鱼僵尸", [](单位&) { 单位效果::抽牌(9); }},
    {"癫狂公爵西塔尔", [](单位&) { 西塔尔交换(); }},
    {"疯狂大炮",
     [](单位& u) {
         u.本方本体掉血(3);
         单位效果::抽牌(1);
     }},
};

const 单位规则::条目 k光环[] = {
    {"武器台", [](单位&) { 单位效果::加费用(1); }},
    {"传送僵尸", [](单位&) { 单位效果::抽牌(1); }},
    {"丰饶玉米角", [](单位& u) { u.获取手牌(u.名字); }},
};

// The entering unit is not in 场上单位 yet, so an aura card never answers its own entrance.
void 光环(单位& u) {
    for (const 单位规则::条目& 行 : k光环) {
        u.驻场效果(行.名, true, [&] { 行.做(u); });
    }
}

} // namespace

void 单位::战吼() {
    单位效果::鸟类插图(*this);
    if (名字.find("终末鸟") != std::string::npos) {
        终末鸟就位(*this);
    } else if (阵营 == 玩家方 && 名字.find("僵尸") != std::string::npos) {
        赛车手助阵(*this);
    }
    const int 重复 = 单位效果::计数(牌本体::场上单位, "军乐队指挥");
    for (int i = 0; i <= 重复; ++i) {
        if (阵营 == 玩家方) {
            单位规则::按名执行(k玩家方战吼, *this);
        }
        战吼表::执行(*this);
        光环(*this);
    }
}

// Message 1200: the player confirmed a unit for the battlecry of the unit in the payload's cell.
void 单位::选择单位(const 消息数据& 数据) {
    if (转整数(数据) != 位置 || 血量 <= 0) {
        return;
    }
    const int 目标格 = 棋盘::目标格子(world());
    单位* 目标 = 目标格 == 位置 ? nullptr : 单位效果::格上活单位(world(), 目标格);
    if (!目标) {
        return;
    }
    const bool 射手 = 选择类型 == 1 && 名字 == "豌豆射手";
    const bool 撑杆 = 名字 == "E版撑杆僵尸" && 棋盘::行(目标格) == 2;
    if (射手 || 撑杆) {
        攻击时(目标, false);
    }
}

std::span<const 单位规则::条目> 单位规则::玩家方战吼() {
    return k玩家方战吼;
}

std::span<const 单位规则::条目> 单位规则::光环() {
    return k光环;
}

std::span<const 单位规则::站位> 单位规则::终末鸟站位() {
    return k终末鸟站位;
}
