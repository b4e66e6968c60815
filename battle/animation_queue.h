// 队列令牌: the animation-queue protocol. Every board animation appends a token to the battle-wide queue
// 动画队列 and/or to its unit's own queue, waits until its token is first in each, plays, and removes it.
// A token that is never removed therefore holds back every later animation.
#pragma once

#include "engine/sequence.h"

#include <string>
#include <string_view>
#include <vector>

using 令牌队列 = std::vector<std::string>;

namespace 队列令牌 {

// Put at the head of 动画队列 at the end of a battle: every waiter stays frozen for good.
inline constexpr const char* 冻结 = "游戏作者：岚站@Tarn_Moth";

// A unit's id as tokens spell it: the shortest decimal text (12 gives "12").
std::string ID文字(float ID);
// A fresh number from the run counter ID数 (incremented first), for tokens that must not repeat.
int 新编号();

// Battle-wide tokens name the unit and the animation: 战场令牌(12, "攻击") is "12攻击" ("攻击", "移动",
// "离场"; a targeting cursor's id with "指向").
std::string 战场令牌(float ID, std::string_view 动作);
// A unit's own tokens for animations that may queue up several times carry a fresh number:
// 编号令牌("攻击") is "攻击" + n ("攻击", "移动", "变形", "钻地龙"). The others are the plain words "入场",
// "离场", "数值更新" and "萎掉了".
std::string 编号令牌(std::string_view 动作);

bool 在队首(const 令牌队列& 队列, std::string_view 令牌);
// Removes the first equal entry.
void 移除(令牌队列& 队列, std::string_view 令牌);
// Removes every battle-wide token of the unit with that id: its id text followed by an action word, so
// that unit 1 leaving keeps the tokens of unit 12.
void 移除单位令牌(令牌队列& 队列, float ID);

// Awaitables: resume once the token is first in the queue, or first in both queues.
eng::Until 等到队首(const 令牌队列& 队列, std::string 令牌);
eng::Until 等到队首(const 令牌队列& 甲, std::string 甲令牌, const 令牌队列& 乙, std::string 乙令牌);
// Resumes once the queue is empty (the board is at rest).
eng::Until 等到清空(const 令牌队列& 队列);

} // namespace 队列令牌
