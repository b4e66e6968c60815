// 目标选择: which units and which hand cards a selector word of effect text names, seen from the effect
// that runs (its card, its unit and its side).
#pragma once

#include <string_view>
#include <vector>

namespace eng {
class World;
}
class 单位;
class 牌克隆体;

struct 选择语境 {
    eng::World& 世界;
    单位* 当前单位 = nullptr;
    牌克隆体* 本牌 = nullptr;
    int 阵营 = 1; // the effect's side: my side is this 阵营, the other side every other one
};

// The fixed selectors, a cell number, or a combination of side, line and ordering words (others ignored).
// Empty when nothing matches; a combination that contradicts itself warns.
std::vector<单位*> 解析目标列表(const 选择语境& 境, std::string_view 选择器);

// "自己", "目标手牌" (nothing yet), "所有手牌" and "随机手牌"; any other word warns and selects nothing.
std::vector<牌克隆体*> 解析手牌列表(const 选择语境& 境, std::string_view 选择器);
