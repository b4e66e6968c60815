// 地图蓝图: the run map as the seed alone makes it, before any object exists: every node in creation order
// with its room, its roads and the roads drawn between rows. 地图绘制器 builds the scene from it.
#pragma once

#include "engine/math.h"

#include <array>
#include <string>
#include <vector>

struct 地图节点 {
    int 列 = 0; // −3 … 3
    int 行 = 0; // 1 … 16, the boss 17
    std::string 房间类型;
    std::vector<int> 道路方向; // −1 up-left, 0 up, 1 up-right, in the order they were drawn
    bool boss = false;
    bool 第一层 = false; // a first-row node of a new run: reachable from the start
};

// One road line, from node to node in grid units (column, row).
struct 地图道路 {
    eng::Vec2 起, 止;
};

struct 地图蓝图 {
    std::vector<地图节点> 节点; // in creation order; the boss is last
    std::vector<地图道路> 道路; // in drawing order
    std::string boss名;
};

namespace 地图规格 {
inline constexpr int 最左列 = -3, 最右列 = 3;
inline constexpr int 层数 = 16;
inline constexpr int boss行 = 层数 + 1;
inline constexpr float 列间隔 = 2, 行间隔 = 3, 纵深 = -200;
// A picture's name is the room it leads to; battles come up most, as the run is fought through.
inline constexpr std::array<const char*, 7> 端点集 = {"战斗", "战斗",     "随机事件", "战斗",
                                                      "商店", "随机事件", "新增卡牌"};
// The boss pictures, named after the boss fights; drawn with the weights 4, 1, 4.
inline constexpr std::array<const char*, 3> boss集 = {"变身茄子", "沉默乐团", "黑森林"};
} // namespace 地图规格

// The boss of a draw of 1 … 9: the weights 4, 1, 4 laid end to end.
const char* 抽到的boss(int 签);

// The whole map of a seed. 第一次生成 marks the first row reachable (a new run).
地图蓝图 生成地图蓝图(int 种子, bool 第一次生成);
