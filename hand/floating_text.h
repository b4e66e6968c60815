// 飘字: the floating texts of quick messages. Each glides in from its side's corner, pushes older texts of
// the same corner up by 36 px, stays 2.5 s and fades over 1.5 s.
#pragma once

#include "engine/math.h"

#include <vector>

struct 飘字项;

struct 飘字姿态 {
    eng::Vec2 中心; // screen pixels, origin top-left
    float 透明度 = 1;
};

// Removes the texts older than their lifetime and eases the others' stacking offsets one step.
void 推进飘字(std::vector<飘字项>& 列表, float 现在);
// Where a text stands and how opaque it is at this moment, on a w × h screen.
飘字姿态 飘字位置(const 飘字项& 项, float 现在, float 宽, float 高);
// Draws every text (eight black copies around a white one) in the immediate-mode layer.
void 绘制飘字(const std::vector<飘字项>& 列表, float 现在);
