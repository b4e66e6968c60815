// Releasing a hand card: the four checks in their order with their toasts, paying (including 灼热苦橙 and
// 蛋糕炸弹, and 0-cost cards), and what playing a unit or a spell leaves behind.
#include "tests/support/battle_fixture.h"

#include "battle/hero.h"
#include "engine/sprite.h"
#include "engine/text_label.h"

namespace {

class 出牌 : public 测试::战斗夹具 {
  protected:
    // Releases over the exact centre of the cell. Cells 15 to 19 form the support line, the one
    // row where a unit card may land; 12 lies on the front line, 2 and 7 on the computer's rows.
    void 拖到格子(牌克隆体& 牌, int 格子) { 拖出手牌(牌, 棋盘::格子中心(格子).xy()); }
};

TEST_F(出牌, AUnitReleasedOnAFreeSupportCellBecomesAUnitThere) {
    开战();
    牌克隆体& 牌 = 给手牌("路障僵尸");
    // Copied now because the card is gone once the play animation ends, so 牌 must not be read
    // after 等动画 below.
    const int 牌ID = 牌.ID;
    拖到格子(牌, 17);
    // The streamed front() is evaluated only when the check fails, and then the list holds at
    // least one toast.
    EXPECT_TRUE(提示().empty()) << 提示().front();
    // The battle starts with 10 and the card costs 2.
    EXPECT_EQ(牌本体::我方费用, 8);
    EXPECT_EQ(牌本体::手牌数, 0);
    EXPECT_EQ(牌本体::牌桌, std::vector<int>{17});
    ASSERT_TRUE(等动画());
    单位* u = 格上单位(17);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->名字, "路障僵尸");
    EXPECT_EQ(u->阵营, 1);
    EXPECT_EQ(u->ID, float(牌ID)) << "the unit keeps the card's id";
    EXPECT_EQ(u->攻击力, 2);
    EXPECT_EQ(u->血量, 4);
    EXPECT_TRUE(手牌().empty()) << "the played card is gone once its animation ends";
    EXPECT_EQ(牌本体::场上单位, std::vector<std::string>{"路障僵尸"});
}

// One release that must be refused. 回合阶段 1 is the player's turn and 2 the other side's; 提示 is the
// exact toast expected.
struct 检查例 {
    const char* 说明;
    int 回合阶段;
    int 我方费用;
    std::vector<std::pair<int, int>> 已有单位; // cell, side
    int 落点;
    const char* 提示;
};

TEST_F(出牌, ReleaseChecksRunInOrderAndEachFailureLeavesTheCardInTheHand) {
    // The rows overlap on purpose, so that only the order of the checks decides the toast. The
    // first breaks three at once: wrong turn, 0 of the 2 cost, and cell 17 taken. Its toast must
    // still be the one about the turn.
    const 检查例 例[] = {
        {"other side's turn beats everything", 2, 0, {{17, 1}}, 17, "现在不是你的回合！"},
        {"cost before the cell", 1, 1, {{17, 1}}, 17, "你没有足够的费用！"},
        {"own unit on the cell", 1, 10, {{17, 1}}, 17, "这个位置已经有单位了！"},
        {"enemy unit on the cell: occupied, not the support-line toast",
         1,
         10,
         {{2, 2}},
         2,
         "这个位置已经有单位了！"},
        {"free front-line cell", 1, 10, {}, 12, "单位只能放置在支援线！"},
        {"free enemy cell", 1, 10, {}, 7, "单位只能放置在支援线！"},
    };
    for (const auto& c : 例) {
        SCOPED_TRACE(c.说明);
        开战({.回合阶段 = c.回合阶段, .我方费用 = c.我方费用});
        for (auto [格, 方] : c.已有单位) {
            放置单位("普通僵尸", 格, 方);
        }
        // Taken after the units are placed, so the comparison below shows that the refused card
        // added no cell of its own.
        const auto 牌桌 = 牌本体::牌桌;
        // Counting from here ignores earlier toasts, and the exact +1 below also catches a release
        // that reports two failures.
        const auto 已有提示 = 提示().size();
        牌克隆体& 牌 = 给手牌("路障僵尸");
        拖到格子(牌, c.落点);
        ASSERT_EQ(提示().size(), 已有提示 + 1);
        EXPECT_EQ(提示().back(), c.提示);
        EXPECT_EQ(牌本体::我方费用, c.我方费用) << "nothing is spent";
        EXPECT_EQ(牌本体::牌桌, 牌桌);
        EXPECT_FALSE(牌.被点击);
        EXPECT_TRUE(牌.操作);
        EXPECT_EQ(牌本体::手牌数, 1);
        // Cards count from 1, so 0 means that none is selected.
        EXPECT_EQ(牌本体::选牌, 0);
        // With the pointer away from the bottom strip the hand sinks, and the card can come to
        // rest at its sunk height.
        移到({-8, 4});
        帧(60);
        EXPECT_NEAR(牌位置(牌).y, 牌克隆体::静止y(), 0.05) << "it glides back into the sunk fan";
    }
}

