// The hand fan: spacing, angles and scroll limit by hand size, cards settling on their targets, the hover
// raise, digit keys, and the wheel and drag scroll with their limit.
#include "tests/support/battle_fixture.h"

#include "battle/board.h"
#include "engine/collider.h"
#include "hand/hand_layout.h"

#include <cmath>

namespace {

struct 扇形例 {
    int 张数;
    float 间距, 滚动上限;
    std::vector<float> 角度; // of the first, second and last card
};

TEST(手牌布局, SpacingAnglesAndScrollLimitBySize) {
    const 扇形例 例[] = {
        {3, 14.f / 3, 0, {20, 0, -20}},
        {8, 1.75f, 0, {26.25f, 18.75f, -26.25f}},
        {20, 1.5f, 8, {28.5f, 25.5f, -28.5f}},
    };
    for (const auto& c : 例) {
        SCOPED_TRACE(c.张数);
        EXPECT_FLOAT_EQ(手牌布局::间距(c.张数), c.间距);
        EXPECT_FLOAT_EQ(手牌布局::滚动上限(c.张数), c.滚动上限);
        EXPECT_FLOAT_EQ(手牌布局::扇形角(1, c.张数), c.角度[0]);
        EXPECT_FLOAT_EQ(手牌布局::扇形角(2, c.张数), c.角度[1]);
        EXPECT_FLOAT_EQ(手牌布局::扇形角(c.张数, c.张数), c.角度[2]);
        // The fan is centred: the first and last cards stand symmetric about the scroll offset.
        EXPECT_NEAR(手牌布局::目标x(1, c.张数, 0.5f) - 0.5f, -(手牌布局::目标x(c.张数, c.张数, 0.5f) - 0.5f),
                    1e-4);
    }
    EXPECT_FLOAT_EQ(手牌布局::间距(0), 14) << "an empty hand counts as one card";
}

class 手牌扇形 : public 测试::战斗夹具 {
  protected:
    void 给(int n) {
        for (int i = 0; i < n; ++i) {
            新手牌(世界(), "普通僵尸");
        }
        帧();
    }
};

// At rest over the board the fan lies sunk and barely opened; with the pointer in the bottom strip it stands
// at its full height and angle.
TEST_F(手牌扇形, CardsSettleOnTheirPlacesInTheFan) {
    开战();
    给(3);
    const struct {
        const char* 说明;
        eng::Vec2 指针;
        float 下沉, 张开;
    } 例[] = {
        {"pointer over the board", {-8, 4}, 手牌布局::沉下深度, 手牌布局::沉下扇形比例},
        {"pointer in the hand's strip", {-8, -4.6f}, 0, 1},
        {"pointer back just under the raised strip's top: still up", {-8, -2.8f}, 0, 1},
        {"pointer above the raised strip", {-8, -2.2f}, 手牌布局::沉下深度, 手牌布局::沉下扇形比例},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(e.说明);
        移到(e.指针);
        帧(120);
        const auto 手 = 手牌();
        ASSERT_EQ(手.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const auto& t = 手[i]->object().transform;
            EXPECT_NEAR(t.local_position.x, 手牌布局::目标x(int(i) + 1, 3, 0), 0.01);
            EXPECT_NEAR(t.local_position.y, 牌本体::坐标 - 4 - e.下沉, 0.05);
            EXPECT_EQ(t.local_position.z, -float(i + 1));
            EXPECT_NEAR(t.local_euler.z, (20 - 20 * float(i)) * e.张开, 0.01);
        }
        EXPECT_LT(手[0]->SR->order_in_layer, 手[2]->SR->order_in_layer) << "cards further right lie on top";
    }
}

// The hand stays down through the other side's turn and while the board plays an order, even with the
// pointer in its strip; it comes up for a card held by its digit key and for a choice among hand cards.
TEST_F(手牌扇形, TheHandRisesOnlyWhenThePlayerCanUseIt) {
    const eng::Vec2 带中{8, 手牌布局::带顶 - 0.6f}, 棋盘上{0, 2};
    const struct {
        const char* 说明;
        eng::Vec2 指针;
        int 回合阶段 = 1;
        bool 下令 = false, 选择 = false, 数字键 = false;
        bool 沉下;
    } 例[] = {
        {.说明 = "the player's turn, the pointer in the strip", .指针 = 带中, .沉下 = false},
        {.说明 = "the player's turn, the pointer over the board", .指针 = 棋盘上, .沉下 = true},
        {.说明 = "the other side's turn", .指针 = 带中, .回合阶段 = 2, .沉下 = true},
        {.说明 = "the board plays an order", .指针 = 带中, .下令 = true, .沉下 = true},
        {.说明 = "a choice among hand cards", .指针 = 棋盘上, .选择 = true, .沉下 = false},
        {.说明 = "a card held by its digit key", .指针 = 棋盘上, .数字键 = true, .沉下 = false},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(e.说明);
        开战({.回合阶段 = e.回合阶段});
        给(3);
        if (e.下令) {
            单位& u = 放置单位("普通僵尸", 12);
            u.存活回合数 = 1;
            ASSERT_TRUE(等动画());
            u.执行命令(7);
        }
        if (e.选择) {
            牌本体::选择手牌要求 = "向日葵歌手";
        }
        移到(e.指针);
        if (e.数字键) {
            按键(eng::Key::Num1);
        }
        帧(40);
        EXPECT_EQ(牌本体::手牌沉下, e.沉下);
        const float 下沉 = e.沉下 ? 手牌布局::沉下深度 : 0;
        EXPECT_NEAR(牌位置(*手牌()[2]).y, 牌本体::坐标 - 4 - 下沉, 0.05);
    }
}

TEST_F(手牌扇形, TheCardUnderThePointerRisesAndMarksItself) {
    开战();
    给(3);
    帧(120);
    牌克隆体* 中 = 手牌()[1];
    抬起手牌(牌位置(*中).x);
    移到(牌位置(*中));
    帧(60);
    EXPECT_EQ(牌本体::选牌, 2);
    EXPECT_NEAR(牌位置(*中).y, 牌本体::坐标 - 2.5f, 0.05);
    EXPECT_NEAR(牌位置(*手牌()[0]).y, 牌本体::坐标 - 4, 0.05);
}

// Put away, the hand leaves the front row to the units. A pointer that comes to the front cell above the
// fan's middle while the hand is still sinking must not raise a card back up there: the press that follows
// belongs to the unit on that cell, whatever the phase of the hand's bob.
TEST_F(手牌扇形, APutAwayHandDoesNotRiseBackUnderThePointer) {
    开战();
    给(5);
    int 被盖 = 0;
    for (int 次 = 0; 次 < 12; ++次) {
        牌本体::收起手牌 = false;
        移到({-8, 4});
        帧(60 + 17 * 次);
        牌本体::收起手牌 = true;
        帧(10);
        移到(棋盘::格子中心(17).xy());
        帧(5);
        const eng::BoxCollider* 顶 = 世界().collider_at(世界().pointer_world());
        被盖 += 顶 && 顶->object().get<牌克隆体>() ? 1 : 0;
    }
    EXPECT_EQ(被盖, 0) << "of 12 presses, a hand card took these";
}

TEST_F(手牌扇形, ADigitKeyPicksUpThatCardAndTheSameKeyDropsIt) {
    开战();
    给(3);
    牌克隆体* 第二 = 手牌()[1];
    按键(eng::Key::Num2);
    EXPECT_TRUE(第二->被点击);
    EXPECT_FALSE(手牌()[0]->被点击);
    移到({-2, 1});
    帧(30);
    EXPECT_NEAR(牌位置(*第二).x, -2, 0.05) << "the held card follows the pointer";
    按键(eng::Key::Num2);
    EXPECT_FALSE(第二->被点击);
    EXPECT_TRUE(第二->操作) << "dropped, not played";
}

TEST_F(手牌扇形, ADigitKeyCardIsPlayedByAClickWhereItIsHeld) {
    开战();
    给(2);
    按键(eng::Key::Num1);
    移到(棋盘::格子中心(15).xy());
    帧(30);
    点击(棋盘::格子中心(15).xy());
    EXPECT_EQ(牌本体::手牌数, 1);
    EXPECT_EQ(牌本体::牌桌, std::vector<int>{15});
}

TEST_F(手牌扇形, TheWheelScrollsALongHandWithinItsLimit) {
    开战();
    给(20);
    移到({0, 2});
    滚轮(3);
    EXPECT_EQ(牌克隆体::手牌滚动X, 0) << "only with the pointer over the hand";
    移到({0, -3});
    滚轮(0.4f);
    EXPECT_FLOAT_EQ(牌克隆体::手牌滚动X, 4);
    滚轮(3);
    EXPECT_FLOAT_EQ(牌克隆体::手牌滚动X, 8);
    滚轮(-30);
    EXPECT_FLOAT_EQ(牌克隆体::手牌滚动X, -8);
}

TEST_F(手牌扇形, ASidewaysPullInsideTheHandScrollsItInsteadOfPickingACardUp) {
    开战();
    给(20);
    帧(120);
    const eng::Vec2 起 = 露出处(*手牌()[9]);
    移到(起);
    帧(40);
    拖放({起, {起.x + 3, 起.y}, {起.x + 6, 起.y}});
    // The pull counts from where the pointer left the pressed card.
    EXPECT_GT(牌克隆体::手牌滚动X, 3);
    EXPECT_LT(牌克隆体::手牌滚动X, 6);
    for (auto* c : 手牌()) {
        EXPECT_FALSE(c->被点击);
    }
    拖放({{0, -4.5f}, {15, -4.5f}});
    EXPECT_FLOAT_EQ(牌克隆体::手牌滚动X, 8) << "clamped to the limit";
}

} // namespace
