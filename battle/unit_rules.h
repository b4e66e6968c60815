// 单位规则: the per-name tables of what a unit does at the moments of its life, one row per card. Each
// moment runs the first row naming the unit; what runs around it (repeats, player-made cards, the board's
// reactions) belongs to the file that holds the table. The content checks walk the same tables.
#pragma once

#include <span>
#include <string_view>

class 单位;

namespace 单位规则 {

using 效果 = void (*)(单位&);

struct 条目 {
    std::string_view 名;
    效果 做;
};

// The first row naming the unit; null when no row does.
const 条目* 查(std::span<const 条目> 表, std::string_view 名);
// Runs the first row naming the unit; false when no row does.
bool 按名执行(std::span<const 条目> 表, 单位& u);

// battle/battlecry_table.cpp
std::span<const 条目> 战吼();
// battle/battlecry.cpp: the player's hand and hero, so only the player's units run these (before the
// battlecry); and the auras, where the row names a unit already on the entering unit's side and 做 gets
// the entering unit.
std::span<const 条目> 玩家方战吼();
std::span<const 条目> 光环();
// battle/battlecry.cpp: the cell the bird of the end and its wings take as they enter.
struct 站位 {
    std::string_view 名;
    int 格;
};
std::span<const 站位> 终末鸟站位();
// battle/deathrattle.cpp; and the movements of the 沉默乐团 boss's suite in order, each of which hands
// the computer the next one as it dies.
std::span<const 条目> 亡语();
std::span<const std::string_view> 乐章();
// battle/unit_hooks.cpp: the unit's own turn start, after each of its attacks, a hit it survives.
std::span<const 条目> 回合开始();
std::span<const 条目> 攻击后();
std::span<const 条目> 受击();
// battle/unit.cpp: the pointer comes onto the unit and leaves it again.
std::span<const 条目> 悬停进入();
std::span<const 条目> 悬停离开();
// battle/unit_orders.cpp: the row names the attacker and 做 gets the unit it strikes, before the damage;
// and arrival at a cell after any move.
std::span<const 条目> 出手();
std::span<const 条目> 移至();

} // namespace 单位规则
