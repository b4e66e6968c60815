// 效果执行器: the verbs of effect text carried out on the battle: units, the hand, the pile, the heroes.
#include "effects/effect_executor.h"

#include "battle/targeting_cursor.h"
#include "battle/template_names.h"
#include "battle/unit.h"
#include "battle/unit_effects.h"
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "core/pile_batch.h"
#include "engine/log.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "hand/card_pick.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>

namespace {
// A value of effect text may be any 32-bit number: the sums are taken in 64 bits and held at the ends.
int 饱和(std::int64_t 值) {
    return int(std::clamp<std::int64_t>(值, INT_MIN, INT_MAX));
}

// 值 carries its own sign: from 5, a relative -2 gives 3, while an absolute 2 gives 2. Just the
// relative case can overflow, so it alone is held at the ends.
int 改值(int 原值, int 值, bool 相对) {
    return 相对 ? 饱和(std::int64_t{原值} + 值) : 值;
}

std::optional<std::string> 抽池(std::string_view 词, eng::Random& 随机) {
    return 背景::随机卡名(词, 随机, 战斗牌池{牌本体::敌方卡组, 牌本体::场上单位});
}

// Ties a property word to the same number in two places, on the card and in its print, so that one
// piece of code serves all the rows.
struct 手牌属性 {
    std::string_view 名;
    int 牌克隆体::*现值;
    int 卡牌数值::*印刷值;
};
constexpr 手牌属性 k手牌属性[] = {
    {"费用", &牌克隆体::费用, &卡牌数值::费用},
    {"攻击力", &牌克隆体::攻击力, &卡牌数值::攻击力},
    {"血量", &牌克隆体::血量, &卡牌数值::血量},
};

// A card that has not yet filled in its numbers still holds the take-the-print marker.
int 牌上现值(const 牌克隆体& 牌, const 手牌属性& 属) {
    // Without the swap a relative change would be added to the marker instead of the printed
    // number.
    const int 值 = 牌.*属.现值;
    return 值 == 牌克隆体::取印刷值 ? 背景::查卡牌数值(牌.名字).*属.印刷值 : 值;
}

// The side a summon joins, seen from the effect's side (a side other than 1 counts as the computer's).
int 召唤阵营(std::string_view 词, int 本方) {
    // 己方 and 敌方 depend on the effect's side, 玩家方 and 人机方 do not. As the sides are 1 and 2, 3 - 己方
    // is the other one: for an effect of side 2, 敌方 gives 1.
    const int 己方 = 本方 == 1 ? 1 : 2;
    if (词 == "玩家方") {
        return 1;
    }
    if (词 == "人机方") {
        return 2;
    }
    if (词 == "敌方") {
        return 3 - 己方;
    }
    if (词 != "己方") {
        eng::log_warning("未知阵营关键词：" + std::string(词) + "，默认使用己方");
    }
    return 己方;
}
} // namespace

// The three pointers may be null and are not owned: what they point to must outlive the executor's
// use of it.
效果执行器::效果执行器(eng::World& 世界, 牌克隆体* 本牌, 单位* 当前单位, 卡组插入批* 插入批)
    : 世界_(世界), 本牌_(本牌), 当前单位_(当前单位), 插入批_(插入批) {}

// The card decides before the unit; with neither, the effect counts as the player's.
int 效果执行器::阵营() const {
    return 本牌_ ? 本牌_->阵营 : 当前单位_ ? 当前单位_->阵营 : 1;
}

局面数值 效果执行器::当前局面() const {
    // The values are matched to the fields of 局面数值 by order alone, so a field added or moved there
    // must be followed here. Without a card the last one is none.
    return {背景::我方本体血量, 牌本体::敌方本体血量,
            牌本体::我方费用,   牌本体::敌方费用,
            牌本体::手牌数,     int(牌本体::牌桌.size()),
            牌本体::回合数,     本牌_ ? std::optional(本牌_->我是第几张牌) : std::nullopt};
}

选择语境 效果执行器::语境() const {
    return {世界_, 当前单位_, 本牌_, 阵营()};
}

// An expression is worked out when its action runs, so it sees what earlier actions have changed.
解析结果<int> 效果执行器::获取实际数值(const 动作& 动) const {
    if (!动.数值是表达式) {
        return 动.数值;
    }
    return 计算表达式(动.数值表达式, 当前局面());
}