TEST_F(出牌, ASpellPlaysAboveTheHandAndReturnsSilentlyFromIt) {
    开战();
    牌克隆体& 牌 = 给手牌("众筹复生");
    移到(牌位置(牌));
    帧(40);
    // The position is read again because hovering has raised the card since the first reading.
    按下(牌位置(牌));
    // First up out of the hand, so that the card is really being held, then down below it. The
    // repeated moves let the card catch up with the pointer.
    for (eng::Vec2 点 : {eng::Vec2{0, 0.5f}, eng::Vec2{0, -5.5f}}) {
        for (int i = 0; i < 30; ++i) {
            移到(点);
        }
    }
    ASSERT_LE(牌位置(牌).y, -4) << "the card followed the pointer down";
    松开();
    EXPECT_TRUE(提示().empty());
    EXPECT_EQ(牌本体::我方费用, 10) << "released down in the hand: back without a word";
    EXPECT_TRUE(牌.操作);
    // The same card is played after its silent return, which shows that the return left it usable:
    // 10 - 2 = 8.
    拖出手牌(牌, {0, 1});
    EXPECT_EQ(牌本体::我方费用, 8);
    EXPECT_EQ(牌.阵营, 牌克隆体::离开);
    EXPECT_EQ(牌本体::手牌数, 0);
    ASSERT_TRUE(等动画());
    EXPECT_TRUE(世界().find_all<牌克隆体>().empty()) << "the spell flew off the screen";
}

// The card is picked up as soon as the pull leaves the hand's strip, whichever way it goes: a pull from
// either end of the hand straight at cell 17 leaves the card sideways inside the strip first.
TEST_F(出牌, ADiagonalPullFromTheHandPlaysTheCard) {
    // The leftmost and rightmost of four cards, which have the longest sideways way to cell 17.
    for (const size_t 序 : {0u, 3u}) {
        SCOPED_TRACE(序);
        开战();
        // Only the first card has a different name, so the name check at the end tells whether the
        // leftmost card was the one played.
        for (const char* 名 : {"路障僵尸", "普通僵尸", "普通僵尸", "普通僵尸"}) {
            给手牌(名);
        }
        帧(120);
        牌克隆体& 牌 = *手牌()[序];
        const std::string 名字 = 牌.名字;
        const eng::Vec2 起 = 露出处(牌);
        移到(起);
        帧(40);
        拖放({起, 棋盘::格子中心(17).xy()}, 30);
        ASSERT_TRUE(等动画());
        EXPECT_EQ(牌本体::牌桌, std::vector<int>{17});
        ASSERT_NE(格上单位(17), nullptr);
        EXPECT_EQ(格上单位(17)->名字, 名字);
        EXPECT_EQ(牌本体::手牌数, 3);
        // A sideways pull inside the strip can also scroll the hand; 0 shows that this one was not
        // taken as a scroll.
        EXPECT_EQ(牌克隆体::手牌滚动X, 0);
    }
}

// A spell needs no target cell, so pressing and releasing on the spot is enough to play it.
TEST_F(出牌, APlainClickOnARaisedSpellPlaysIt) {
    开战();
    牌克隆体& 牌 = 给手牌("众筹复生");
    抬起手牌(8);
    移到(牌位置(牌));
    帧(40);
    点击(牌位置(牌));
    帧(2);
    EXPECT_EQ(牌.阵营, 牌克隆体::离开);
    EXPECT_EQ(牌本体::我方费用, 8);
}

TEST_F(出牌, WithDoubleConfirmationTheFirstPressOnlyTicks) {
    开战();
    背景::二次确认 = true;
    牌克隆体& 牌 = 给手牌("众筹复生");
    牌克隆体& 另一张 = 给手牌("三倍体");
    抬起手牌(8);
    移到(牌位置(另一张));
    帧(40);
    // A tick confirms its own card only. This click on 三倍体 must not count as the first press for
    // 众筹复生, which needs two of its own.
    点击(牌位置(另一张));
    EXPECT_TRUE(另一张.打勾->enabled);
    移到(牌位置(牌));
    帧(40);
    点击(牌位置(牌));
    帧(2);
    EXPECT_TRUE(牌.打勾->enabled) << "ticking one card";
    EXPECT_FALSE(另一张.打勾->enabled) << "un-ticks the others";
    EXPECT_EQ(牌.阵营, 牌克隆体::手牌);
    点击(牌位置(牌));
    帧(2);
    EXPECT_EQ(牌.阵营, 牌克隆体::离开) << "the second press plays it";
}

