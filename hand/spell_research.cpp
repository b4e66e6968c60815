// The research spells, each a discover between its two offers, and the cards the research leads to.
#include "battle/unit.h"
#include "battle/unit_effects.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "hand/card_pick.h"
#include "hand/spell_rules.h"

#include <algorithm>

namespace {

using namespace 法术规则;
namespace 效 = 单位效果;

// Pairs two tables by card name: this one lists the two offers of each discover spell, and k研发法术
// maps spell names to effects. Every discover entry there shares 研发发现, which looks up the played
// card's own name here, so a discover spell needs a row in both. The other effects change the
// board, hand, deck or hero health directly, and several then broadcast a message so that
// listeners catch up with the new values.
const 研发 k科技研发表[] = {
    {"戴夫科技研发", {"潘妮运输", "高级戴夫科技研发"}},
    {"僵尸博士科技研发", {"力量药水", "高级僵尸博士科技研发"}},
    {"世界之翼科技研发", {"L公司", "高级世界之翼科技研发"}},
    {"高级戴夫科技研发", {"植物联邦", "扩展戴夫科技研发"}},
    {"高级僵尸博士科技研发", {"病毒式扩散", "扩展僵尸博士科技研发"}},
    {"高级世界之翼科技研发", {"R公司", "扩展世界之翼科技研发"}},
    {"扩展戴夫科技研发", {"寒冰毁灭菇", "毁灭魅惑菇"}},
    {"扩展僵尸博士科技研发", {"最后一波！", "僵尸机器人1000型"}},
    {"扩展世界之翼科技研发", {"T公司", "K公司"}},
    {"小种子", {"能量花", "高坚果"}},
};

void 研发发现(牌克隆体& 牌) {
    const auto 行 = std::ranges::find(k科技研发表, std::string_view(牌.名字), &研发::名);
    // The search compares 名 only; a card without a row opens no discover and raises no error.
    if (行 != std::end(k科技研发表)) {
        打开发现(牌.world(), {行->成果[0], 行->成果[1]});
    }
}

bool 中立牌(std::string_view 名) {
    return 效::含有(背景::中立, 名);
}

const 条目 k研发法术[] = {
    {"戴夫科技研发", 研发发现},
    {"僵尸博士科技研发", 研发发现},
    {"世界之翼科技研发", 研发发现},
    {"高级戴夫科技研发", 研发发现},
    {"高级僵尸博士科技研发", 研发发现},
    {"高级世界之翼科技研发", 研发发现},
    {"扩展戴夫科技研发", 研发发现},
    {"扩展僵尸博士科技研发", 研发发现},
    {"扩展世界之翼科技研发", 研发发现},
    {"小种子", 研发发现},
    // The whole cost hits every enemy and the enemy hero, and is spent.
    {"植物联邦",
     [](牌克隆体& 牌) {
         // The cost is copied before anything is hit, so all targets take the same amount. With 7
         // left, each enemy unit and the enemy hero lose 7, then the cost becomes 0.
         const int 量 = 牌本体::我方费用;
         for (单位* u : 场上(牌.world(), 2)) {
             u->血量 -= 量;
             效::受击(*u);
         }
         效::本体掉血(2, 量);
         牌本体::我方费用 = 0;
         MessageCenter::Broadcast(消息::费用变化);
     }},
    {"力量药水",
     [](牌克隆体& 牌) {
         for (单位* u : 场上(牌.world())) {
             // Units are picked by position, not by side. Health is set, not reduced: a unit with
             // attack 3 and health 8 ends at 5 and 1.
             if (u->位置 >= 10 && u->位置 <= 14) {
                 u->攻击力 += 2;
                 u->血量 = 1;
                 效::刷新(*u);
             }
         }
     }},
    {"L公司",
     [](牌克隆体& 牌) {
         for (牌克隆体* c : 角色卡牌(牌.world(), 牌克隆体::手牌)) {
             c->费用 -= 中立牌(c->名字) ? 2 : 0;
         }
         MessageCenter::Broadcast(消息::手牌数值变化);
         // 玩家卡组 and 玩家卡组费 run in parallel, entry i of one belonging to entry i of the other;
         // stopping at the shorter keeps both indexes in range.
         for (size_t i = 0; i < 背景::玩家卡组.size() && i < 背景::玩家卡组费.size(); ++i) {
             背景::玩家卡组费[i] -= 中立牌(背景::玩家卡组[i]) ? 2 : 0;
         }
     }},
    {"最后一波！", [](牌克隆体&) { 效::抽牌(int(背景::玩家卡组.size())); }},
    {"寒冰毁灭菇",
     [](牌克隆体& 牌) {
         逐个(场上(牌.world(), 2), [](单位& u) {
             u.攻击力 = 0;
             效::刷新(u);
         });
         for (int i = 0; i < 15; ++i) {
             牌.召唤("冰块", 牌克隆体::召唤牌 + 2);
         }
     }},
    {"R公司", [](牌克隆体& 牌) { 消灭(场上(牌.world(), 2)); }},
    {"病毒式扩散",
     [](牌克隆体&) {
         for (int& 费 : 背景::玩家卡组费) {
             费 -= 2;
         }
     }},
    {"毁灭魅惑菇",
     [](牌克隆体& 牌) {
         逐个(场上(牌.world(), 2), [](单位& u) {
             u.费用 = 0;
             u.阵营 = 单位::待回手;
         });
         // Sent once after the loop, when all the enemy units already carry 待回手.
         MessageCenter::Broadcast(消息::标记单位离场);
     }},
    // Halved once for every living lawn zombie on the board, either side.
    {"僵尸机器人1000型",
     [](牌克隆体& 牌) {
         for (const 单位* u : 场上(牌.world())) {
             if (u->血量 > 0 && 效::含有(背景::草坪, u->名字)) {
                 // Halvings compound: with three such zombies, 80 goes to 40, 20 and then 10.
                 牌本体::敌方本体血量 /= 2;
             }
         }
         MessageCenter::Broadcast(消息::本体血量变化, false);
     }},
    {"K公司",
     [](牌克隆体&) {
         // Sets the health instead of adding to it, so a hero above 100 comes down to 100.
         背景::我方本体血量 = 100;
         MessageCenter::Broadcast(消息::本体血量变化, true);
     }},
};

} // namespace

std::span<const 法术规则::条目> 法术规则::研发法术() {
    return k研发法术;
}

std::span<const 法术规则::研发> 法术规则::科技研发() {
    return k科技研发表;
}
