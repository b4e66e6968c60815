// 牌克隆体::法术: a spell's effect, chosen by its name. Spells that need a unit open the targeting cursor,
// spells that need a hand card open the choose-from-hand step; every other built-in spell is a row of the
// tables in the hand/spell_*.cpp files. A player-made spell runs its "法术" text.
#include "battle/outside_links.h"
#include "battle/targeting_cursor.h"
#include "battle/unit.h"
#include "battle/unit_effects.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "engine/log.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "hand/card_pick.h"
#include "hand/spell_rules.h"

#include <algorithm>

namespace {

// Their effect on the unit the player points at belongs to the cursor.
constexpr std::string_view k指向法术[] = {
    "超能花菜",   "异世的肖像", "咖啡伞",   "咖啡渣",   "给你个门！", "Z号药剂",       "呼叫",
    "飞贼僵尸",   "阴险大笑",   "剩饭",     "阳光豆",   "手推车",     "Z科技克隆技术", "复制松果",
    "地心发射井", "大嘴花",     "复活萝卜", "饥肠辘辘", "荷叶",       "御坂网络",      "最后的轻语",
};

// Their effect on the chosen hand card belongs to the card-pick overlay.
constexpr std::string_view k选手牌法术[] = {"变身茄子", "成对梨天堂", "僵尸迅猛龙", "悦灵", "咬咬碑"};

bool 列于(std::span<const std::string_view> 表, std::string_view 名) {
    return std::ranges::find(表, 名) != 表.end();
}

bool 查表施放(std::span<const 法术规则::条目> 表, 牌克隆体& 牌) {
    const 法术规则::条目* 行 = 牌规则::查(表, 牌.名字);
    if (行) {
        行->做(牌);
    }
    return 行 != nullptr;
}

} // namespace

void 牌克隆体::法术() {
    if (列于(k指向法术, 名字)) {
        打开指向(world(), 名字);
        return;
    }
    if (列于(k选手牌法术, 名字)) {
        ::打开选择手牌(world(), 名字);
        return;
    }
    for (const auto 表 :
         {法术规则::即时法术(), 法术规则::研发法术(), 法术规则::机器人与故事(), 法术规则::参谋法术()}) {
        if (查表施放(表, *this)) {
            return;
        }
    }
    if (是DIY卡牌(名字)) {
        战斗接口::运行DIY标签(名字, "法术", this, nullptr);
    }
}

namespace 法术规则 {

std::span<const std::string_view> 指向法术() {
    return k指向法术;
}

std::span<const std::string_view> 选手牌法术() {
    return k选手牌法术;
}

std::vector<单位*> 场上(const eng::World& 世界, int 方) {
    auto 全部 = 单位效果::所有单位(世界);
    std::erase_if(全部, [方](const 单位* u) {
        const bool 在场 = u->阵营 == 单位::玩家方 || u->阵营 == 单位::电脑方;
        return !在场 || (方 != 双方 && u->阵营 != 方);
    });
    return 全部;
}

void 逐个(const std::vector<单位*>& 单位们, void (*改)(单位&)) {
    for (单位* u : 单位们) {
        改(*u);
    }
}

void 消灭(const std::vector<单位*>& 单位们) {
    for (单位* u : 单位们) {
        if (u->血量 > 0) {
            单位效果::击杀(*u);
        }
    }
}

void 弃置(int 手牌序号) {
    MessageCenter::Broadcast(消息::弃置手牌, 手牌序号);
}

牌本体* 战斗本体(const eng::World& 世界) {
    const auto 本体们 = 世界.find_all<牌本体>();
    if (本体们.empty()) {
        eng::log_warning("法术：场景里没有牌本体，无法从牌库抽出指定的牌");
        return nullptr;
    }
    return 本体们.front();
}

bool 是法术名(std::string_view 名) {
    return 单位效果::含有(背景::法术, 名);
}

} // namespace 法术规则