std::vector<单位*> 效果执行器::解析目标列表(std::string_view 选择器) const {
    // The leading :: is needed: the member of the same name hides the free function.
    return ::解析目标列表(语境(), 选择器);
}

std::vector<牌克隆体*> 效果执行器::解析手牌列表(std::string_view 选择器) const {
    return ::解析手牌列表(语境(), 选择器);
}

std::optional<std::string> 效果执行器::解析随机发现关键词(std::string_view 词) const {
    return 抽池(词, 世界_.random());
}

// An error comes back for a value that cannot be worked out or a 发现 without options. A missing
// target, an unknown word or a window that does not open is logged at most, and the result is
// none.
std::optional<解析错误> 效果执行器::执行动作(const 动作& 动) {
    // A record built by hand may carry a number past the last verb.
    if (int(动.种类) < 0 || int(动.种类) > int(动词::发现)) {
        eng::log_error("未知动作：" + std::to_string(int(动.种类)));
        return std::nullopt;
    }
    // Successive 加入卡组 actions share the open batch. It is settled before any other verb, so that a
    // 抽牌 after two inserts does not run with them still waiting.
    if (插入批_ && 动.种类 != 动词::加入卡组) {
        插入批_->落实();
    }
    switch (动.种类) {
    case 动词::造成伤害:
    case 动词::治疗:
    case 动词::抽牌:
    case 动词::获得费用:
    case 动词::设置己方本体血量:
    case 动词::设置敌方本体血量:
    case 动词::设置手牌属性:
    case 动词::设置单位属性:
        return 执行带值动作(动);
    case 动词::消灭:
        执行消灭(动);
        break;
    case 动词::沉默:
        执行沉默(动);
        break;
    case 动词::获得词条:
        执行获得词条(动);
        break;
    case 动词::召唤:
        执行召唤(动.词条名, 动.阵营关键词);
        break;
    case 动词::加入卡组:
        执行加入卡组(动.词条名, 动.目标);
        break;
    case 动词::选择单位:
        执行指向();
        break;
    case 动词::选择手牌:
        执行选择手牌();
        break;
    case 动词::弃掉:
        执行弃掉(动);
        break;
    case 动词::变形:
        执行变形(动);
        break;
    case 动词::魅惑:
        执行魅惑(动);
        break;
    case 动词::离场:
        执行离场(动);
        break;
    case 动词::获取手牌:
        执行获取手牌(动.词条名);
        break;
    case 动词::发现:
        return 执行发现(动.发现选项列表);
    }
    return std::nullopt;
}

std::optional<解析错误> 效果执行器::执行带值动作(const 动作& 动) {
    // The value is worked out once, before anything is touched: an error leaves the battle
    // unchanged, and all targets get the same number even if the first hit alters what the
    // expression reads.
    const auto 结果 = 获取实际数值(动);
    if (!结果.成功()) {
        return 结果.错误();
    }
    const int 值 = 结果.值();
    switch (动.种类) {
    case 动词::造成伤害:
        执行伤害(动, 值);
        break;
    case 动词::治疗:
        执行治疗(动, 值);
        break;
    case 动词::抽牌:
        单位效果::抽牌(值);
        break;
    case 动词::获得费用:
        // Relative whether or not the word had a sign: 3 and a value of 2 give 5.
        牌本体::我方费用 = 改值(牌本体::我方费用, 值, true);
        MessageCenter::Broadcast(消息::费用变化);
        break;
    case 动词::设置己方本体血量:
    case 动词::设置敌方本体血量:
        执行设置本体血量(动.种类 == 动词::设置己方本体血量, 动, 值);
        break;
    case 动词::设置手牌属性:
        执行设置手牌属性(动, 值);
        break;
    // Stands for 设置单位属性, the one verb left of those 执行动作 sends here. A new verb with a value needs
    // its own case, or it would end up setting a unit property.
    default:
        执行设置单位属性(动, 值);
        break;
    }
    return std::nullopt;
}

// The targets are listed once, before the first change, so the selector is not asked again as
// units change. An empty warning text means that finding no target is passed over in silence.
template <class 做> void 效果执行器::对各目标(const 动作& 动, std::string_view 无目标警告, 做 改) {
    const auto 目标们 = 解析目标列表(动.目标);
    if (目标们.empty() && !无目标警告.empty()) {
        eng::log_warning(无目标警告);
    }
    for (单位* u : 目标们) {
        改(*u);
    }
}

