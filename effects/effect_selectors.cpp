// 目标选择: the unit selectors, their word combinations, and the hand selectors.
#include "effects/effect_selectors.h"

#include "battle/outside_links.h"
#include "battle/unit.h"
#include "battle/unit_effects.h"
#include "core/text_tools.h"
#include "effects/effect_text.h"
#include "effects/target_words.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"
#include "hand/card.h"

#include <algorithm>
#include <iterator>

namespace {
using 单位表 = std::vector<单位*>;
namespace 词 = 组合目标词;

enum class 哪方 { 全部, 己方, 敌方 };

// Both comparisons must agree. With 境.阵营 1, a unit of 阵营 0 gives false == false for 敌方, so it
// belongs; for 己方 it gives false == true and is left out.
bool 属于(const 选择语境& 境, const 单位& u, 哪方 方) {
    return 方 == 哪方::全部 || (u.阵营 == 境.阵营) == (方 == 哪方::己方);
}

单位表 筛选(单位表 表, auto 留下) {
    std::erase_if(表, [&](const 单位* u) { return !留下(*u); });
    return 表;
}

// Adds no 血量 test of its own, unlike the cell and row lookups below.
单位表 一方(const 选择语境& 境, 哪方 方) {
    return 筛选(单位效果::所有单位(境.世界), [&](const 单位& u) { return 属于(境, u, 方); });
}

单位表 格上活着的(const 选择语境& 境, int 格) {
    return 筛选(单位效果::所有单位(境.世界), [格](const 单位& u) { return u.位置 == 格 && u.血量 > 0; });
}

// No unit drawn becomes an empty table, so callers never meet a null entry.
单位表 随机一个(const 选择语境& 境, const 单位表& 表) {
    单位* u = 单位效果::随机一个(境.世界, 表);
    return u ? 单位表{u} : 单位表{};
}

// Cell numbers only: cells 4 and 5 are neighbours across the row break.
单位表 相邻(const 选择语境& 境, 单位& 中心) {
    // From cell 17 the candidates are 16, 18, 12 and 22; 22 is off the 20-cell board and drops
    // out. The centre is never among them, as no offset is zero.
    单位表 表;
    for (const int 差 : {-1, 1, -5, 5}) {
        const int 格 = 中心.位置 + 差;
        if (格 >= 0 && 格 < 20) {
            const 单位表 那格 = 格上活着的(境, 格);
            表.insert(表.end(), 那格.begin(), 那格.end());
        }
    }
    return 表;
}

// A row is five cells, so 位置 / 5 is its number: a unit on cell 7 finds the other living units on
// cells 5 to 9.
单位表 同路(const 选择语境& 境, 单位& 中心) {
    return 筛选(单位效果::所有单位(境.世界),
                [&](const 单位& u) { return &u != &中心 && u.血量 > 0 && u.位置 / 5 == 中心.位置 / 5; });
}

struct 固定选择器 {
    std::string_view 名;
    哪方 方;
    bool 随机;
};
constexpr 固定选择器 k固定选择器[] = {
    {"所有单位", 哪方::全部, false}, {"所有己方单位", 哪方::己方, false}, {"所有敌方单位", 哪方::敌方, false},
    {"随机单位", 哪方::全部, true},  {"随机己方单位", 哪方::己方, true},  {"随机敌方单位", 哪方::敌方, true},
};

// What the combination words of a selector ask for; the last ordering word counts.
struct 组合 {
    bool 我方 = false, 敌方 = false, 前线 = false, 支援线 = false;
    const 词::排序词* 排序 = nullptr;
};

// Flags only accumulate, so word order matters for the ordering word alone. Unknown and empty
// words set nothing.
组合 读组合(std::string_view 选择器) {
    组合 组;
    for (std::string_view w : 按空格拆词(选择器)) {
        组.我方 |= w == 词::我方;
        组.敌方 |= w == 词::敌方;
        组.前线 |= w == 词::前线;
        组.支援线 |= w == 词::支援线;
        if (const 词::排序词* 排 = 词::查排序词(w)) {
            组.排序 = 排;
        }
    }
    return 组;
}

// The other side's support line is row 0 against the computer and row 1 in an online match.
bool 在线上(const 组合& 组, int 格) {
    // The front line is one shared row, cells 10 to 14, whichever side was named. 按组合 has already
    // refused 前线 together with 支援线, so reaching the next test means the support line is wanted.
    if (组.前线) {
        return 格 >= 10 && 格 < 15;
    }
    // Without 敌方, which includes naming no side at all, the support line is the last row.
    if (!组.敌方) {
        return 格 >= 15 && 格 < 20;
    }
    const int 行首 = 战斗接口::联机中() ? 5 : 0;
    return 格 >= 行首 && 格 < 行首 + 5;
}

int 取值(const 单位& u, 词::比较项 项) {
    switch (项) {
    case 词::比较项::攻击力:
        return u.攻击力;
    case 词::比较项::血量:
        return u.血量;
    case 词::比较项::费用:
        return u.费用;
    }
    return 0;
}

// Every unit that has the extreme value: ties keep all.
单位表 最值(单位表 表, const 词::排序词& 排) {
    // The extreme of an empty table would be its end iterator, which must not be dereferenced.
    if (表.empty()) {
        return 表;
    }
    const auto 比 = [&](const 单位* a, const 单位* b) { return 取值(*a, 排.项) < 取值(*b, 排.项); };
    const 单位* 极 =
        排.最高 ? *std::max_element(表.begin(), 表.end(), 比) : *std::min_element(表.begin(), 表.end(), 比);
    // The value is taken out before the table is moved into 筛选. Values 3, 5, 5 with 最高 give 5 and
    // keep both fives.
    const int 值 = 取值(*极, 排.项);
    return 筛选(std::move(表), [&](const 单位& u) { return 取值(u, 排.项) == 值; });
}

// Filters run in the order side, line, extreme, so the extreme is that of the units left, not of
// the whole board. A text without a known word filters nothing and returns all units.
单位表 按组合(const 选择语境& 境, std::string_view 选择器) {
    const 组合 组 = 读组合(选择器);
    if (组.我方 && 组.敌方) {
        eng::log_warning("同时指定'我方'和'敌方'，忽略");
        return {};
    }
    单位表 表 = 一方(境, 组.我方 ? 哪方::己方 : 组.敌方 ? 哪方::敌方 : 哪方::全部);
    if (组.前线 && 组.支援线) {
        eng::log_warning("同时指定'前线'和'支援线'，忽略");
        return {};
    }
    if (组.前线 || 组.支援线) {
        表 = 筛选(std::move(表), [&](const 单位& u) { return 在线上(组, u.位置); });
    }
    return 组.排序 ? 最值(std::move(表), *组.排序) : 表;
}

单位表 只有我(const 选择语境&, 单位& 我) {
    return {&我};
}

// Selectors seen from the effect's unit; they select nothing without one.
constexpr std::pair<std::string_view, 单位表 (*)(const 选择语境&, 单位&)> k以我为准[] = {
    {"自己", 只有我}, {"目标单位", 只有我}, {"相邻单位", 相邻}, {"同路单位", 同路}};
} // namespace

