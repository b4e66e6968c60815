// The process-wide game state back at what a new process would see, for anything that runs several
// games in one process: the tests and the benchmarks.
#pragma once

#include "battle/outside_links.h"
#include "core/background.h"
#include "effects/effect_executor.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "hand/card_list.h"
#include "hand/diy_chain.h"

namespace 测试 {

// Every static of 背景 at its default.
inline void 清空背景() {
    背景::恢复初值();
}

// 背景 and every battle-wide static.
inline void 重置战斗静态() {
    清空背景();
    牌本体::恢复初值();
    战斗接口::恢复初值();
    列表视图::恢复初值();
    DIY连锁::重置();
    效果执行器::待执行效果文本.reset(), DIY卡牌工具::注册到战斗(); // as the game's start-up does
}

} // namespace 测试
