// 选择手牌效果: what the card that asked for a choice from the hand does to the hand card the player chose.
#include "battle/outside_links.h"
#include "battle/unit.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "hand/card_pick.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string_view>

namespace {

using 手牌效果 = void (*)(牌克隆体&);

void 改费用(牌克隆体& 牌, int 费用) {
    牌.费用 = 费用;
    牌.手牌更新({});
}

void 弃掉(牌克隆体& 牌) {
    牌.弃掉手牌(牌.我是第几张牌);
}

// The pile card at that position leaves the pile for the hand, with its printed numbers.
void 从牌库取出(牌克隆体& 牌, size_t 位置) {
    const std::string 牌名 = 背景::玩家卡组[位置];
    背景::卡组移除(int(位置));
    牌.获取手牌(牌名);
}

std::optional<size_t> 首张(const std::function<bool(int 印刷费用)>& 条件) {
    for (size_t i = 0; i < 背景::玩家卡组.size(); ++i) {
        if (条件(背景::查卡牌数值(背景::玩家卡组[i]).费用)) {
            return i;
        }
    }
    return std::nullopt;
}

void 悦灵(牌克隆体& 牌) {
    for (size_t i = 背景::玩家卡组.size(); i-- > 0;) {
        if (背景::玩家卡组[i] == 牌.名字) {
            从牌库取出(牌, i);
        }
    }
}

// The lower one is looked for after the higher one has left the pile.
void 咬咬碑(牌克隆体& 牌) {
    const int 费用 = 牌.费用;
    if (const auto i = 首张([费用](int 印) { return 印 > 费用; })) {
        从牌库取出(牌, *i);
    }
    if (const auto i = 首张([费用](int 印) { return 印 < 费用; })) {
        从牌库取出(牌, *i);
    }
}

// Counted before the copies arrive, so they do not count themselves.
void 成对梨天堂(牌克隆体& 牌) {
    if (牌.名字 == "成对梨天堂") {
        MessageCenter::Broadcast(消息::提示文字, std::string("不可以复制自己！"));
        return;
    }
    const auto 同名 = std::ranges::count_if(牌.world().find_all<牌克隆体>(),
                                            [&](const 牌克隆体* c) { return c->名字 == 牌.名字; });
    for (auto i = 同名; i > 0; --i) {
        牌.获取手牌(牌.名字);
    }
}

const std::pair<std::string_view, 手牌效果> k选择效果[] = {
    {"僵尸迅猛龙", [](牌克隆体& 牌) { 改费用(牌, 牌.费用 - 2); }},
    {"扶梯僵尸",
     [](牌克隆体& 牌) {
         背景::卡组插入(牌.名字, 0);
         弃掉(牌);
     }},
    {"变身茄子",
     [](牌克隆体& 牌) {
         if (牌.技能.find("复制") == std::string::npos) {
             牌.获取手牌(牌.名字);
         }
     }},
    {"悦灵", 悦灵},
    {"咬咬碑", 咬咬碑},
    {"大鸟", [](牌克隆体& 牌) { 改费用(牌, 0); }},
    {"向日葵歌手",
     [](牌克隆体& 牌) {
         牌本体::永久效果.insert(牌本体::永久效果.begin(), "向日葵歌手" + 牌.名字);
         弃掉(牌);
     }},
    {"猴子走私者", [](牌克隆体& 牌) { 改费用(牌, std::abs(牌.费用 * 2)); }},
    {"成对梨天堂", 成对梨天堂},
};

} // namespace

bool 选择手牌效果(牌克隆体& 被选) {
    const std::string 要求 = 牌本体::选择手牌要求;
    if (是DIY卡牌(要求)) {
        战斗接口::运行DIY标签(要求, "选择手牌", &被选, nullptr);
        return true;
    }
    // A player-made effect that asked without a card of its own has no label to run, yet its step ends
    // like any other.
    if (要求 == "DIY") {
        return true;
    }
    const auto 行 =
        std::ranges::find(k选择效果, std::string_view(要求), &std::pair<std::string_view, 手牌效果>::first);
    if (行 == std::end(k选择效果)) {
        return false;
    }
    行->second(被选);
    return true;
}
