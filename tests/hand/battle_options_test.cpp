// The developer options of a direct battle: deck texts, level mode against a run battle, carried health,
// and the refusals that keep a typo from starting some other battle.
#include "hand/battle_options.h"

#include "core/background.h"
#include "tests/core/core_support.h"

#include <gtest/gtest.h>

namespace {

using 词表 = std::vector<std::string>;

// The few cards these texts name, as the start-up would have loaded them.
void 载入几张卡() {
    // Clears the shared background before adding the cards, so calling it again in the middle of a
    // test also wipes the decks, health and mode that the previous options left behind.
    测试::清空背景();
    for (const char* 名 : {"普通僵尸", "路障僵尸", "坚果", "向日葵"}) {
        背景::添加(名, 1, 1, 1, "");
    }
}

TEST(开战选项, DeckTextsExpandCounts) {
    载入几张卡();
    const std::pair<const char*, 词表> 表[] = {
        {"普通僵尸*2,路障僵尸", {"普通僵尸", "普通僵尸", "路障僵尸"}},
        {"坚果*0", {}},
        {"", {}},
        {"坚果,,向日葵*1", {"坚果", "向日葵"}},
    };
    // Covers a count of 0, an empty text and an empty item between two commas. Each adds no card
    // and is not reported as an error.
    for (const auto& [文字, 期望] : 表) {
        std::string 错误;
        EXPECT_EQ(解析构筑(文字, 错误), 期望) << 文字;
        EXPECT_EQ(错误, "") << 文字;
    }
    std::string 错误;
    EXPECT_EQ(解析构筑("普通僵尸*1000,坚果*1000", 错误).size(), 2000u) << "the bounds themselves are allowed";
    EXPECT_EQ(错误, "");
}

TEST(开战选项, BadDeckTextsAreRefusedWhole) {
    载入几张卡();
    const std::pair<const char*, const char*> 表[] = {
        {"坚果*x", "卡组项无法识别：“坚果*x”"},
        {"*3", "卡组项无法识别"},
        {"向日葵*-1", "卡组项无法识别"},
        {"坚果,不是卡", "没有名为“不是卡”的卡牌"},
        {"普通僵尸*2000000000", "“普通僵尸*2000000000”超过每项 1000 张的上限"},
        {"普通僵尸*1001", "超过每项 1000 张的上限"},
        {"普通僵尸*1000,坚果*1000,向日葵*1000,路障僵尸*1000,普通僵尸*1000,坚果*1000,向日葵*1000,"
         "路障僵尸*1000,普通僵尸*1000,坚果*1000,向日葵*1",
         "卡组超过 10000 张的上限"},
    };
    for (const auto& [文字, 片段] : 表) {
        std::string 错误;
        // The result must be empty even when an earlier item was good, as 坚果 is in front of 不是卡.
        // The last row reaches 10000 with ten items of 1000 and is refused for the one card after
        // them.
        EXPECT_EQ(解析构筑(文字, 错误), 词表{}) << 文字;
        EXPECT_NE(错误.find(片段), std::string::npos) << 文字 << " → " << 错误;
    }
}

TEST(开战选项, LevelModeOrARunBattleAtARow) {
    载入几张卡();
    EXPECT_EQ(
        应用开战选项(
            {{"--deck", "坚果*3"}, {"--enemy-deck", "向日葵"}, {"--boss", "沉默乐团"}, {"--level", "104"}}),
        std::nullopt);
    EXPECT_EQ(背景::构筑, 词表(3, "坚果"));
    EXPECT_EQ(背景::敌方构筑, 词表{"向日葵"});
    EXPECT_EQ(背景::boss名, "沉默乐团");
    EXPECT_TRUE(背景::关卡模式);
    EXPECT_EQ(背景::进度, 104);
    EXPECT_EQ(背景::我方本体血量, 30) << "a run state without health starts at 30";

    载入几张卡();
    EXPECT_EQ(应用开战选项({{"--hp", "12"}}), std::nullopt);
    EXPECT_FALSE(背景::关卡模式);
    // Without --level and --row the battle is placed at row 5.
    EXPECT_EQ(背景::玩家位置.y, 5);
    EXPECT_EQ(背景::我方本体血量, 12);

    载入几张卡();
    // Set after 载入几张卡, which would clear it, and different from both 0 and 30, so keeping it
    // cannot be mistaken for the default.
    背景::我方本体血量 = 17;
    EXPECT_EQ(应用开战选项({{"--row", "9"}}), std::nullopt);
    EXPECT_FALSE(背景::关卡模式);
    EXPECT_EQ(背景::玩家位置.y, 9);
    EXPECT_EQ(背景::我方本体血量, 17) << "carried health is kept";
}

TEST(开战选项, ABadOptionChangesNothingAndSaysWhich) {
    const std::pair<std::map<std::string, std::string>, const char*> 表[] = {
        {{{"--enemy-deck", "向日葵"}}, "--enemy-deck 只用于关卡战斗，请同时给出 --level"},
        {{{"--deck", "坚果"}, {"--level", "abc"}}, "--level 不是整数：“abc”"},
        {{{"--row", "9x"}}, "--row 不是整数"},
        {{{"--hp", ""}}, "--hp 不是整数"},
        {{{"--deck", "坚果*3,豌豆"}, {"--level", "102"}}, "--deck：没有名为“豌豆”的卡牌"},
        {{{"--enemy-deck", "普通僵尸*2000000000"}, {"--level", "102"}},
         "--enemy-deck：“普通僵尸*2000000000”"},
        {{{"--deck", "坚果*x"}, {"--hp", "y"}}, "--deck："},
    };
    for (const auto& [选项, 片段] : 表) {
        载入几张卡();
        // A deck that no row asks for. Were an option applied before a later one is refused, this
        // deck would be replaced; the row with --deck 坚果*3,豌豆 also starts with a valid item.
        背景::构筑 = {"路障僵尸"};
        const auto 错误 = 应用开战选项(选项);
        // Must stop the test when there is no error, since the next line dereferences the
        // optional.
        ASSERT_TRUE(错误) << 片段;
        EXPECT_NE(错误->find(片段), std::string::npos) << *错误;
        EXPECT_EQ(背景::构筑, 词表{"路障僵尸"}) << 片段;
        // 0 is what the cleared background holds, so the default of 30 must not be filled in
        // either when the options are refused.
        EXPECT_EQ(背景::我方本体血量, 0) << 片段;
        EXPECT_TRUE(背景::关卡模式) << 片段 << ": left at its default";
    }
}

} // namespace
