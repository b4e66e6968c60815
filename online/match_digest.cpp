// 联机校验: the two accounts of a hand-over and their comparison.
#include "online/match_digest.h"

#include "battle/unit.h"
#include "core/background.h"
#include "core/text_tools.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "online/match_snapshot.h"
#include "online/online_state.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace 联机校验 {

namespace {

// The card's own keywords stand for an empty list, which is how the snapshot carries them.
std::string 词条文本(const std::string& 名字, const std::vector<std::string>& 词条) {
    return 连接(词条.empty() ? 单位::计算默认词条(名字) : 词条, "、");
}

std::string 格(int 位置, const std::string& 名字, int 主人, int 攻击力, int 血量, const std::string& 词条) {
    return std::to_string(位置) + ":" + 名字 + ":" + std::to_string(主人) + ":" + std::to_string(攻击力) +
           ":" + std::to_string(血量) + ":" + 词条;
}

bool 在场(const 单位& u) {
    return (u.阵营 == 单位::玩家方 || u.阵营 == 单位::电脑方) && u.血量 > 0;
}

// Cells in order, then the heroes and the counts: one text for one state.
std::string 合成(std::vector<std::string> 格们, int 接收方血量, int 发送方血量, int 手牌, size_t 牌库,
                 int 回合) {
    std::ranges::sort(格们);
    格们.push_back("本体:" + std::to_string(接收方血量) + ":" + std::to_string(发送方血量));
    格们.push_back("牌:" + std::to_string(手牌) + ":" + std::to_string(牌库) + ":" + std::to_string(回合));
    return 连接(格们, ";");
}

} // namespace

std::string 发送方文本(const eng::World& 世界) {
    std::vector<std::string> 格们;
    for (const 单位* u : 世界.find_all<单位>()) {
        if (在场(*u)) {
            格们.push_back(格(联机快照::映射位置(u->位置), u->名字, u->阵营 == 单位::玩家方 ? 2 : 1,
                              u->攻击力, u->血量, 词条文本(u->名字, u->词条)));
        }
    }
    return 合成(std::move(格们), 牌本体::敌方本体血量, 背景::我方本体血量, 牌本体::手牌数,
                背景::玩家卡组.size(), 牌本体::回合数);
}

std::string 接收方文本(const eng::World& 世界) {
    std::vector<std::string> 格们;
    for (const 单位* u : 世界.find_all<单位>()) {
        if (在场(*u)) {
            格们.push_back(格(u->位置, u->名字, u->阵营 == 单位::玩家方 ? 1 : 2, u->攻击力, u->血量,
                              词条文本(u->名字, u->词条)));
        }
    }
    // A unit of the peer placed by a card on its next frame is on the board already as far as the peer knows.
    for (const 牌克隆体* 牌 : 角色卡牌(世界, 牌克隆体::联机单位)) {
        if (!牌->object().destroy_pending() && !联机快照::找单位(世界, 牌->联机ID)) {
            格们.push_back(格(牌->联机目标, 牌->名字, 牌->联机阵营, 牌->攻击力, 牌->血量,
                              词条文本(牌->名字, 分割去空(牌->联机词条, "、"))));
        }
    }
    const auto& 局 = 联机::状态.对局;
    return 合成(std::move(格们), 背景::我方本体血量, 牌本体::敌方本体血量, 局.对方手牌数,
                size_t(局.对方卡组数), 局.对方回合数);
}

std::string 摘要(std::string_view 文本) {
    uint64_t h = 14695981039346656037ull;
    for (const char c : 文本) {
        h = (h ^ uint8_t(c)) * 1099511628211ull;
    }
    char 字[17];
    std::snprintf(字, sizeof 字, "%016llx", (unsigned long long)h);
    return 字;
}

std::vector<std::string> 差异(std::string_view 我方, std::string_view 对方) {
    auto 我 = 分割(我方, ";"), 他 = 分割(对方, ";");
    std::ranges::sort(我);
    std::ranges::sort(他);
    std::vector<std::string> 只我, 只他;
    std::ranges::set_difference(我, 他, std::back_inserter(只我));
    std::ranges::set_difference(他, 我, std::back_inserter(只他));
    std::vector<std::string> 差;
    for (const auto& e : 只我) {
        差.push_back("-" + e);
    }
    for (const auto& e : 只他) {
        差.push_back("+" + e);
    }
    return 差;
}

} // namespace 联机校验
