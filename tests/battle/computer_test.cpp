// The computer's units: walking down to the front line, what blocks them, throwers, double strikes, frenzy
// kills and the burrower that intercepts a hero attack.
#include "tests/support/battle_fixture.h"

namespace {

struct 带词条站位 {
    const char* 名;
    int 格子;
    int 阵营;
    std::vector<std::string> 词条 = {};
};

struct 电脑例 {
    const char* 说明;
    带词条站位 行动者;
    std::vector<带词条站位> 其他;
    int 期望位置;
    int 期望我方本体 = 30;
    int 受击格 = -1; // the cell whose unit must have lost health
    int 行动次数 = 1;
};

const 电脑例 k电脑例[] = {
    {"an empty column: one row down", {"普通僵尸", 3, 2}, {}, 8},
    {"the front line with nothing ahead: the hero", {"普通僵尸", 13, 2}, {}, 13, 28},
    {"walks onto the front line and strikes at once", {"普通僵尸", 8, 2}, {}, 13, 28},
    {"blocked by a player unit: hits it", {"普通僵尸", 8, 2}, {{"铁桶僵尸", 13, 1}}, 8, 30, 13},
    {"blocked by its own 0-attack unit: hits it", {"普通僵尸", 8, 2}, {{"坚果", 13, 2}}, 8, 30, 13},
    {"blocked by its own 2-attack unit: waits",
     {"普通僵尸", 8, 2},
     {{"铁桶僵尸", 13, 2}, {"铁桶僵尸", 18, 1}},
     8,
     30,
     18},
    {"a thrower never walks and, with nothing ahead, hits the hero",
     {"普通僵尸", 2, 2, {"投掷"}},
     {{"铁桶僵尸", 12, 1}},
     2,
     28},
    {"a thrower over a blocker hits two rows down",
     {"普通僵尸", 2, 2, {"投掷"}},
     {{"铁桶僵尸", 7, 1}, {"铁桶僵尸", 12, 1}},
     2,
     30,
     12},
    {"a thrower with nothing in reach does nothing", {"普通僵尸", 2, 2, {"投掷"}}, {}, 2},
    {"双重打击 strikes twice", {"普通僵尸", 13, 2}, {}, 13, 26, -1, 2},
    {"a burrower of the player takes the hero hit", {"普通僵尸", 13, 2}, {{"坚果", 16, 1}}, 13, 30, 18},
    {"狂热 kills, then walks on and strikes the hero",
     {"普通僵尸", 8, 2, {"狂热"}},
     {{"普通僵尸", 13, 1}},
     13,
     28,
     13},
};

class 电脑单位 : public 测试::战斗夹具 {
  protected:
    // A computer unit rests one frame between its actions, so the board must stay at rest a little while.
    bool 等电脑行动完() {
        int 静止帧 = 0;
        for (int i = 0; i < 3000 && 静止帧 < 3; ++i) {
            帧();
            静止帧 = 棋盘静止() ? 静止帧 + 1 : 0;
        }
        return 静止帧 >= 3;
    }
};

TEST_F(电脑单位, ActionsFollowTheTable) {
    for (const 电脑例& 例 : k电脑例) {
        SCOPED_TRACE(例.说明);
        开战({.回合阶段 = 2});
        std::vector<单位*> 其他;
        for (const 带词条站位& s : 例.其他) {
            单位& u = 放置单位(s.名, s.格子, s.阵营);
            u.词条.insert(u.词条.end(), s.词条.begin(), s.词条.end());
            其他.push_back(&u);
        }
        单位& 行 = 放置单位(例.行动者.名, 例.行动者.格子, 例.行动者.阵营);
        行.词条 = 例.行动者.词条;
        行.剩余行动次数 = 例.行动次数;
        ASSERT_TRUE(等动画());
        发送(消息::敌人行动);
        ASSERT_TRUE(等电脑行动完());
        EXPECT_EQ(行.位置, 例.期望位置);
        EXPECT_EQ(背景::我方本体血量, 例.期望我方本体);
        const auto 活着 = 世界().find_all<单位>();
        for (size_t i = 0; i < 其他.size(); ++i) {
            if (std::ranges::find(活着, 其他[i]) == 活着.end()) {
                EXPECT_EQ(例.其他[i].格子, 例.受击格) << "killed";
                continue;
            }
            const 卡牌数值 印 = 背景::查卡牌数值(例.其他[i].名);
            EXPECT_EQ(其他[i]->血量 < 印.血量, 其他[i]->位置 == 例.受击格) << 例.其他[i].名;
        }
    }
}

TEST_F(电脑单位, OnlineTheOpponentsUnitsIgnoreTheActionMessage) {
    开战({.回合阶段 = 2, .联机模式 = 1});
    单位& u = 放置单位("普通僵尸", 3, 2);
    ASSERT_TRUE(等动画());
    发送(消息::敌人行动);
    帧(5);
    ASSERT_TRUE(等动画());
    EXPECT_EQ(u.位置, 3);
}

} // namespace
