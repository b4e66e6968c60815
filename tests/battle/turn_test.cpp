// The bell's turn rhythm: the first turn, ending a turn, the computer's turn, costs per turn, the extra
// turn and the battle-long entries read at turn boundaries.
#include "tests/support/battle_fixture.h"

#include "battle/bell.h"
#include "battle/cost_display.h"
#include "core/text_tools.h"
#include "hand/card_pick.h"

#include <algorithm>

namespace {

// Drives battles through the bell and reads the static battle state after each step. Most tests
// let 铃铛开战 run the set-up to phase 1, then end the turn or call the turn start directly; the cost
// tests skip the bell and set turn, entries and mode by hand. Phase 1 is the player's turn and
// phase 2 follows once it is ended. Animations must have finished before positions and hand sizes
// are compared.
class 回合流程 : public 测试::战斗夹具 {
  protected:
    // A battle that the bell itself has set up, at the start of the player's first turn.
    铃铛& 铃铛开战(std::vector<std::string> 卡组 = std::vector<std::string>(10, "普通僵尸")) {
        开战({.卡组 = std::move(卡组), .铃铛 = true});
        // EXPECT is used because this function returns a reference, which rules out ASSERT.
        EXPECT_TRUE(等到([] { return 牌本体::回合阶段 == 1; }, 1200));
        EXPECT_TRUE(等动画(1200));
        auto 铃 = 世界().find_all<铃铛>();
        EXPECT_EQ(铃.size(), 1u);
        return *铃.front();
    }
    bool 等到我方回合(int 回合) {
        // Both parts are needed: the turn number alone does not show that the player may act, and
        // phase 1 alone also holds before the turn is ended.
        return 等到([=] { return 牌本体::回合数 == 回合 && 牌本体::回合阶段 == 1; }, 3000) && 等动画(1200);
    }
};

TEST_F(回合流程, TheFirstTurnHasFiveCardsCostOneAndNoRefill) {
    铃铛开战();
    EXPECT_EQ(牌本体::回合数, 1);
    EXPECT_EQ(牌本体::我方费用, 1);
    EXPECT_EQ(手牌().size(), 5u);
    // Ten cards in the deck less the five dealt to the opening hand.
    EXPECT_EQ(背景::玩家卡组.size(), 5u);
}

TEST_F(回合流程, TheBellSlidesInFromTheLeftBeforeTheFirstTurn) {
    开战({.卡组 = std::vector<std::string>(10, "普通僵尸"), .铃铛 = true});
    const auto 铃 = 世界().find_all<铃铛>();
    ASSERT_EQ(铃.size(), 1u);
    const auto x = [&] { return 铃.front()->object().transform.local_position.x; };
    int 途中帧 = 0;
    // Starts from -12, so even the first position must lie to the right of it. The loop ends only
    // on exactly -7.5, so the slide has to land on that value without rounding error; 600 frames
    // is the limit if it never does.
    for (float 上次 = -12; x() != -7.5f && 途中帧 < 600; ++途中帧) {
        ASSERT_GT(x(), 上次) << "frame " << 途中帧;
        ASSERT_LT(x(), -7.5f);
        EXPECT_NE(牌本体::回合阶段, 1) << "the first turn waits for the bell";
        上次 = x();
        帧();
    }
    EXPECT_EQ(x(), -7.5f);
    EXPECT_GT(途中帧, 100) << "about two seconds of slide, not a snap";
    EXPECT_LT(途中帧, 130);
}

TEST_F(回合流程, EndingTheTurnRunsTheComputerAndRefillsAndDraws) {
    铃铛& 铃 = 铃铛开战();
    单位& 敌 = 放置单位("普通僵尸", 3, 2);
    ASSERT_TRUE(等动画());
    铃.结束回合();
    // The phase changes within the call itself, which is what lets the second press below be
    // ignored.
    EXPECT_EQ(牌本体::回合阶段, 2);
    铃.结束回合();
    ASSERT_TRUE(等到我方回合(2));
    // A step forward is one row of five cells: 3 + 5 = 8.
    EXPECT_EQ(敌.位置, 8) << "the computer's unit walked";
    EXPECT_EQ(牌本体::我方费用, 2);
    EXPECT_EQ(手牌().size(), 6u) << "one draw, and the second press during the computer's turn did nothing";
}

TEST_F(回合流程, ClickingTheBellEndsTheTurnOnlyInPhaseOne) {
    铃铛& 铃 = 铃铛开战();
    牌本体::回合阶段 = 2;
    点击(铃.object().transform.local_position.xy());
    // Leaves time for a wrongly accepted click to show up as a later turn number.
    帧(30);
    EXPECT_EQ(牌本体::回合数, 1);
    牌本体::回合阶段 = 1;
    点击(铃.object().transform.local_position.xy());
    EXPECT_EQ(牌本体::回合阶段, 2);
}

TEST_F(回合流程, TCompanyGivesAnExtraTurnWithoutTheComputer) {
    铃铛& 铃 = 铃铛开战();
    单位& 敌 = 放置单位("普通僵尸", 3, 2);
    ASSERT_TRUE(等动画());
    // The entry is used up by the extra turn. The enemy stays on cell 3 because the computer never
    // acts, while the refill to 2 and the draw from 5 to 6 cards still happen.
    牌本体::永久效果 = {"T公司"};
    铃.结束回合();
    ASSERT_TRUE(等到我方回合(2));
    EXPECT_EQ(敌.位置, 3);
    EXPECT_EQ(牌本体::我方费用, 2);
    EXPECT_TRUE(牌本体::永久效果.empty());
    EXPECT_EQ(手牌().size(), 6u);
}

TEST_F(回合流程, PlayerCostByTurnBeansAndSunlight) {
    开战();
    struct 例 {
        int 回合;
        std::vector<std::string> 效果;
        int 期望;
    };
    // The cost follows the turn number up to 12, and each 促销豆 adds 2 on top of that cap: 2 + 2 × 2
    // = 6 on turn 2, and 12 + 2 = 14 on turn 12.
    const 例 表[] = {{2, {}, 2},          {3, {}, 3},   {11, {}, 11},
                     {12, {}, 12},        {20, {}, 12}, {2, {"促销豆", "促销豆"}, 6},
                     {12, {"促销豆"}, 14}};
    for (const 例& e : 表) {
        牌本体::回合数 = e.回合;
        牌本体::永久效果 = e.效果;
        EXPECT_EQ(我方回合费用(世界()), e.期望) << "turn " << e.回合;
    }
    牌本体::永久效果.clear();
    // 光能3 on side 1 raises turn 4 from 4 to 7; the 向日葵 on side 2 must not count.
    放置单位("三胞向日葵", 17, 1);
    放置单位("向日葵", 2, 2);
    牌本体::回合数 = 4;
    EXPECT_EQ(我方回合费用(世界()), 7) << "three 光能 of the player's side only";
}

TEST_F(回合流程, BeansAndCakeBombsAreSpentAtTheTurnStart) {
    铃铛& 铃 = 铃铛开战();
    牌本体::永久效果 = {"促销豆", "蛋糕炸弹", "促销豆", "疾毒薄荷"};
    // Each direct call advances the turn by itself. The first reaches turn 2 and spends both beans
    // at once, 2 + 4 = 6; the second reaches turn 3 with none left and gives plain 3.
    铃.我方回合开始();
    EXPECT_EQ(牌本体::我方费用, 2 + 4);
    EXPECT_EQ(牌本体::永久效果, std::vector<std::string>{"疾毒薄荷"});
    铃.我方回合开始();
    EXPECT_EQ(牌本体::我方费用, 3);
}

TEST_F(回合流程, TheTurnStartDrawFollowsTheBattleLongEntries) {
    struct 例 {
        std::vector<std::string> 效果;
        bool 清空牌库;
        size_t 抽到;   // cards that join the hand at once
        size_t 牌库少; // cards the pile loses
        bool 发现;     // a discover among pile cards opens instead
    };
    // With 虫洞守门员 the pile loses its card at once but the hand does not grow, because the card now
    // waits in the discover. Adding 最后一波！ stops both the draw and the discover.
    const 例 表[] = {
        {{}, false, 1, 1, false},
        {{"虫洞守门员"}, false, 0, 1, true},
        {{"虫洞守门员"}, true, 0, 0, false},
        {{"虫洞守门员", "最后一波！"}, false, 0, 0, false},
    };
    for (const 例& e : 表) {
        SCOPED_TRACE("[" + 连接(e.效果, ",") + "]" + (e.清空牌库 ? " on an empty pile" : ""));
        铃铛& 铃 = 铃铛开战({"普通僵尸", "路障僵尸", "铁桶僵尸", "豌豆射手", "向日葵", "坚果", "再生",
                             "双重射手", "太空牛仔", "橄榄球僵尸"});
        if (e.清空牌库) {
            // The pile is kept as parallel lists of names, costs, attacks and healths, so they
            // have to be emptied together to keep their indexes matched.
            背景::玩家卡组.clear(), 背景::玩家卡组费.clear(), 背景::玩家卡组攻.clear(),
                背景::玩家卡组血.clear();
        }
        // Copied before the turn starts, since by the time the offers are checked the pile has
        // already lost a card.
        const auto 牌库 = 背景::玩家卡组;
        const size_t 手牌数 = 手牌().size();
        牌本体::永久效果 = e.效果;
        铃.我方回合开始();
        帧();
        EXPECT_EQ(手牌().size(), 手牌数 + e.抽到);
        EXPECT_EQ(背景::玩家卡组.size(), 牌库.size() - e.牌库少);
        EXPECT_EQ(牌本体::永久效果, e.效果) << "the entries last the whole battle";
        const auto 遮罩 = 世界().find_all<卡组选卡>();
        ASSERT_EQ(遮罩.size(), e.发现 ? 1u : 0u);
        if (e.发现) {
            EXPECT_EQ(遮罩.front()->类别, 卡组选卡::发现);
            ASSERT_EQ(遮罩.front()->发现物.size(), 3u);
            for (const auto& 名 : 遮罩.front()->发现物) {
                EXPECT_TRUE(std::ranges::find(牌库, 名) != 牌库.end()) << 名 << " is no pile card";
            }
        }
        if (e.清空牌库) {
            EXPECT_EQ(提示().back(), "你已无牌可抽！") << "an empty pile falls back to the plain draw";
        }
    }
}

TEST_F(回合流程, ComputerCostByModeAndRow) {
    开战();
    struct 例 {
        bool 关卡模式;
        int 进度;
        float 行;
        int 回合;
        int 期望;
    };
    // Level 111 pays 6 on turn 3 where level 101 pays 4. Outside level mode the map row counts:
    // row 16 already pays 6 on turn 2. Long battles stop at 12 in both modes.
    const 例 表[] = {
        {true, 101, 0, 1, 2},   {true, 101, 0, 3, 4}, {true, 101, 0, 5, 8}, {true, 111, 0, 3, 6},
        {true, 101, 0, 20, 12}, {false, 0, 5, 1, 2},  {false, 0, 5, 3, 6},  {false, 0, 15, 1, 2},
        {false, 0, 16, 2, 6},   {false, 0, 5, 9, 12},
    };
    for (const 例& e : 表) {
        背景::关卡模式 = e.关卡模式;
        背景::进度 = e.进度;
        背景::玩家位置.y = e.行;
        牌本体::回合数 = e.回合;
        EXPECT_EQ(电脑回合费用(世界()), e.期望)
            << e.关卡模式 << " " << e.进度 << " " << e.行 << " " << e.回合;
    }
    // Builds on the state left by the last row of the table, which pays 12 on turn 9; the unit
    // adds 2.
    放置单位("双胞向日葵", 2, 2);
    EXPECT_EQ(电脑回合费用(世界()), 14) << "光能 of the computer's side above the cap";
}

TEST_F(回合流程, ARunBattleDeploysTheComputerFromOneOfItsDecks) {
    bool 出过兵 = false;
    // One seed may leave the board empty, and then the check on the cells below proves nothing.
    // Seeds are tried until a unit has been placed.
    for (uint64_t 种子 = 1; 种子 <= 6 && !出过兵; ++种子) {
        开战({.卡组 = std::vector<std::string>(10, "普通僵尸"),
              .关卡模式 = false,
              .地图行 = 5,
              .铃铛 = true,
              .种子 = 种子});
        ASSERT_TRUE(等到([] { return 牌本体::回合阶段 == 1; }, 1200));
        EXPECT_FALSE(牌本体::敌方卡组.empty());
        for (int 格 : 牌本体::牌桌) {
            // Cells are numbered five to a row, so row 0 is cells 0 to 4.
            EXPECT_LT(格, 5) << "the computer places on row 0";
        }
        出过兵 = !牌本体::牌桌.empty();
    }
    EXPECT_TRUE(出过兵);
}

TEST_F(回合流程, TheTutorialDealsFortyBasicZombiesAgainstAOneHealthHero) {
    开战({.卡组 = {"坚果"}, .我方本体血量 = 4, .boss名 = "新手教程", .铃铛 = true});
    ASSERT_TRUE(等到([] { return 牌本体::回合阶段 == 1; }, 1200));
    // The one-card deck passed in is replaced by forty zombies, of which five are already in hand.
    // The 4 health is likewise replaced by 30.
    EXPECT_EQ(背景::玩家卡组, std::vector<std::string>(35, "普通僵尸"));
    EXPECT_EQ(牌本体::敌方本体血量, 1);
    EXPECT_EQ(背景::我方本体血量, 30);
    EXPECT_TRUE(牌本体::敌方卡组.empty());
}

TEST_F(回合流程, TheCostDisplayShowsTheCostOrTwentyFiveTimesIt) {
    开战();
    帧();
    auto 显示 = 世界().find_all<费用显示>();
    ASSERT_EQ(显示.size(), 1u);
    EXPECT_EQ(显示[0]->文字->text, "0");
    牌本体::我方费用 = 12;
    // Writing the cost does not touch the label; the message does.
    发送(消息::费用变化);
    EXPECT_EQ(显示[0]->文字->text, "12");
    背景::费用25倍 = true;
    发送(消息::费用变化);
    EXPECT_EQ(显示[0]->文字->text, "300");
    // 100000000 × 25 is above 2147483647, the largest 32-bit int, so the product has to be
    // computed in 64 bits.
    EXPECT_EQ(费用显示::显示值(100000000), 2500000000LL) << "no overflow";
}

} // namespace
