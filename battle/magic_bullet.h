// 魔弹曲线: the curve the boss "魔弹射手" fires along at the end of each computer turn: ten shapes of y over
// the board's x, the announcement text of each, the glowing lines that show it, and the hit test.
#pragma once

#include "engine/sequence.h"

#include <string>

namespace eng {
class Random;
class World;
} // namespace eng
class 单位;

// y of the shape at board x; 0 for an unknown shape.
float 计算魔弹Y(int 类型, float x);
// The announcement text of the shape ("未知曲线" for an unknown one).
std::string 魔弹曲线描述(int 类型);
// False without a loaded shape; else whether the unit stands within 1.8 of the curve.
bool 单位碰到魔弹曲线(const 单位& 单);
// Loads a random shape and returns its text.
std::string 决定魔弹曲线类型(eng::Random& 随机);
// Shows the loaded curve (loading one first when none is).
void 绘制魔弹曲线(eng::World& 世界);
// Fades both lines out over the given seconds, then clears the curve.
eng::Sequence 淡出魔弹曲线(eng::World& 世界, float 持续时间);
// Hides the lines and unloads the shape.
void 清除曲线(eng::World& 世界);
