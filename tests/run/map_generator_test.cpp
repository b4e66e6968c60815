// The run map's generator on its own: one seed's whole map kept as text (so a change to the generator, the
// seeding or the order of the draws shows at once: stored runs would reopen on another map), and the shape
// rules over a few hundred seeds.
#include "run/map_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

using namespace 地图规格;

std::string 格(eng::Vec2 点) {
    return std::to_string(int(点.x)) + "," + std::to_string(int(点.y));
}

// "列,行,房间类型,道路" per node in creation order, the boss, then the drawn roads ("列,行>列,行"), one line
// a starting row.
std::string 写成文字(const 地图蓝图& 图) {
    std::string s;
    for (const 地图节点& 点 : 图.节点) {
        s += std::to_string(点.列) + "," + std::to_string(点.行) + "," + 点.房间类型 + ",";
        for (int d : 点.道路方向) {
            s += d < 0 ? "L" : d > 0 ? "R" : "U";
        }
        s += 点.第一层 ? "*" : "";
        s += "\n";
    }
    s += "boss " + 图.boss名;
    float 行 = 0;
    for (const 地图道路& 路 : 图.道路) {
        s += 路.起.y != 行 ? "\n" : " ";
        行 = 路.起.y;
        s += 格(路.起) + ">" + 格(路.止);
    }
    return s;
}

TEST(MapGenerator, OneSeedsWholeMapStaysAsItWas) {
    // Seed 424242 of a new run: column, row, room, roads (L up-left, U up, R up-right), * first row; then the
    // roads drawn, each "from>to", a line for each starting row (the last one leads to the boss).
    const char* 金样 = R"(2,1,商店,U*
-2,1,战斗,RL*
2,2,新增卡牌,RU
-1,2,战斗,L
-3,2,战斗,R
3,3,随机事件,UL
2,3,战斗,U
-2,3,战斗,R
3,4,随机事件,U
2,4,战斗,UR
-1,4,战斗,R
3,5,新增卡牌,U
2,5,随机事件,LRU
0,5,战斗,R
3,6,商店,U
1,6,随机事件,U
2,6,随机事件,L
3,7,随机事件,UL
1,7,随机事件,LU
3,8,随机事件,LU
2,8,商店,L
0,8,战斗,R
1,8,商店,U
2,9,新增卡牌,U
3,9,随机事件,UL
1,9,战斗,L
2,10,新增卡牌,U
3,10,战斗,L
0,10,随机事件,R
2,11,随机事件,UL
1,11,商店,L
2,12,随机事件,LU
1,12,商店,U
0,12,随机事件,LRU
1,13,新增卡牌,R
2,13,战斗,U
-1,13,战斗,L
0,13,战斗,R
2,14,随机事件,L
-2,14,战斗,U
1,14,战斗,L
1,15,战斗,U
-2,15,商店,URL
0,15,战斗,L
1,16,商店,R
-2,16,战斗,U
-1,16,战斗,U
-3,16,商店,UR
0,17,战斗,
boss 沉默乐团
2,1>2,2 -2,1>-1,2 -2,1>-3,2
2,2>3,3 2,2>2,3 -1,2>-2,3 -3,2>-2,3
3,3>3,4 3,3>2,4 2,3>2,4 -2,3>-1,4
3,4>3,5 2,4>2,5 2,4>3,5 -1,4>0,5
3,5>3,6 2,5>1,6 2,5>3,6 2,5>2,6 0,5>1,6
3,6>3,7 1,6>1,7 2,6>1,7
3,7>3,8 3,7>2,8 1,7>0,8 1,7>1,8
3,8>2,9 3,8>3,9 2,8>1,9 0,8>1,9 1,8>1,9
2,9>2,10 3,9>3,10 3,9>2,10 1,9>0,10
2,10>2,11 3,10>2,11 0,10>1,11
2,11>2,12 2,11>1,12 1,11>0,12
2,12>1,13 2,12>2,13 1,12>1,13 0,12>-1,13 0,12>1,13 0,12>0,13
1,13>2,14 2,13>2,14 -1,13>-2,14 0,13>1,14
2,14>1,15 -2,14>-2,15 1,14>0,15
1,15>1,16 -2,15>-2,16 -2,15>-1,16 -2,15>-3,16 0,15>-1,16
1,16>0,17 -2,16>0,17 -1,16>0,17 -3,16>0,17)";
    EXPECT_EQ(写成文字(生成地图蓝图(424242, true)), 金样);
}

