// Board geometry and the cell under the pointer.
#include "tests/support/battle_fixture.h"

namespace {

// Checks the board mapping both ways, from cell number to world centre and from pointer to cell.
// Cell 7 is row 1, column 2 of five columns: x = -3.6 + 2 * 1.8 = 0, y = 3.75 - 2.5 = 1.25.
TEST(棋盘, CellCentresAndTheCellAhead) {
    EXPECT_EQ(棋盘::格子中心(7), (eng::Vec3{0, 1.25f, 0}));
    EXPECT_EQ(棋盘::格子中心(19), (eng::Vec3{3.6f, -3.75f, 0}));
    EXPECT_EQ(棋盘::格子中心(0), (eng::Vec3{-3.6f, 3.75f, 0}));
    EXPECT_EQ(棋盘::前方格子(12, 1), 7) << "the player looks up";
    EXPECT_EQ(棋盘::前方格子(7, 2), 12) << "the computer looks down";
}

class 棋盘格子 : public 测试::战斗夹具 {};

TEST_F(棋盘格子, TheCellUnderThePointerIsFoundThroughUnitsAndCards) {
    开战();
    帧();
    for (int 格 : {0, 7, 13, 19}) {
        移到(棋盘::格子中心(格).xy());
        EXPECT_EQ(棋盘::目标格子(世界()), 格);
    }
    放置单位("坚果", 8);
    移到(棋盘::格子中心(8).xy());
    EXPECT_EQ(棋盘::目标格子(世界()), 8) << "a unit on top does not hide its cell";
    移到({-8, 0});
    EXPECT_EQ(棋盘::目标格子(世界()), -1);
}

} // namespace
