// The computer's units: walking down to the front line, what blocks them, throwers, double strikes, frenzy
// kills and the burrower that intercepts a hero attack; and the cards the computer buys on its turn: never
// over its cost, never a second copy of a unique card on the board, none while the forest's entrance
// stands, and as many as the stop draws allow.
#include "tests/support/battle_fixture.h"

#include "battle/bell.h"

#include <numeric>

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

// Each computer turn of these battles spends its cost on cards that find its support line full: five units
// that neither move nor attack (nor had a battlecry) stand there, so every card bought vanishes at once, its
// cost paid, and a turn is only the buying.
class 电脑出牌 : public 测试::战斗夹具 {
  protected:
    void 布置(const std::vector<std::string>& 挡路者) {
        开战({.我方本体血量 = 1000, .铃铛 = true, .资源目录 = std::string(PD_SOURCE_DIR) + "/assets"});
        ASSERT_TRUE(等到([] { return 牌本体::回合阶段 == 1; }, 1200));
        for (int 格 = 0; 格 < 5; ++格) {
            const std::string& 名 = 挡路者[size_t(格) % 挡路者.size()];
            const 卡牌数值 数 = 印(名);
            牌本体::牌桌.push_back(格);
            单位* u = 生成单位(世界(), {名, 格, 2, 数.费用, 0, 数.血量, float(++背景::ID数)});
            ASSERT_NE(u, nullptr);
            u->静默出场 = true;
            u->BUFF.push_back("无法移动");
        }
        帧();
        ASSERT_TRUE(等动画());
    }
    // The cost each of n computer turns spent from the list; a turn's cost is that of the eighth turn or
    // later, so every turn has the same.
    std::vector<int> 各回合花费(const std::vector<std::string>& 卡组, int n) {
        牌本体::敌方卡组 = 卡组;
        std::vector<int> 花费;
        for (int i = 0; i < n; ++i) {
            牌本体::回合数 = 8;
            const int 预算 = 电脑回合费用(世界());
            世界().find_all<铃铛>().front()->结束回合();
            if (!等到([] { return 牌本体::回合阶段 == 1; }, 600)) {
                ADD_FAILURE() << "computer turn " << i << " never ended";
                break;
            }
            EXPECT_GE(牌本体::敌方费用, 0) << "turn " << i << " spent more than its cost";
            EXPECT_EQ(牌本体::敌方卡组, 卡组) << "the list never shrinks";
            花费.push_back(预算 - 牌本体::敌方费用);
        }
        return 花费;
    }
};

TEST_F(电脑出牌, ItNeverBuysOverItsCostAndCanSpendItAll) {
    ASSERT_NO_FATAL_FAILURE(布置({"坚果"}));
    const int 预算 = [this] {
        牌本体::回合数 = 8;
        return 电脑回合费用(世界());
    }();
    ASSERT_GT(预算, 印("铁桶僵尸").费用);
    const auto 花费 = 各回合花费({"铁桶僵尸", "普通僵尸"}, 60);
    EXPECT_NE(std::ranges::find(花费, 预算), 花费.end())
        << "a card that costs exactly what is left is bought";
}

TEST_F(电脑出牌, ItBuysNoSecondCopyOfAUniqueCardOnTheBoard) {
    ASSERT_NO_FATAL_FAILURE(布置({"小鸟", "坚果"}));
    ASSERT_NE(背景::查技能("小鸟").find("独一无二"), std::string::npos);
    for (const int 花 : 各回合花费({"小鸟"}, 20)) {
        EXPECT_EQ(花, 0);
    }
    ASSERT_NO_FATAL_FAILURE(布置({"坚果"}));
    const auto 花费 = 各回合花费({"小鸟"}, 20);
    EXPECT_GT(std::accumulate(花费.begin(), 花费.end(), 0), 0) << "without a copy on the board it is bought";
}

TEST_F(电脑出牌, NothingIsBoughtWhileAPartOfTheBirdOfTheEndStands) {
    ASSERT_NO_FATAL_FAILURE(布置({"终末鸟的左翼", "坚果"}));
    for (const int 花 : 各回合花费({"普通僵尸"}, 20)) {
        EXPECT_EQ(花, 0);
    }
}

// Before the first attempt of a turn a draw of 1…9 and before each later one a draw of 1…5 end the buying
// at 1; many turns of one-cost cards show both chances. The bounds are three standard deviations wide.
TEST_F(电脑出牌, TheStopDrawsEndATurnsBuyingOneInNineThenOneInFive) {
    ASSERT_NO_FATAL_FAILURE(布置({"坚果"}));
    const int 单价 = 印("普通僵尸").费用;
    ASSERT_GT(单价, 0);
    const auto 花费 = 各回合花费({"普通僵尸"}, 400);
    const int 预算 = [this] { return 电脑回合费用(世界()); }();
    int 空手 = 0, 续买 = 0, 续买机会 = 0;
    for (const int 花 : 花费) {
        const int 张 = 花 / 单价;
        空手 += 张 == 0;
        if (张 > 0) {
            续买 += 张 - 1;
            续买机会 += 张 * 单价 < 预算 ? 张 : 张 - 1; // once the cost is spent, the draw decides nothing
        }
    }
    const double 空手率 = double(空手) / double(花费.size());
    const double 续买率 = double(续买) / double(续买机会);
    EXPECT_NEAR(空手率, 1.0 / 9, 0.047) << 空手 << " of " << 花费.size() << " turns bought nothing";
    EXPECT_NEAR(续买率, 0.8, 0.03) << 续买 << " of " << 续买机会 << " later draws went on";
}

} // namespace