// One payment: the first fields set up the battle, and those from 打出 on are what must hold after
// the release. 永久效果 may hold the same entry twice, and 剩余效果 is compared in order.
struct 支付例 {
    const char* 说明;
    const char* 牌名;
    int 我方费用;
    std::vector<std::string> 永久效果;
    bool 打出;
    int 剩余费用, 我方血量, 敌方血量;
    std::vector<std::string> 剩余效果;
};

TEST_F(出牌, PayingFromCostTheEnemyHeroOrThePlayersHealth) {
    // 铁桶僵尸 costs 3 and 众筹复生 2. An entry takes over the whole cost, not just the missing part: with
    // 2 in hand, 灼热苦橙 takes 3 from the enemy hero (30 to 27) and the 2 stay unspent. 咖啡豆 costs -1,
    // so 0 becomes 1.
    const 支付例 例[] = {
        {"plain cost", "铁桶僵尸", 3, {}, true, 0, 30, 30, {}},
        {"灼热苦橙 pays a unit from the enemy hero", "铁桶僵尸", 2, {"灼热苦橙"}, true, 2, 30, 27, {}},
        {"one entry is used per card",
         "铁桶僵尸",
         2,
         {"灼热苦橙", "灼热苦橙"},
         true,
         2,
         30,
         27,
         {"灼热苦橙"}},
        {"灼热苦橙 before 蛋糕炸弹 for a spell",
         "众筹复生",
         0,
         {"蛋糕炸弹", "灼热苦橙"},
         true,
         0,
         30,
         28,
         {"蛋糕炸弹"}},
        {"蛋糕炸弹 pays a spell from the player", "众筹复生", 0, {"蛋糕炸弹"}, true, 0, 28, 30, {}},
        {"蛋糕炸弹 does not help a unit", "铁桶僵尸", 2, {"蛋糕炸弹"}, false, 2, 30, 30, {"蛋糕炸弹"}},
        {"a 0-cost card pays nothing and keeps the entries (蛋糕炸弹 then adds its own)",
         "蛋糕炸弹",
         0,
         {"灼热苦橙", "蛋糕炸弹"},
         true,
         0,
         30,
         30,
         {"灼热苦橙", "蛋糕炸弹", "蛋糕炸弹"}},
        {"a negative cost gives cost back", "咖啡豆", 0, {}, true, 1, 30, 30, {}},
    };
    for (const auto& c : 例) {
        SCOPED_TRACE(c.说明);
        // Every row needs a new battle, as the health expected starts from 30 again after rows
        // that lowered it.
        开战({.我方费用 = c.我方费用});
        牌本体::永久效果 = c.永久效果;
        牌克隆体& 牌 = 给手牌(c.牌名);
        // A spell is let go above the hand, while a unit needs a free support cell or the
        // placement check would refuse it.
        拖出手牌(牌, 牌.是法术() ? eng::Vec2{0, 1} : 棋盘::格子中心(18).xy());
        // 操作 stays true on a card that is still in the hand and turns false once it is played.
        EXPECT_EQ(牌.操作, !c.打出);
        EXPECT_EQ(牌本体::我方费用, c.剩余费用);
        // The player's health is kept in 背景, the enemy's in 牌本体.
        EXPECT_EQ(背景::我方本体血量, c.我方血量);
        EXPECT_EQ(牌本体::敌方本体血量, c.敌方血量);
        EXPECT_EQ(牌本体::永久效果, c.剩余效果);
    }
}

TEST_F(出牌, HeroesShowTheHealthThatPayingTook) {
    // With nothing to spend, the full cost of 3 falls on the enemy hero, so its label must read 27
    // while the player's stays at 30.
    开战({.我方费用 = 0});
    牌本体::永久效果 = {"灼热苦橙"};
    牌克隆体& 牌 = 给手牌("铁桶僵尸");
    拖到格子(牌, 18);
    for (本体* 英雄 : 世界().find_all<本体>()) {
        EXPECT_EQ(英雄->血量文字->text, 英雄->玩家本体 ? "30" : "27");
    }
}

TEST_F(出牌, TheHandClosesTheGapLeftByAPlayedCard) {
    开战();
    给手牌("普通僵尸");
    牌克隆体& 中间 = 给手牌("路障僵尸");
    牌克隆体& 右边 = 给手牌("向日葵");
    拖到格子(中间, 16);
    EXPECT_EQ(牌本体::手牌数, 2);
    // Renumbered from 3 to 2 on release, without waiting for the played card's animation.
    EXPECT_EQ(右边.我是第几张牌, 2);
    EXPECT_EQ(手牌().front()->我是第几张牌, 1);
}

} // namespace
