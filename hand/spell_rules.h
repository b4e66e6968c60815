// 法术规则: the spells' name → effect tables, one file per group, and the small steps they share. The
// spell files and the content checks include this; everyone else plays a spell through 牌克隆体::法术().
#pragma once

#include "hand/card_rules.h"

#include <array>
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

using 牌规则::效果;
using 牌规则::条目;

// The spells that wait for a step of the player's: a unit to point at (the cursor's table holds their
// effect) and a hand card to choose (the choose-from-hand table). hand/spell.cpp
std::span<const std::string_view> 指向法术();
std::span<const std::string_view> 选手牌法术();
// The tables, in the order the spell looks them up after those two lists.
std::span<const 条目> 即时法术();     // hand/spell_immediate.cpp
std::span<const 条目> 研发法术();     // hand/spell_research.cpp
std::span<const 条目> 机器人与故事(); // hand/spell_story.cpp
std::span<const 条目> 参谋法术();     // hand/advisor.cpp

// The cards the spells hand out by name.
// hand/spell_research.cpp: each research spell's discover between its two offers.
struct 研发 {
    std::string_view 名;
    std::array<const char*, 2> 成果;
};
std::span<const 研发> 科技研发();
// hand/spell_immediate.cpp: the research spells 秘密特工 gives one of.
std::span<const std::string_view> 秘密特工研发();

// ---- the story cards (hand/spell_story.cpp)
// A pair's section of the dialogue: the two names joined by "+", the one standing earlier in the card file
// first.
std::string 故事段落名(std::string_view 甲, std::string_view 乙);
struct 故事奖励 {
    std::string_view 键; // the pair's section
    const char* 奖励;    // the story card the pair gives
};
std::span<const 故事奖励> 故事奖励表();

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