void 效果执行器::执行伤害(const 动作& 动, int 值) {
    对各目标(动, "没有找到目标单位", [&](单位& u) {
        // Health is not held at 0: 3 less 5 is stored as -2 before 受击 is called. The difference is
        // taken in 64 bits, as a negative 值 may push it past the upper end.
        u.血量 = 饱和(std::int64_t{u.血量} - 值);
        单位效果::受击(u);
    });
}

void 效果执行器::执行治疗(const 动作& 动, int 值) {
    对各目标(动, "", [&](单位& u) {
        // No upper limit but that of int is applied here: healing adds to the health without
        // looking at a maximum.
        u.血量 = 改值(u.血量, 值, true);
        单位效果::刷新(u);
    });
}

void 效果执行器::执行消灭(const 动作& 动) {
    对各目标(动, "", [](单位& u) {
        u.血量 = 0;
        单位效果::刷新(u);
    });
}

void 效果执行器::执行沉默(const 动作& 动) {
    对各目标(动, "", [](单位& u) { u.清空词条(); });
}

void 效果执行器::执行获得词条(const 动作& 动) {
    对各目标(动, "", [&](单位& u) { u.获得词条(动.词条名); });
}

void 效果执行器::执行设置单位属性(const 动作& 动, int 值) {
    // The follow-up depends on the property: health goes through 受击 even when it rises, attack
    // through 刷新, and cost has none. An unknown property is logged once for each target.
    对各目标(动, "", [&](单位& u) {
        if (动.属性名 == "血量") {
            u.血量 = 改值(u.血量, 值, 动.是否相对);
            单位效果::受击(u);
        } else if (动.属性名 == "攻击力") {
            u.攻击力 = 改值(u.攻击力, 值, 动.是否相对);
            单位效果::刷新(u);
        } else if (动.属性名 == "费用") {
            u.费用 = 改值(u.费用, 值, 动.是否相对);
        } else {
            eng::log_warning("未知属性：" + 动.属性名);
        }
    });
}

void 效果执行器::执行变形(const 动作& 动) {
    对各目标(动, "没有找到要变形的单位", [&](单位& u) {
        // The target list may still hold units whose health is already used up; they are passed
        // over here, as in 执行魅惑 and 执行离场.
        if (u.血量 > 0) {
            单位效果::变形(u, 动.词条名);
        }
    });
}

void 效果执行器::执行魅惑(const 动作& 动) {
    对各目标(动, "没有找到要魅惑的单位", [](单位& u) {
        if (u.血量 > 0) {
            // The same call as in 执行离场; the mark 回手 in place of 送走 is the whole difference.
            单位效果::离场(u, 牌克隆体::回手);
        }
    });
}

void 效果执行器::执行离场(const 动作& 动) {
    对各目标(动, "没有找到要离场的单位", [](单位& u) {
        if (u.血量 > 0) {
            单位效果::离场(u, 牌克隆体::送走);
        }
    });
}

void 效果执行器::放到来源处(牌克隆体& 牌) const {
    // Here the unit comes before the card, the reverse of 阵营(). The cast gives both branches one
    // pointer type; with neither source the card stays where it was made.
    if (const eng::Component* 来源 = 当前单位_ ? static_cast<eng::Component*>(当前单位_) : 本牌_) {
        牌.object().transform.local_position = 来源->object().transform.local_position;
    }
}

void 效果执行器::执行召唤(const std::string& 单位名, std::string_view 阵营关键词) {
    const int 方 = 召唤阵营(阵营关键词, 阵营());
    if (!世界_.has_template(模板名::卡牌)) {
        eng::log_error("背景.单位预制体未设置，无法召唤");
        return;
    }
    // The role carries the side: 召唤牌 + 1 for the player, 召唤牌 + 2 for the computer.
    if (牌克隆体* 牌 = 新建卡牌(世界_, 单位名, 牌克隆体::召唤牌 + 方)) {
        放到来源处(*牌);
    }
}

void 效果执行器::执行设置手牌属性(const 动作& 动, int 值) {
    const auto 手牌 = 解析手牌列表(动.目标);
    if (手牌.empty()) {
        eng::log_warning("没有找到要设置属性的手牌");
        return;
    }
    const auto 属 = std::find_if(std::begin(k手牌属性), std::end(k手牌属性),
                                 [&](const 手牌属性& 项) { return 项.名 == 动.属性名; });
    for (牌克隆体* 牌 : 手牌) {
        if (属 == std::end(k手牌属性)) {
            eng::log_warning("未知手牌属性：" + 动.属性名);
            continue;
        }
        // -> binds tighter than ->*, so 属->现值 picks the member first. On a card still holding the
        // marker, with a printed cost of 4, a relative -1 stores 3 and so replaces the marker.
        牌->*属->现值 = 改值(牌上现值(*牌, *属), 值, 动.是否相对);
    }
    // Sent once after the whole loop, not for each card.
    MessageCenter::Broadcast(消息::手牌数值变化);
}

