// 令牌审计: the board checks itself in debug and test builds. A token of 动画队列 names its owner by id (a
// unit's "12攻击", a targeting cursor's "31指向", a pick overlay's "40选择"), and an owner takes its tokens
// along when it goes; a token left behind by a vanished owner would hold every later board animation.
#pragma once

#include "battle/animation_queue.h"

#include <string>
#include <vector>

namespace eng {
class World;
}

namespace 令牌审计 {

// The tokens of the queue whose owner no longer exists. Tokens that name no owner (the freeze sentinel, a
// cut-in's) never count; an owner already marked for destruction still does, its clean-up is yet to run.
std::vector<std::string> 无主令牌(const eng::World& 世界, const 令牌队列& 队列);

} // namespace 令牌审计
