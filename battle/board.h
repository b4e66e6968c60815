// 棋盘: the geometry of the 20 cells and the board questions every battle rule asks.
#pragma once

#include "engine/math.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace 棋盘 {

inline constexpr int 格子数 = 20;

inline constexpr int 列(int 格子) {
    return 格子 % 5;
}
inline constexpr int 行(int 格子) {
    return 格子 / 5;
}
// Columns at x = −3.6 … 3.6, rows at y = 3.75 … −3.75 (row 0, the computer's support line, on top).
eng::Vec3 格子中心(int 格子);
// One row toward the opponent: −5 for the player (side 1), +5 for the computer (side 2).
inline constexpr int 前方格子(int 位置, int 阵营) {
    return 位置 + 阵营 * 10 - 15;
}

// A cell is free when 牌桌 does not list it.
bool 已占用(int 格子);
// The cell under the pointer: the first collider tagged "格子" there that carries a board cell; −1 for none.
int 目标格子(const eng::World& 世界);
// The topmost collider under the pointer is this object's.
bool 指针最上层是(const eng::GameObject& 对象);

} // namespace 棋盘