void 效果执行器::执行设置本体血量(bool 我方, const 动作& 动, int 值) {
    int& 血量 = 我方 ? 背景::我方本体血量 : 牌本体::敌方本体血量;
    血量 = 改值(血量, 值, 动.是否相对);
    MessageCenter::Broadcast(消息::本体血量变化, 我方);
}

void 效果执行器::执行加入卡组(const std::string& 卡牌名, std::string_view 位置) {
    if (卡牌名.empty()) {
        eng::log_warning("加入卡组：卡牌名为空");
        return;
    }
    卡组插入批 本次;
    // With no shared batch the insert goes into one that lasts for this call alone.
    卡组插入批& 批 = 插入批_ ? *插入批_ : 本次;
    const int 张数 = 批.张数();
    int 处 = 张数;
    if (位置 == "顶部") {
        处 = 0;
    } else if (位置 == "随机") {
        // A pile of 3 has 4 places to insert at, 0 to 3, the last being behind the bottom card;
        // hence the + 1.
        处 = 世界_.random().range(0, 张数 + 1);
    } else if (位置 != "底部") {
        // 处 still holds 张数, the bottom, from its start value.
        eng::log_warning("未知位置：" + std::string(位置) + "，默认加入底部");
    }
    批.插入(卡牌名, 处);
}

void 效果执行器::执行指向() {
    if (!打开指向(世界_, 选择回调法术)) {
        eng::log_error("找不到指向预制体，请放在 Resources 文件夹");
    }
}

void 效果执行器::执行选择手牌() {
    // An effect run without a card has no name to show, so "DIY" stands in.
    if (!打开选择手牌(世界_, 本牌_ ? 本牌_->名字 : "DIY", 1)) {
        eng::log_error("找不到卡组背景预制体，请放在 Resources 文件夹");
    }
}

void 效果执行器::执行弃掉(const 动作& 动) {
    const auto 手牌 = 解析手牌列表(动.目标);
    if (手牌.empty()) {
        eng::log_warning("没有找到要弃掉的手牌");
    }
    for (const 牌克隆体* 牌 : 手牌) {
        // The card is named by its place in the hand, read afresh for each message.
        MessageCenter::Broadcast(消息::弃置手牌, 牌->我是第几张牌);
    }
}

void 效果执行器::执行获取手牌(const std::string& 牌名) {
    if (牌名.empty()) {
        eng::log_warning("获取手牌：卡牌名为空");
        return;
    }
    // The word may be a card name or a pool keyword. When it yields no card, nothing happens and
    // nothing is logged here.
    if (const auto 名 = 解析随机发现关键词(牌名)) {
        if (牌克隆体* 牌 = 新手牌(世界_, *名)) {
            放到来源处(*牌);
        }
    }
}

std::optional<解析错误> 效果执行器::执行发现(const std::vector<std::string>& 选项列表) {
    if (选项列表.empty()) {
        return 解析错误{"发现：选项列表为空"};
    }
    // Having no options at all is an error of the effect text; options that yield no name just
    // give a warning.
    auto 名单 = 发现名单(选项列表, 世界_.random());
    if (名单.empty()) {
        eng::log_warning("发现：没有有效的选项");
    } else if (!打开发现(世界_, std::move(名单), 1)) {
        eng::log_error("找不到卡组背景预制体");
    }
    return std::nullopt;
}

std::vector<std::string> 发现名单(std::span<const std::string> 选项列表, eng::Random& 随机) {
    std::vector<std::string> 名单;
    for (const std::string& 项 : 选项列表) {
        auto 名 = 抽池(项, 随机);
        // A repeated name is dropped, not drawn again, so the list can be shorter than the
        // options: draws of A, A, B leave A, B in that order.
        if (名 && !名->empty() && std::find(名单.begin(), 名单.end(), *名) == 名单.end()) {
            名单.push_back(std::move(*名));
        }
    }
    return 名单;
}
