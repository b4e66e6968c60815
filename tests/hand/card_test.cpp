// A card object's creation (printed numbers for 114514, spell labels removed, the jitter marks, codex
// registration, the enlarged view of a long press) and the roles that place or return themselves.
#include "tests/support/battle_fixture.h"

#include "core/pref_keys.h"

#include <algorithm>

namespace {

class 卡牌 : public 测试::战斗夹具 {};

TEST_F(卡牌, NumbersLeftAt114514TakeThePrintAndSpellsLoseTheirAttackAndHealth) {
    开战();
    牌克隆体* 改过 = 新建卡牌(世界(), "路障僵尸", 牌克隆体::放大查看);
    改过->攻击力 = 7;
    牌克隆体* 法术 = 新建卡牌(世界(), "众筹复生", 牌克隆体::放大查看);
    帧();
    EXPECT_EQ(改过->费用, 2);
    EXPECT_EQ(改过->攻击力文字->text, "7") << "a number the creator set stays";
    for (const eng::TextLabel* 数 : {改过->费用文字, 改过->攻击力文字, 改过->血量文字}) {
        EXPECT_TRUE(数->crossed_sevens) << "a 7 never reads as a 1";
    }
    EXPECT_EQ(改过->血量文字->text, "4");
    EXPECT_EQ(改过->技能, "头顶路障，比同伴耐打一些。");
    EXPECT_EQ(改过->图名, "路障僵尸手牌");
    EXPECT_TRUE(改过->名字文字->object().active_self()) << "the enlarged view is read whole, name and all";
    EXPECT_EQ(改过->名字文字->text, "路障僵尸");
    帧();
    EXPECT_EQ(法术->攻击力文字, nullptr);
    EXPECT_EQ(法术->object().find_child("Canvas")->find_child("血"), nullptr);
    EXPECT_NE(法术->object().find_child("Canvas")->find_child("费"), nullptr);
}

TEST_F(卡牌, OnlyTheMarkedPartOfASkillTextJitters) {
    开战();
    牌克隆体& 牌 = 给手牌("普通僵尸");
    牌.技能 = "<b>注意</b>：<抖动>快跑</抖动>吧";
    发送(消息::手牌数值变化);
    EXPECT_EQ(牌.技能文字->text, "<b>注意</b>：快跑吧");
    EXPECT_EQ(牌.是否抖动字符, (std::vector<bool>{false, false, false, true, true, false}));
    帧();
    for (const eng::CharQuad& 字 : 牌.技能文字->characters()) {
        EXPECT_EQ(字.offset == eng::Vec2{}, !牌.是否抖动字符[size_t(字.index)]) << 字.index;
    }
}

// 大号文字 makes a skill text a quarter larger where its box has room, and a long one still shrinks into
// the box rather than run over the card.
TEST_F(卡牌, LargeTextGrowsTheSkillTextOnlyAsFarAsItsBox) {
    开战();
    std::string 长文;
    for (int i = 0; i < 4; ++i) {
        长文 += "打出：对所有敌方单位造成1点伤害。";
    }
    float 短字号[2] = {};
    for (const bool 大 : {false, true}) {
        背景::大号文字 = 大;
        牌克隆体& 短 = 给手牌("普通僵尸");
        牌克隆体& 长 = 给手牌("路障僵尸");
        长.技能 = 长文;
        发送(消息::手牌数值变化);
        帧();
        短字号[大] = 短.技能文字->effective_font_size();
        EXPECT_LE(长.技能文字->preferred_height(), 长.技能文字->rect.y + 1e-3f) << "large " << 大;
        EXPECT_LT(长.技能文字->effective_font_size(), 短字号[大]);
    }
    背景::大号文字 = false;
    EXPECT_FLOAT_EQ(短字号[1], 短字号[0] * 背景::大号文字倍数);
}

TEST_F(卡牌, EveryNewNameIsWrittenToTheCodexOnce) {
    开战();
    给手牌("普通僵尸");
    给手牌("路障僵尸");
    给手牌("普通僵尸");
    EXPECT_EQ(应用().prefs().get_string(偏好键::图鉴), "路障僵尸&普通僵尸&");
}

TEST_F(卡牌, HoldingACardASecondOpensItsEnlargedView) {
    开战();
    牌克隆体& 牌 = 给手牌("铁桶僵尸");
    帧(60);
    抬起手牌(8);
    按下(牌位置(牌));
    帧(62);
    const auto 放大 = 角色卡牌(世界(), 牌克隆体::放大查看);
    ASSERT_EQ(放大.size(), 1u);
    EXPECT_EQ(放大[0]->名字, "铁桶僵尸");
    松开();
    EXPECT_FALSE(牌.被点击) << "a long press does not pick the card up";
}

// The hover raise lifts a card 1.5 units, more than the lower part of a resting card: a press there,
// made as the pointer arrives or after the card has risen, must stay on the card for the whole second.
TEST_F(卡牌, ALongPressAnywhereOnARestingHandCardEnlargesIt) {
    开战();
    const char* 名[] = {"普通僵尸", "路障僵尸", "铁桶僵尸", "豌豆射手", "坚果"};
    for (const char* n : 名) {
        新手牌(世界(), n);
    }
    struct 例 {
        const char* 说明;
        int 序号;
        float 局部y; // on the card, in its own units (6.25 tall)
        bool 先悬停;
    };
    const 例 表[] = {
        {"upper part of the middle card", 3, 2.2f, false},
        {"lower part of the middle card", 3, -2, false},
        {"lower part of the middle card, hovered first", 3, -2, true},
        {"lower part of a tilted card, hovered first", 1, -2, true},
    };
    for (const 例& e : 表) {
        SCOPED_TRACE(e.说明);
        移到({-8, 4});
        帧(60);
        抬起手牌(8);
        帧(60);
        牌克隆体& 牌 = *手牌()[size_t(e.序号 - 1)];
        const eng::Vec2 点 = 牌.object().transform.world_matrix().apply({0, e.局部y, 0}).xy();
        if (e.先悬停) {
            移到(点);
            帧(40);
            EXPECT_EQ(牌本体::选牌, e.序号) << "the risen card keeps the pointer";
        }
        按下(点);
        帧(62);
        const auto 放大 = 角色卡牌(世界(), 牌克隆体::放大查看);
        ASSERT_EQ(放大.size(), 1u);
        EXPECT_EQ(放大[0]->名字, 名[e.序号 - 1]);
        松开();
        EXPECT_EQ(牌克隆体::手牌滚动X, 0) << "the press did not turn into a hand scroll";
        EXPECT_FALSE(牌.被点击);
        点击({0, 0});
        ASSERT_TRUE(等到([this] { return 角色卡牌(世界(), 牌克隆体::放大查看).empty(); }));
    }
}

TEST_F(卡牌, ABattleAllowsTheEnlargedViewFromItsStart) {
    开战();
    背景::展示卡牌 = false; // as an enlarged view left open by the screen before would leave it
    世界().load_scene(战斗场景名);
    帧();
    EXPECT_TRUE(背景::展示卡牌);
}

TEST_F(卡牌, AComputerCardTakesAFreeCellOfRowZeroOrVanishes) {
    开战();
    for (int 格 : {0, 1, 3, 4}) {
        放置单位("普通僵尸", 格, 2);
    }
    新建卡牌(世界(), "铁桶僵尸", 牌克隆体::人机出牌);
    ASSERT_TRUE(等动画());
    ASSERT_NE(格上单位(2), nullptr);
    EXPECT_EQ(格上单位(2)->名字, "铁桶僵尸");
    EXPECT_EQ(格上单位(2)->阵营, 2);
    新建卡牌(世界(), "铁桶僵尸", 牌克隆体::人机出牌);
    帧(2);
    EXPECT_TRUE(世界().find_all<牌克隆体>().empty()) << "row 0 is full";
    EXPECT_EQ(牌本体::牌桌.size(), 5u);
}

TEST_F(卡牌, SummonsFillFromTheirOwnEndAndDoNothingOnAFullHalf) {
    开战();
    放置单位("普通僵尸", 19);
    新建卡牌(世界(), "坚果", 牌克隆体::召唤牌 + 1);
    新建卡牌(世界(), "坚果", 牌克隆体::召唤牌 + 2);
    ASSERT_TRUE(等动画());
    EXPECT_EQ(格上单位(18)->名字, "坚果");
    EXPECT_EQ(格上单位(0)->阵营, 2);
    for (int 格 = 10; 格 < 18; ++格) {
        放置单位("普通僵尸", 格);
    }
    新建卡牌(世界(), "坚果", 牌克隆体::召唤牌 + 1);
    帧(2);
    EXPECT_TRUE(世界().find_all<牌克隆体>().empty());
}

TEST_F(卡牌, AUnitReturnedToTheHandKeepsItsNumbersAndOneSentAwayFliesOff) {
    开战();
    给手牌("普通僵尸");
    牌克隆体* 回 = 新建卡牌(世界(), "路障僵尸", 牌克隆体::回手);
    回->费用 = 1;
    回->攻击力 = 6;
    回->血量 = 1;
    const eng::ObjectRef 走 = 新建卡牌(世界(), "路障僵尸", 牌克隆体::送走)->object().ref();
    帧();
    EXPECT_FALSE(回->操作);
    ASSERT_TRUE(等到([&] { return 回->阵营 == 牌克隆体::手牌; }));
    EXPECT_TRUE(回->操作);
    EXPECT_EQ(回->我是第几张牌, 2);
    EXPECT_EQ(牌本体::手牌数, 2);
    EXPECT_EQ(回->攻击力文字->text, "6");
    EXPECT_TRUE(等到([&] { return !eng::alive(走); })) << "tossed off the bottom of the screen";
    EXPECT_EQ(牌本体::手牌数, 2);
}

} // namespace
