// A card joining the hand: message 2300 heard by the others but not by itself, the when-it-joins table
// (使徒 at the twelfth, 小史莱姆 and a full board, …), the in-hand turn start of 白夜, label refresh and
// the discard.
#include "tests/support/battle_fixture.h"

#include "core/pref_keys.h"

#include <algorithm>

namespace {

// Each test starts a battle, puts cards into the hand and checks the hand, the board and the
// labels afterwards. A subscription held by the fixture counts every 龙吼 broadcast, so a test can
// tell an arrival that was announced from one that a card reacted to.
class 入手 : public 测试::战斗夹具 {
  protected:
    // Static because the handler is a plain function without an object; the value therefore
    // outlives a test and SetUp must zero it.
    static inline int 龙吼次数 = 0;
    static void 数龙吼(const 消息数据&) { ++龙吼次数; }
    void SetUp() override {
        战斗夹具::SetUp();
        龙吼次数 = 0;
    }
    测试::订阅 龙吼订阅{消息::龙吼, 消息处理(&数龙吼)};
};

TEST_F(入手, EachArrivalIsAnnouncedOnceAndACardNeverHearsItsOwn) {
    开战({}, "名字：回声\n费用：1\n攻击力：1\n血量：1\n技能：无\n龙吼（在手牌中）：抽1张牌");
    // Static, so the captureless lambda below can reach it; cleared first because it keeps its
    // content if the test runs again.
    static std::vector<std::string> 听到;
    听到.clear();
    // Replacing the executor means no card is really drawn: the effect is only recorded, with the
    // position of the card that heard the message.
    战斗接口::执行DIY效果 = [](const std::string& 文本, 牌克隆体* 牌, 单位*) {
        听到.push_back(文本 + "@" + std::to_string(牌->我是第几张牌));
    };
    给手牌("回声");
    EXPECT_TRUE(听到.empty());
    给手牌("普通僵尸");
    EXPECT_EQ(听到, std::vector<std::string>{"抽1张牌@1"});
    EXPECT_EQ(龙吼次数, 2);
}

// Eleven copies must stay as they are; the twelfth arrives by a draw from the deck and is the only
// one to change, so eleven 使徒 remain at the end.
TEST_F(入手, TheTwelfthApostleInTheHandBecomesTheTraitor) {
    开战({.卡组 = {"使徒"}});
    for (int i = 0; i < 11; ++i) {
        给手牌("使徒");
    }
    EXPECT_EQ(std::ranges::count_if(手牌(), [](auto* c) { return c->名字 == "使徒"; }), 11);
    发送(消息::抽牌, 1);
    帧();
    牌克隆体* 第十二 = 手牌().back();
    EXPECT_EQ(第十二->名字, "卖主的叛徒");
    EXPECT_EQ(第十二->图名, "卖主的叛徒手牌");
    EXPECT_EQ(第十二->费用, 0);
    EXPECT_EQ(第十二->费用文字->text, "0");
    EXPECT_EQ(第十二->技能文字->text, "己方本体受到666点伤害。") << "the jitter marks are not shown";
    EXPECT_TRUE(第十二->有抖动文字);
    帧();
    EXPECT_EQ(第十二->攻击力文字, nullptr);
    EXPECT_EQ(第十二->object().find_child("Canvas")->find_child("攻"), nullptr)
        << "attack and health labels go";
    const auto 图鉴 = 应用().prefs().get_string(偏好键::图鉴);
    EXPECT_NE(图鉴.find("卖主的叛徒&"), std::string::npos);
    EXPECT_EQ(std::ranges::count_if(手牌(), [](auto* c) { return c->名字 == "使徒"; }), 11);
}

TEST_F(入手, LittleSlimeSummonsItselfOnlyWhenACellIsFree) {
    for (const bool 满 : {true, false}) {
        SCOPED_TRACE(满 ? "full board" : "cell 13 free");
        开战();
        for (int 格 = 10; 格 < 20; ++格) {
            if (满 || 格 != 13) {
                放置单位("普通僵尸", 格);
            }
        }
        牌克隆体& 史莱姆 = 给手牌("小史莱姆");
        // On the full board the condition holds at once, so the three frames after it are what
        // would let a wrong summon show.
        ASSERT_TRUE(等到([&] { return 满 || 格上单位(13) != nullptr; }));
        帧(3);
        EXPECT_EQ(牌本体::手牌数, 满 ? 1 : 0);
        EXPECT_EQ(史莱姆.操作, 满);
        if (!满) {
            EXPECT_EQ(格上单位(13)->名字, "小史莱姆");
            EXPECT_EQ(格上单位(13)->阵营, 1);
        }
    }
}

TEST_F(入手, OtherCardsActWhenTheyJoinTheHand) {
    开战({.卡组 = {}, .回合数 = 4});
    单位& 己方 = 放置单位("普通僵尸", 16);
    单位& 敌方 = 放置单位("普通僵尸", 2, 2);
    给手牌("伴舞僵尸");
    // The untouched enemy copy has attack 2, so 3 is a gain of 1.
    EXPECT_EQ(己方.攻击力, 3);
    EXPECT_EQ(己方.血量, 3);
    EXPECT_EQ(敌方.攻击力, 2) << "only the player's units";

    给手牌("羞涩的人的面部照片");
    给手牌("幻影骑士");
    ASSERT_TRUE(等到([&] { return 格上单位(0) && 格上单位(19); }));
    EXPECT_EQ(格上单位(0)->名字, "羞涩的人");
    EXPECT_EQ(格上单位(0)->阵营, 2) << "summoned for the computer at its first free cell";
    EXPECT_EQ(格上单位(19)->名字, "幻影骑士") << "turn 4: summoned at the player's last cell";

    牌本体::回合数 = 5;
    给手牌("幻影骑士");
    ASSERT_TRUE(等动画());
    // Cell 19 still holds the first knight, so a second one would be looked for at 18.
    EXPECT_EQ(格上单位(18), nullptr) << "no knight on turn 5";

    给手牌("Troppo");
    EXPECT_EQ(背景::玩家卡组, std::vector<std::string>{"Accelerando e Crescendo"});
    给手牌("Stringendo");
    EXPECT_EQ(背景::我方本体血量, 0);
}

TEST_F(入手, WhiteNightSwapsPlacesWithAnotherPlayableCardAtTurnStart) {
    开战();
    牌克隆体& 白夜 = 给手牌("白夜");
    牌克隆体& 另 = 给手牌("普通僵尸");
    // Locking the third card leaves 普通僵尸 as the one possible partner, which makes the swap
    // predictable.
    给手牌("路障僵尸").操作 = false;
    牌本体::回合阶段 = 2;
    发送(消息::回合开始);
    EXPECT_EQ(白夜.我是第几张牌, 1) << "only during the player's turn";
    牌本体::回合阶段 = 1;
    发送(消息::回合开始);
    EXPECT_EQ(白夜.我是第几张牌, 2);
    EXPECT_EQ(另.我是第几张牌, 1) << "never with the locked card";
}

TEST_F(入手, LabelsRefreshWithColoursOnMessage101) {
    开战();
    牌克隆体& 牌 = 给手牌("路障僵尸");
    牌.费用 = 5;
    牌.攻击力 = 1;
    牌.血量 = 9;
    // The refresh compares with the printed 2 cost, 2 attack and 4 health: 5, 1 and 9 give dearer,
    // weaker and healthier.
    发送(消息::手牌数值变化);
    EXPECT_EQ(牌.费用文字->text, "5");
    EXPECT_EQ(牌.费用文字->color, 卡牌色::深红) << "dearer";
    EXPECT_EQ(牌.攻击力文字->color, 卡牌色::深红) << "weaker";
    EXPECT_EQ(牌.血量文字->color, 卡牌色::深绿);
    背景::费用25倍 = true;
    发送(消息::手牌数值变化);
    // The shown cost is 5 × 25.
    EXPECT_EQ(牌.费用文字->text, "125");
}

TEST_F(入手, DiscardsInOneFrameAddressTheHandAsItWas) {
    开战();
    for (const char* 名 : {"普通僵尸", "路障僵尸", "向日葵"}) {
        给手牌(名);
    }
    发送(消息::弃置手牌, 1);
    // Position 2 means 路障僵尸 in the hand as it was. Counted after the first discard closed the gap,
    // it would hit 向日葵 instead.
    发送(消息::弃置手牌, 2);
    帧(2);
    ASSERT_EQ(手牌().size(), 1u);
    EXPECT_EQ(手牌()[0]->名字, "向日葵");
    EXPECT_EQ(手牌()[0]->我是第几张牌, 1);
    EXPECT_EQ(牌本体::手牌数, 1);
    ASSERT_TRUE(等动画());
    EXPECT_EQ(世界().find_all<牌克隆体>().size(), 1u) << "the discarded cards slid away";
}

} // namespace
