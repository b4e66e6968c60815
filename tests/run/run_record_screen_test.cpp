// The run record's totals and list: runs, wins, best row, each starter deck's win rate, today's best daily
// run, each level's attempts and wins, and the list newest first, at most 100, without the level battles.
#include "frontend/run_record_scene.h"

#include <gtest/gtest.h>

namespace {

// Builds records by hand and checks the totals, list and export that 记录页 makes from them, without
// starting the game. 局 makes a run and 关 a level battle, and both go into one vector ordered
// oldest first.
局记录 局(int 种子, const char* 结果, int 层, int 卡组, const char* 日期 = "") {
    局记录 r;
    r.种子 = uint32_t(种子);
    r.结果 = 结果;
    r.层数 = 层;
    r.初始卡组 = 卡组;
    // The default date is just a terminating zero, so only a run given a date counts as daily.
    r.每日 = *日期 != 0;
    r.日期 = 日期;
    return r;
}

局记录 关(int 关卡, bool 胜) {
    局记录 r;
    r.类型 = 局记录::关卡;
    r.关卡号 = 关卡;
    r.结果 = 胜 ? 局记录::胜利 : 局记录::战败;
    return r;
}

TEST(RunRecordScreen, TotalsPerDeckTodaysBestAndLevels) {
    const std::vector<局记录> 全部 = {
        局(1, "战败", 5, 0),
        关(101, false),
        局(2, "胜利", 17, 0),
        局(3, "放弃", 2, 1),
        关(101, true),
        关(102, false),
        局(4, "战败", 9, 1, "2027-01-04"),
        局(4, "胜利", 17, 1, "2027-01-04"),
        局(4, "战败", 12, 1, "2027-01-04"),
        局(5, "胜利", 17, 2, "2027-01-03"),
    };
    const auto 汇 = 记录页::统计(全部, "2027-01-04");
    // Ten records less the three level battles.
    EXPECT_EQ(汇.局数, 7);
    EXPECT_EQ(汇.胜场, 3);
    EXPECT_EQ(汇.最高层, 17);
    // Each pair holds runs and wins: deck 1 has the abandoned run and three daily ones, one of
    // them won, hence {4, 1}.
    EXPECT_EQ(汇.卡组, (std::map<int, std::pair<int, int>>{{0, {2, 1}}, {1, {4, 1}}, {2, {1, 1}}}));
    EXPECT_EQ(汇.关卡, (std::map<int, std::pair<int, int>>{{101, {2, 1}}, {102, {1, 0}}}));
    ASSERT_TRUE(汇.今日最佳.has_value());
    EXPECT_EQ(汇.今日最佳->结果, "胜利") << "a win beats a higher row lost; yesterday's win does not count";

    const auto 导出 = 记录页::导出(全部);
    EXPECT_EQ(导出["局数"], 7);
    EXPECT_EQ(导出["列表"].size(), 7u);
    EXPECT_EQ(导出["列表"][0], (nlohmann::json{{"种子", 5}, {"结果", "胜利"}, {"层数", 17}, {"每日", true}}))
        << "newest first";
}

TEST(RunRecordScreen, TheListHoldsTheLastHundred) {
    std::vector<局记录> 全部;
    for (int i = 1; i <= 130; ++i) {
        全部.push_back(局(i, "战败", 1, 0));
    }
    const auto 列 = 记录页::列表(全部);
    ASSERT_EQ(列.size(), 100u);
    EXPECT_EQ(列.front().种子, 130u);
    // Newest first from 130, the hundredth entry is 130 - 99 = 31.
    EXPECT_EQ(列.back().种子, 31u);
    EXPECT_EQ(记录页::统计(全部, "").局数, 130) << "the totals count every run";
}

} // namespace
