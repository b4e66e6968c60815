// The robot in the ruins and its command cards, the two cards that end the battle, and the story cards
// that are played in pairs and tell their part of the story in the dialogue scene.
#include "battle/board.h"
#include "battle/outside_links.h"
#include "battle/unit.h"
#include "battle/unit_effects.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "hand/spell_rules.h"

#include <algorithm>

namespace {

using namespace 法术规则;
namespace 效 = 单位效果;

constexpr const char* k机器人 = "AL-1S";
constexpr const char* k对话场景 = "对话场景";

单位* 我方机器人(const eng::World& 世界) {
    for (单位* u : 场上(世界, 1)) {
        if (u->名字 == k机器人) {
            return u;
        }
    }
    return nullptr;
}

// The robot keeps to the player's two rows, and a sideways step keeps to its row.
void 指挥移动(牌克隆体& 牌, int 偏移) {
    if (单位* u = 我方机器人(牌.world())) {
        const int 到 = u->位置 + 偏移;
        const bool 同行 = 棋盘::行(到) == 棋盘::行(u->位置) || (偏移 != -1 && 偏移 != 1);
        if (到 >= 10 && 到 <= 19 && 同行 && !棋盘::已占用(到)) {
            u->控制移动(到);
        }
    }
    牌.获取手牌(牌.名字);
}

void 击败敌方本体(牌克隆体&) {
    牌本体::敌方本体血量 = 0;
    MessageCenter::Broadcast(消息::本体血量变化, false);
}

const 故事奖励 k故事奖励[] = {
    {"爱丽丝+有生命的卡牌", "村民"},
    {"村民+有生命的卡牌", "卡牌的效果"},
    {"村民+卡牌的效果", "破局的关键"},
    {"爱丽丝+破局的关键", "谣言烛"},
};

bool 手中有(const eng::World& 世界, std::string_view 名) {
    return std::ranges::any_of(角色卡牌(世界, 牌克隆体::手牌),
                               [名](const 牌克隆体* c) { return c->名字 == 名; });
}

bool 是故事牌(std::string_view 名) {
    static constexpr std::string_view 故事牌[] = {"爱丽丝", "村民", "有生命的卡牌", "卡牌的效果",
                                                  "破局的关键"};
    return std::ranges::find(故事牌, 名) != std::end(故事牌);
}

// The first story card waits in the battle-long effects; the second plays the pair's section, both come
// back, and some pairs give the next story card. Only a story card waits to be paired: the same list holds
// other cards' entries ("灼热苦橙对战限1", "促销豆", …), and one of those would come back as a card that
// does not exist.
void 故事组合(牌克隆体& 牌) {
    auto& 效果 = 牌本体::永久效果;
    const auto 等待的 = std::ranges::find_if(效果, 是故事牌);
    if (等待的 == 效果.end()) {
        效果.push_back(牌.名字);
        return;
    }
    const std::string 先 = *等待的;
    效果.erase(等待的);
    const std::string 键 = 故事段落名(先, 牌.名字);
    战斗接口::请求段落名 = 键;
    牌.world().load_scene(k对话场景, eng::LoadMode::Additive);
    牌.获取手牌(先);
    牌.获取手牌(牌.名字);
    const auto 行 = std::ranges::find(k故事奖励, std::string_view(键), &故事奖励::键);
    if (行 != std::end(k故事奖励) && !手中有(牌.world(), 行->奖励)) {
        牌.获取手牌(行->奖励);
    }
}

const 条目 k机器人与故事[] = {
    // The robot replaces the hand and the draws: from now on the player steers it card by card.
    {"废墟中的机器人",
     [](牌克隆体& 牌) {
         for (const 牌克隆体* c : 效::可用手牌(牌.world())) {
             弃置(c->我是第几张牌);
         }
         牌本体::永久效果.push_back("最后一波！");
         牌.召唤(k机器人, 牌克隆体::召唤牌 + 1);
         for (const char* 指令 : {"前进", "后退", "左转", "右转", "攻击"}) {
             牌.获取手牌(指令);
         }
     }},
    {"攻击",
     [](牌克隆体& 牌) {
         if (单位* u = 我方机器人(牌.world())) {
             std::erase(u->BUFF, "无法攻击");
         }
         牌.获取手牌(牌.名字);
     }},
    {"前进", [](牌克隆体& 牌) { 指挥移动(牌, -5); }},
    {"后退", [](牌克隆体& 牌) { 指挥移动(牌, 5); }},
    {"左转", [](牌克隆体& 牌) { 指挥移动(牌, -1); }},
    {"右转", [](牌克隆体& 牌) { 指挥移动(牌, 1); }},
    {"战术黄瓜", 击败敌方本体},
    {"谣言烛", 击败敌方本体},
    {"爱丽丝", 故事组合},
    {"村民", 故事组合},
    {"有生命的卡牌", 故事组合},
    {"卡牌的效果", 故事组合},
    {"破局的关键", 故事组合},
};

} // namespace

std::span<const 法术规则::条目> 法术规则::机器人与故事() {
    return k机器人与故事;
}

std::string 法术规则::故事段落名(std::string_view 甲, std::string_view 乙) {
    const bool 甲在前 = 背景::卡牌索引(甲) <= 背景::卡牌索引(乙);
    return 甲在前 ? std::string(甲) + "+" + std::string(乙) : std::string(乙) + "+" + std::string(甲);
}

std::span<const 法术规则::故事奖励> 法术规则::故事奖励表() {
    return k故事奖励;
}
