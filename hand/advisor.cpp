// 了不起的傻子村民: the snapshot of the battle, the special rulings, the candidates of the pool, the order of
// the kinds of help, the three picks and the spell that offers them.
#include "hand/advisor.h"

#include "battle/unit.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "hand/card_pick.h"
#include "hand/spell_rules.h"

#include <algorithm>

namespace 参谋 {

namespace {

constexpr int k选几张 = 3;
constexpr const char* k白夜 = "白夜";
constexpr const char* k高额费用之选 = "戴夫科技研发";
// With this much cost beyond the enemy hero's health, the research card is always offered.
constexpr int k高额费用余量 = 9;

裁决 必选或不选(bool 必选) {
    return 必选 ? 裁决::必选 : 裁决::不选;
}

// A card missing from this table gets 照常. A 必选 row also skips the cost check in 收集候选, so its card
// can be offered when the player cannot pay for it.
constexpr 裁定条目 k裁定[] = {
    {"不死法老", [](const 局势& 势) { return 必选或不选(势.我方血量 == 1); }},
    {"白夜", [](const 局势& 势) { return 必选或不选(势.敌方数 >= 12); }},
    {"僵尸盲盒", [](const 局势& 势) { return 必选或不选(势.手中有白夜); }},
    {"疯狂大炮", [](const 局势& 势) { return 势.我方血量 < 4 ? 裁决::不选 : 裁决::照常; }},
    {"粉丝小鬼僵尸", [](const 局势& 势) { return 势.我方血量 < 2 ? 裁决::不选 : 裁决::照常; }},
};

bool 已选(const std::vector<std::string>& 选, const std::string& 名) {
    return std::ranges::find(选, 名) != 选.end();
}

// Ignores a repeated name and does nothing once three are chosen, so 推荐 can pass every name in
// order of priority without checking first.
void 选入(std::vector<std::string>& 选, const std::string& 名) {
    if (选.size() < k选几张 && !已选(选, 名)) {
        选.push_back(名);
    }
}

// Descending by score; equal scores keep pool order.
std::vector<const 候选*> 按分排序(const std::vector<候选>& 候选们) {
    // The pointers aim into the caller's vector, which must outlive the result and must not be
    // resized while it is in use.
    std::vector<const 候选*> 序;
    for (const 候选& c : 候选们) {
        序.push_back(&c);
    }
    std::ranges::stable_sort(序, [](const 候选* a, const 候选* b) { return a->分 > b->分; });
    return 序;
}

void 法术效果(牌克隆体& 牌) {
    const auto 选 = 推荐(拍下局势(牌.world()));
    if (选.empty()) {
        MessageCenter::Broadcast(消息::提示文字, std::string(空结果提示));
        return;
    }
    打开发现(牌.world(), 选, 1);
}

constexpr 法术规则::条目 k法术[] = {{卡名, 法术效果}};

} // namespace

局势 拍下局势(const eng::World& 世界) {
    局势 势;
    // A unit at zero health or below may still be in the world; it counts for neither the lists
    // nor the attack sums. Units of sides other than 1 and 2 are left out as well.
    for (const 单位* u : 世界.find_all<单位>()) {
        if (u->血量 <= 0) {
            continue;
        }
        if (u->阵营 == 1) {
            势.我方名.push_back(u->名字);
            势.我方攻击 += u->攻击力;
        } else if (u->阵营 == 2) {
            势.敌方单位血量.push_back(u->血量);
            势.敌方攻击 += u->攻击力;
        }
    }
    势.我方数 = int(势.我方名.size());
    势.敌方数 = int(势.敌方单位血量.size());
    势.费用 = 牌本体::我方费用;
    势.我方血量 = 背景::我方本体血量;
    势.敌方血量 = 牌本体::敌方本体血量;
    势.牌库 = int(背景::玩家卡组.size());
    势.回合 = 牌本体::回合数;
    势.手牌 = 牌本体::手牌数;
    势.手中有白夜 = std::ranges::any_of(角色卡牌(世界, 牌克隆体::手牌),
                                        [](const 牌克隆体* c) { return c->名字 == k白夜; });
    return 势;
}

std::span<const 裁定条目> 裁定表() {
    return k裁定;
}

裁决 裁定(std::string_view 名, const 局势& 势) {
    const auto 行 = std::ranges::find(k裁定, 名, &裁定条目::名);
    return 行 == std::end(k裁定) ? 裁决::照常 : 行->判(势);
}

候选池 收集候选(const 局势& 势) {
    候选池 池;
    for (const std::string& 名 : 背景::卡池) {
        if (名 == 卡名 || 背景::卡牌索引(名) < 0) {
            continue;
        }
        switch (裁定(名, 势)) {
        case 裁决::必选:
            池.必选.push_back(名);
            break;
        case 裁决::不选:
            break;
        case 裁决::照常:
            // Only ordinary cards are held to the cost left; a card costing exactly that much
            // still qualifies.
            if (背景::查卡牌数值(名).费用 <= 势.费用) {
                池.候选们.push_back(评分(名, 势));
            }
            break;
        }
    }
    // With the enemy hero at 10 health this needs 19 cost. The name goes in last, so the forced
    // cards of the table take their slots before it.
    if (势.费用 >= 势.敌方血量 + k高额费用余量) {
        池.必选.push_back(k高额费用之选);
    }
    return 池;
}

std::vector<std::string> 类别顺序(const 局势& 势, const std::vector<候选>& 候选们) {
    const bool 有斩杀 = std::ranges::any_of(候选们, [](const 候选& c) { return c.类别 == 斩杀; });
    // Strong means at least 3 more attack or 2 more units: 5 attack against 2 is enough, 4 against
    // 2 is not.
    const bool 敌强 = 势.敌方数 > 0 && (势.敌方攻击 >= 势.我方攻击 + 3 || 势.敌方数 >= 势.我方数 + 2);
    std::vector<std::string> 序;
    const auto 加 = [&序](bool 要, const char* 类) {
        if (要 && !已选(序, 类)) {
            序.emplace_back(类);
        }
    };
    // The first request for a kind fixes its place and later ones are ignored, so the
    // unconditional calls serve as fallbacks. In danger against a strong board without a lethal
    // card the order is 保命, 解场, 站场, 资源; with neither it is 站场, 资源, 保命, 解场.
    加(有斩杀, 斩杀);
    加(势.危险(), 保命);
    加(敌强, 解场);
    加(true, 站场);
    加(true, 资源);
    加(!势.危险(), 保命);
    加(true, 解场);
    return 序;
}

std::vector<std::string> 推荐(const 局势& 势) {
    const 候选池 池 = 收集候选(势);
    std::vector<std::string> 选;
    for (const std::string& 名 : 池.必选) {
        选入(选, 名);
    }
    const auto 序 = 按分排序(池.候选们);
    for (const std::string& 类 : 类别顺序(势, 池.候选们)) {
        const auto 最好 = std::ranges::find_if(
            序, [&](const 候选* c) { return c->类别 == 类 && c->分 > 自毁分 && !已选(选, c->名); });
        if (最好 != 序.end()) {
            选入(选, (*最好)->名);
        }
    }
    for (const 候选* c : 序) {
        选入(选, c->名);
    }
    return 选;
}

} // namespace 参谋

std::span<const 法术规则::条目> 法术规则::参谋法术() {
    return 参谋::k法术;
}
