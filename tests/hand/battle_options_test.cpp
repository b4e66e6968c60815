// The developer options of a direct battle: deck texts, level mode against a run battle, carried health.
#include "hand/battle_options.h"

#include "core/background.h"
#include "tests/core/core_support.h"

#include <gtest/gtest.h>

namespace {

using 词表 = std::vector<std::string>;

TEST(开战选项, DeckTextsExpandCountsAndSkipBadEntries) {
    const std::pair<const char*, 词表> 表[] = {
        {"普通僵尸*2,路障僵尸", {"普通僵尸", "普通僵尸", "路障僵尸"}},
        {"坚果*0", {}},
        {"", {}},
        {"坚果*x,,*3,向日葵*-1,向日葵*1", {"向日葵"}},
    };
    for (const auto& [文字, 期望] : 表) {
        EXPECT_EQ(解析构筑(文字), 期望) << 文字;
    }
}

TEST(开战选项, LevelModeOrARunBattleAtARow) {
    测试::清空背景();
    应用开战选项(
        {{"--deck", "坚果*3"}, {"--enemy-deck", "向日葵"}, {"--boss", "沉默乐团"}, {"--level", "104"}});
    EXPECT_EQ(背景::构筑, 词表(3, "坚果"));
    EXPECT_EQ(背景::敌方构筑, 词表{"向日葵"});
    EXPECT_EQ(背景::boss名, "沉默乐团");
    EXPECT_TRUE(背景::关卡模式);
    EXPECT_EQ(背景::进度, 104);
    EXPECT_EQ(背景::我方本体血量, 30) << "a run state without health starts at 30";

    测试::清空背景();
    应用开战选项({{"--hp", "12"}});
    EXPECT_FALSE(背景::关卡模式);
    EXPECT_EQ(背景::玩家位置.y, 5);
    EXPECT_EQ(背景::我方本体血量, 12);

    测试::清空背景();
    背景::我方本体血量 = 17;
    应用开战选项({{"--row", "9"}, {"--level", "abc"}});
    EXPECT_FALSE(背景::关卡模式) << "a bad level is a run battle";
    EXPECT_EQ(背景::玩家位置.y, 9);
    EXPECT_EQ(背景::我方本体血量, 17) << "carried health is kept";
}

} // namespace
