// A board a new player can read: whose unit is whose, whose turn it is, numbers that travel with their
// token, a card-pick overlay that says what it asks and names its options, and a toast for a press that
// could not reach a unit still entering.
#include "tests/support/battle_fixture.h"

#include "battle/bell.h"
#include "core/picture_names.h"
#include "frontend/turn_banner.h"
#include "hand/card_pick.h"

#include <cmath>

namespace {

// Plays short battles on the shared battle fixture and then looks at what the renderers and labels
// show, not only at the rules' state. The three finders reach the parts under test through the
// world, and give null when they are absent, so tests assert on them before use. A typical test
// starts the battle, places units or draws cards, waits for the animations and steps at least one
// frame so the visuals can follow the state.
class 看得懂的棋盘 : public 测试::战斗夹具 {
  protected:
    static eng::SpriteRenderer* 纸(单位& u) {
        eng::GameObject* o = u.object().find_child("纸");
        return o ? o->get<eng::SpriteRenderer>() : nullptr;
    }
    铃铛* 找铃铛() {
        const auto 全 = 世界().find_all<铃铛>();
        return 全.empty() ? nullptr : 全.front();
    }
    回合横幅* 横幅() {
        const auto 全 = 世界().find_all<回合横幅>();
        return 全.empty() ? nullptr : 全.front();
    }
};

TEST_F(看得懂的棋盘, AnOpponentsTokenLiesOnItsOwnSheetAndFacesThePlayer) {
    开战();
    // The last argument is the side: 2 is the opponent and 1 the player.
    单位& 敌 = 放置单位("普通僵尸", 2, 2);
    单位& 我 = 放置单位("普通僵尸", 17, 1);
    ASSERT_TRUE(等动画());
    帧();
    ASSERT_NE(纸(敌), nullptr);
    EXPECT_TRUE(纸(敌)->enabled);
    EXPECT_EQ(纸(敌)->picture_name(), 图名::敌方单位纸);
    // Flipping both axes amounts to half a turn, whereas a single flip would give a mirror image.
    EXPECT_TRUE(敌.SR->flip_x && 敌.SR->flip_y) << "turned about, not mirrored";
    EXPECT_FALSE(纸(我)->enabled) << "the player's keep their pool colours";
    EXPECT_FALSE(我.SR->flip_x || 我.SR->flip_y);
    // Written straight to the token's renderer; the sheet has to pick up both values within the
    // one frame that follows.
    敌.SR->color = {0.7f, 0.7f, 0.7f, 1};
    敌.SR->order_in_layer = 10;
    帧();
    EXPECT_EQ(纸(敌)->color.r, 0.7f) << "greyed with its token";
    EXPECT_EQ(纸(敌)->order_in_layer, 10) << "and sorted with it";
    // A dying unit no longer has the opponent's side, so the sheet must not be switched off merely
    // because the side changed.
    敌.阵营 = 单位::死亡阵营;
    帧();
    EXPECT_TRUE(纸(敌)->enabled) << "it dies on the sheet it stood on";
}

TEST_F(看得懂的棋盘, AnEnteringTokenHidesItsSheetUntilItShows) {
    开战();
    单位& 敌 = 放置单位("普通僵尸", 2, 2);
    EXPECT_FALSE(纸(敌)->enabled) << "edge-on and hidden while it waits to flip in";
    ASSERT_TRUE(等动画());
    帧();
    EXPECT_TRUE(纸(敌)->enabled);
}

// Offsets of the labels from the token, measured in the world, stay the same while the token moves and
// lunges: the numbers never stay behind.
TEST_F(看得懂的棋盘, NumbersTravelWithTheirTokenThroughMovesAndAttacks) {
    开战();
    单位& u = 放置单位("普通僵尸", 17);
    u.存活回合数 = 1;
    放置单位("铁桶僵尸", 7, 2);
    ASSERT_TRUE(等动画());
    const auto 偏移 = [&u](eng::TextLabel* 标签) {
        return 标签->object().transform.position() - u.object().transform.position();
    };
    // Taken once the unit has settled, so these are the resting offsets that each later frame is
    // held against.
    const eng::Vec3 攻0 = 偏移(u.攻击力文字), 血0 = 偏移(u.血量文字);
    const auto 查 = [&] {
        for (int i = 0; i < 120; ++i) {
            帧();
            const eng::Vec3 a = 偏移(u.攻击力文字), b = 偏移(u.血量文字);
            ASSERT_NEAR(a.x, 攻0.x, 0.02f) << "frame " << i;
            ASSERT_NEAR(a.y, 攻0.y, 0.02f) << "frame " << i;
            ASSERT_NEAR(b.x, 血0.x, 0.02f) << "frame " << i;
        }
    };
    // An order that is accepted returns no value. Cell 12 is free, so this is a move; cell 7 holds
    // the opponent's unit, so the second order is an attack.
    ASSERT_EQ(u.执行命令(12), std::nullopt);
    查();
    ASSERT_EQ(u.执行命令(7), std::nullopt);
    查();
    // Guards against a hollow pass: labels on a token that never lunged would keep their offsets
    // too. The first 7 is a cell and the second an amount of 血量.
    EXPECT_LT(格上单位(7)->血量, 7) << "the attack did happen";
}

TEST_F(看得懂的棋盘, TheBellLooksPressableOnlyInThePlayersTurn) {
    开战({.铃铛 = true});
    ASSERT_TRUE(等到([] { return 牌本体::回合阶段 == 1; }, 900));
    铃铛* 铃 = 找铃铛();
    ASSERT_NE(铃, nullptr);
    auto* 图 = 铃->object().get<eng::SpriteRenderer>();
    帧(30);
    EXPECT_EQ(图->picture_name(), 图名::铃铛);
    float 摆 = 0;
    for (int i = 0; i < 90; ++i) {
        帧();
        // The largest angle over 90 frames is kept, because a swinging bell passes through 0 and a
        // single reading could hit that moment.
        摆 = std::max(摆, std::abs(铃->object().transform.local_euler.z));
    }
    EXPECT_GT(摆, 1) << "it sways a little while it can be pressed";
    铃->结束回合();
    帧(2);
    EXPECT_EQ(图->picture_name(), 图名::静铃铛);
    EXPECT_EQ(铃->object().transform.local_euler.z, 0) << "and stands still in the other turn";
    // The other side has to finish its turn first, so this wait is longer than the one at the
    // start.
    ASSERT_TRUE(等到([] { return 牌本体::回合阶段 == 1; }, 1800));
    帧();
    EXPECT_EQ(图->picture_name(), 图名::铃铛);
}

TEST_F(看得懂的棋盘, ABannerSaysWhoseTurnBeginsAndGoesAfterASecond) {
    // Starts in phase 2, so that setting phase 1 further down is a real change and the first
    // banner is due to it.
    开战({.回合阶段 = 2});
    回合横幅* 幅 = 横幅();
    ASSERT_NE(幅, nullptr);
    帧(5);
    EXPECT_EQ(幅->文字->color.a, 0) << "no banner while nothing begins";
    // Reads the banner 20 frames after a change and again 60 frames later, so it must be fully
    // shown at 20 and gone by 80.
    const auto 看 = [&](const char* 文本) {
        帧(20);
        EXPECT_EQ(幅->文字->text, 文本);
        EXPECT_EQ(幅->文字->color.a, 1);
        EXPECT_TRUE(幅->纸条->enabled);
        帧(60);
        EXPECT_EQ(幅->文字->color.a, 0) << "gone after a second";
        EXPECT_FALSE(幅->纸条->enabled);
    };
    牌本体::回合阶段 = 1;
    看(回合横幅::我方文字);
    牌本体::回合阶段 = 2;
    看(回合横幅::对方文字);
    牌本体::回合阶段 = 1;
    看(回合横幅::我方文字);
    // The phase stays at 1 here and only the round number grows; a new round must bring the banner
    // back even so.
    牌本体::回合数 += 1;
    看(回合横幅::我方文字);
}

TEST_F(看得懂的棋盘, TheCardPickOverlaySaysWhatItAsksAndNamesItsOptions) {
    开战({.卡组 = {"普通僵尸", "坚果"}});
    发送(消息::抽牌, 2);
    ASSERT_TRUE(等动画());
    卡组选卡* 发现 = 打开发现(世界(), {"路障僵尸", "向日葵", "坚果"});
    帧(40);
    EXPECT_EQ(发现->问题文字->text, "选择一张牌");
    EXPECT_TRUE(发现->问题纸条->enabled);
    EXPECT_GT(发现->问题文字->color.a, 0.9f);
    // The options are found by their role, so the two cards already in the hand are not counted.
    const auto 选项 = 角色卡牌(世界(), 牌克隆体::发现选项);
    ASSERT_EQ(选项.size(), 3u);
    for (const 牌克隆体* c : 选项) {
        EXPECT_TRUE(c->名字文字->object().active_self()) << c->名字 << " shows its name";
        EXPECT_EQ(c->名字文字->text, c->名字);
    }
    点击(牌位置(*选项[1]));
    ASSERT_TRUE(等动画());
    const auto 入手 = 手牌();
    // Two cards drawn plus the one picked make three, and the picked card is the last.
    ASSERT_EQ(入手.size(), 3u);
    EXPECT_FALSE(入手.back()->名字文字->object().active_self())
        << "in the hand the name shows under the pointer";

    struct 问例 {
        const char* 要求;
        int 张数;
        const char* 问题;
    };
    // The first two requests have wordings of their own, while DIY shows the general one with the
    // number of cards in it.
    const 问例 各例[] = {
        {"向日葵歌手", 1, "选择要弃掉的手牌"},
        {"僵尸迅猛龙", 1, "选择一张手牌：费用-2"},
        {"DIY", 2, "选择2张手牌"},
    };
    for (const 问例& 例 : 各例) {
        EXPECT_EQ(选择手牌问题(例.要求, 例.张数), 例.问题) << 例.要求;
    }
    卡组选卡* 弃 = 打开选择手牌(世界(), "向日葵歌手");
    帧(40);
    EXPECT_EQ(弃->问题文字->text, "选择要弃掉的手牌");
}

// Played from the hand as a player would, then pressed at once while the card still lands on its cell.
TEST_F(看得懂的棋盘, APressOnAUnitStillEnteringSaysWhyNothingHappens) {
    开战({.卡组 = {"普通僵尸"}});
    发送(消息::抽牌, 1);
    ASSERT_TRUE(等动画());
    牌克隆体& 牌 = *手牌()[0];
    移到(牌位置(牌));
    帧(40);
    拖放({牌位置(牌), 棋盘::格子中心(12).xy(), 棋盘::格子中心(17).xy()});
    ASSERT_NE(格上单位(17), nullptr);
    // The waits add up: one press comes shortly after the card lands and another at least 60
    // frames later, and both must get the same answer.
    for (const int 等 : {5, 60}) {
        帧(等);
        点击(棋盘::格子中心(17).xy() + eng::Vec2{0, 0.6f});
        ASSERT_FALSE(提示().empty()) << 等;
        EXPECT_EQ(提示().back(), 牌本体::入场中提示) << 等;
    }
    ASSERT_TRUE(等动画());
    // Messages pile up in the list, so the absence of a new one shows as an unchanged count.
    const size_t 之前 = 提示().size();
    点击(棋盘::格子中心(17).xy() + eng::Vec2{0, 0.6f});
    帧(5);
    EXPECT_EQ(提示().size(), 之前) << "once it stands, a press starts an order instead";
}

} // namespace