std::vector<单位*> 解析目标列表(const 选择语境& 境, std::string_view 选择器) {
    // Tried before everything else: without a unit these names must end here with an empty list,
    // because falling through to 按组合 could select the whole board.
    for (const auto& [名, 选] : k以我为准) {
        if (名 == 选择器) {
            return 境.当前单位 ? 选(境, *境.当前单位) : 单位表{};
        }
    }
    // A plain number is a cell, and only living units on it count.
    if (const auto 格 = 解析整数(选择器)) {
        return 格上活着的(境, *格);
    }
    const auto it = std::find_if(std::begin(k固定选择器), std::end(k固定选择器),
                                 [&](auto& 固) { return 固.名 == 选择器; });
    if (it == std::end(k固定选择器)) {
        return 按组合(境, 选择器);
    }
    单位表 表 = 一方(境, it->方);
    return it->随机 ? 随机一个(境, 表) : 表;
}

std::vector<牌克隆体*> 解析手牌列表(const 选择语境& 境, std::string_view 选择器) {
    // Answered before the hand is fetched, so the effect's own card is returned whether or not it
    // is in the hand.
    if (选择器 == "自己") {
        return 境.本牌 ? std::vector<牌克隆体*>{境.本牌} : std::vector<牌克隆体*>{};
    }
    if (选择器 == "目标手牌") {
        return {};
    }
    auto 手牌 = 角色卡牌(境.世界, 牌克隆体::手牌);
    if (选择器 == "所有手牌") {
        return 手牌;
    }
    if (选择器 == "随机手牌") {
        // An empty hand has no index to draw.
        if (手牌.empty()) {
            return {};
        }
        return {手牌[size_t(境.世界.random().range(0, int(手牌.size())))]};
    }
    eng::log_warning("未知手牌选择器：" + std::string(选择器));
    return {};
}