// Two roads between the same two rows cross when one goes up-right from column c and another up-left from
// c + 1.
bool 交叉(const 地图道路& a, const 地图道路& b) {
    return a.起.y == b.起.y && a.止.y == b.止.y && a.起.x + 1 == b.起.x && a.止.x == a.起.x + 1 &&
           b.止.x == b.起.x - 1;
}

TEST(MapGenerator, OverManySeedsRowsKeepTheirShapeAndNoRoadsCrossOrLeaveTheBoard) {
    std::map<std::string, int> boss次数;
    for (int 种子 = -150; 种子 < 250; ++种子) {
        SCOPED_TRACE("seed " + std::to_string(种子));
        const 地图蓝图 图 = 生成地图蓝图(种子, false);
        ASSERT_FALSE(图.节点.empty());
        ASSERT_TRUE(图.节点.back().boss);
        ++boss次数[图.boss名];
        std::set<std::pair<int, int>> 格;
        for (const 地图节点& 点 : 图.节点) {
            EXPECT_TRUE(格.insert({点.行, 点.列}).second)
                << "two nodes at row " << 点.行 << " column " << 点.列;
            if (点.boss) {
                continue;
            }
            EXPECT_GE(点.列, 最左列);
            EXPECT_LE(点.列, 最右列);
            EXPECT_NE(std::ranges::find(端点集, 点.房间类型), 端点集.end()) << 点.房间类型;
            EXPECT_FALSE(点.道路方向.empty());
            for (int d : 点.道路方向) {
                EXPECT_TRUE(点.列 + d >= 最左列 && 点.列 + d <= 最右列) << "a road off the board";
            }
        }
        for (const 地图道路& 路 : 图.道路) {
            EXPECT_TRUE(格.contains({int(路.起.y), int(路.起.x)})) << "a road from no node";
            EXPECT_TRUE(格.contains({int(路.止.y), int(路.止.x)})) << "a road to no node at row " << 路.止.y;
            for (const 地图道路& 另 : 图.道路) {
                EXPECT_FALSE(交叉(路, 另)) << "roads cross above row " << 路.起.y << " at column " << 路.起.x;
            }
        }
        const auto 末行 = std::ranges::count_if(图.节点, [](const 地图节点& 点) { return 点.行 == 层数; });
        EXPECT_GT(末行, 0) << "nothing leads to the boss";
        const auto 首行 = std::ranges::count_if(图.节点, [](const 地图节点& 点) { return 点.行 == 1; });
        EXPECT_TRUE(首行 >= 1 && 首行 <= 4);
    }
    // Weighted 4 : 1 : 4.
    EXPECT_LT(boss次数["沉默乐团"], boss次数["变身茄子"]);
    EXPECT_LT(boss次数["沉默乐团"], boss次数["黑森林"]);
    EXPECT_GT(boss次数["沉默乐团"], 0);
}

TEST(MapGenerator, EachDrawOfOneToNineNamesItsBossByTheWeightsFourOneFour) {
    const char* 应得[] = {"变身茄子", "变身茄子", "变身茄子", "变身茄子", "沉默乐团",
                          "黑森林",   "黑森林",   "黑森林",   "黑森林"};
    for (int 签 = 1; 签 <= 9; ++签) {
        EXPECT_STREQ(抽到的boss(签), 应得[签 - 1]) << 签;
    }
}

TEST(MapGenerator, TheSameSeedGivesTheSameMapAndANewRunOnlyMarksTheFirstRow) {
    for (int 种子 : {1, -7, 2147483647, -2147483647 - 1}) {
        const 地图蓝图 新局 = 生成地图蓝图(种子, true), 续局 = 生成地图蓝图(种子, false);
        EXPECT_EQ(写成文字(新局), 写成文字(生成地图蓝图(种子, true)));
        std::string 去标 = 写成文字(新局);
        std::erase(去标, '*');
        EXPECT_EQ(去标, 写成文字(续局)) << 种子;
        for (const 地图节点& 点 : 新局.节点) {
            EXPECT_EQ(点.第一层, 点.行 == 1);
        }
    }
    EXPECT_NE(写成文字(生成地图蓝图(1, false)), 写成文字(生成地图蓝图(2, false)));
}

} // namespace
