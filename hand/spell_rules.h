// 法术规则: the spells' name → effect tables, one file per group, and the small steps they share. Only the
// spell files include this; everyone else plays a spell through 牌克隆体::法术().
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class World;
}
class 单位;
class 牌克隆体;
class 牌本体;

namespace 法术规则 {

using 效果 = void (*)(牌克隆体&);

struct 条目 {
    std::string_view 名;
    效果 做;
};

// The tables, in the order the spell looks them up.
std::span<const 条目> 即时法术();     // hand/spell_immediate.cpp
std::span<const 条目> 研发法术();     // hand/spell_research.cpp
std::span<const 条目> 机器人与故事(); // hand/spell_story.cpp
std::span<const 条目> 参谋法术();     // hand/advisor.cpp

// ---- shared steps (hand/spell.cpp)
inline constexpr int 双方 = 0;
// The units standing on the board (side 1 or 2, not leaving or dead) of one side or of 双方, in creation
// order.
std::vector<单位*> 场上(const eng::World& 世界, int 方 = 双方);
void 逐个(const std::vector<单位*>& 单位们, void (*改)(单位&));
// Health 0 with messages 301 and 300 for those still above 0.
void 消灭(const std::vector<单位*>& 单位们);
// The hand card at that index is discarded (message 1900). Discards sent in one frame all address the hand
// as it was.
void 弃置(int 手牌序号);
// The battle body of the scene; null (logged) when the scene has none.
牌本体* 战斗本体(const eng::World& 世界);
bool 是法术名(std::string_view 名);

} // namespace 法术规则
