// The in-battle messages of an online match as the peer sends them: attacks, played cards, the
// opponent's hand, quick messages, the cards slipped into the pile, the exchange and the turn hand-over.
#include "battle/bell.h"
#include "core/text_tools.h"
#include "frontend/view_button.h"
#include "online/enemy_hand_card.h"
#include "online/match_exchange.h"
#include "online/played_card_flip.h"
#include "tests/online/match_support.h"

namespace {

using 测试::联机对局夹具;

class 对局消息 : public 联机对局夹具 {
  protected:
    // Cards that are flying out or about to be destroyed still exist as objects but no longer
    // belong to the hand. The rest is sorted by slot, so index 0 is the leftmost numbered card,
    // slot 1.
    std::vector<敌方手牌*> 背面牌() {
        auto 牌 = 世界().find_all<敌方手牌>();
        std::erase_if(牌, [](const 敌方手牌* c) { return c->飞出中 || c->object().destroy_pending(); });
        std::ranges::sort(牌, {}, &敌方手牌::我是第几张牌);
        return 牌;
    }
    // Sets the count directly, as a snapshot would, and runs frames so that the face-down cards
    // can catch up with it.
    void 对方手牌(int n) {
        局().对方手牌数 = n;
        帧(12);
    }
    std::vector<std::string> 手牌名() {
        std::vector<std::string> 名;
        for (const 牌克隆体* c : 手牌()) {
            名.push_back(c->名字);
        }
        return 名;
    }
};

TEST_F(对局消息, 只认领对局的消息种类) {
    联机开战();
    // The result tells whose message it is, not whether it is well formed: "N|1" and "T|1" lack
    // fields and are claimed all the same. The bar matters for the exchange, since "Q|" is claimed
    // and a bare "Q" is not, while "E" stands alone.
    for (const char* 行 : {"N|1", "C|x", "G|x", "T|1", "E", "M|hi", "H|1|1", "S|1", "Q|", "Q1|", "Q2|-1|"}) {
        EXPECT_TRUE(联机::处理对局消息(行)) << 行;
    }
    for (const char* 行 : {"", "P", "D|a", "B|a", "R", "U", "W", "L", "X7", "Q", "Q3|", "Z"}) {
        EXPECT_FALSE(联机::处理对局消息(行)) << 行;
    }
}

// The battle reads the opponent's list (for its hero's aloes) through the hook the match fills.
TEST_F(对局消息, 对方构筑经钩子交给战斗) {
    联机开战();
    // The list is filled after the battle has started, so the hook has to read it when called; a
    // copy taken at the start would not match.
    联机::对方构筑 = {"星际芦荟", "坚果"};
    ASSERT_TRUE(战斗接口::状态.对方构筑);
    EXPECT_EQ(战斗接口::状态.对方构筑(), 联机::对方构筑);
}

// The attacker's id is the sender's, the target cell the sender's view: both are mirrored here, and the
// blow itself arrives with the next snapshot.
TEST_F(对局消息, 对方攻击只演出不结算) {
    联机开战();
    单位& 镜 = 放置("普通僵尸", 7, 2, 100007);
    单位& 己 = 放置("路障僵尸", 12, 1, 3);
    ASSERT_TRUE(等动画());
    // The sender's unit 7 is known here as 100007, the id plus 100000. Cell 12 lies in the shared
    // middle row and stays 12.
    收("T|7|12|0");
    EXPECT_TRUE(镜.幽灵攻击中);
    帧();
    EXPECT_TRUE(牌本体::动画队列.empty());
    // The unit lunges and returns within the loop, so its end position says nothing about the hit.
    // The smallest distance seen is kept instead, and the 400 frames bound the wait if the lunge
    // never ends.
    float 最近 = 99;
    for (int i = 0; i < 400 && 镜.幽灵攻击中; ++i) {
        帧();
        const eng::Vec3 d = 镜.object().transform.local_position - 棋盘::格子中心(12);
        最近 = std::min(最近, std::sqrt(d.x * d.x + d.y * d.y));
    }
    EXPECT_FALSE(镜.幽灵攻击中);
    EXPECT_LT(最近, 1.f) << "the lunge reaches the target";
    EXPECT_EQ(己.血量, 印("路障僵尸").血量);
    EXPECT_EQ(镜.object().transform.local_position, 棋盘::格子中心(7));
}

TEST_F(对局消息, 对方攻击的目标格按镜像找) {
    联机开战();
    单位& 镜 = 放置("普通僵尸", 7, 2, 100007);
    放置("路障僵尸", 15, 1, 3);
    ASSERT_TRUE(等动画());
    收("T|7|5|1"); // the sender's cell 5 is this side's 15
    EXPECT_TRUE(镜.幽灵攻击中);
    EXPECT_TRUE(等到([&] { return !世界().find_all<eng::SpriteRenderer>().empty() && 世界().find("子弹"); }));
}

TEST_F(对局消息, 无效的攻击消息什么也不做) {
    联机开战();
    单位& 镜 = 放置("普通僵尸", 7, 2, 100007);
    ASSERT_TRUE(等动画());
    // In order: an empty target cell, an attacker that is not on the board, two targets outside
    // the valid range, an id that is no number, a missing last field, and no fields at all.
    for (const char* 行 : {"T|7|13|0", "T|8|-2|0", "T|7|20|0", "T|7|-3|0", "T|x|-2|0", "T|7|-2", "T|"}) {
        SCOPED_TRACE(行);
        收(行);
        EXPECT_FALSE(镜.幽灵攻击中);
    }
    // The same attacker with a valid target does attack, so the lines above failed through their
    // own defects and not because this unit could not act.
    收("T|7|-2|0");
    EXPECT_TRUE(镜.幽灵攻击中) << "the enemy hero is always there";
    局().对战已结束 = true;
    // A fresh unit is needed here, because the first one is already attacking and its flag would
    // prove nothing.
    单位& 另 = 放置("普通僵尸", 8, 2, 100008);
    收("T|8|-2|0");
    EXPECT_FALSE(另.幽灵攻击中) << "nothing after the match";
}

TEST_F(对局消息, 背面手牌随对方手牌数增减) {
    联机开战();
    对方手牌(3);
    auto 牌 = 背面牌();
    ASSERT_EQ(牌.size(), 3u);
    eng::GameObject* 第二张 = &牌[1]->object();
    // This only names the slot. The card is taken when the count drops to 2, and the remaining
    // cards are then renumbered 1 and 2.
    收("C|普通僵尸|2");
    对方手牌(2);
    牌 = 背面牌();
    ASSERT_EQ(牌.size(), 2u);
    EXPECT_TRUE(std::ranges::none_of(牌, [&](const 敌方手牌* c) { return &c->object() == 第二张; }))
        << "the reported slot is the one taken";
    EXPECT_EQ(牌[0]->我是第几张牌, 1);
    EXPECT_EQ(牌[1]->我是第几张牌, 2);
    eng::GameObject* 最右 = &牌[1]->object();
    对方手牌(1);
    EXPECT_EQ(背面牌().size(), 1u);
    EXPECT_TRUE(最右->get<敌方手牌>()->飞出中) << "an unreported shrink lets the rightmost card fly";
}

TEST_F(对局消息, 对方悬停和收起移动背面手牌) {
    联机开战();
    对方手牌(2);
    帧(60);
    const float 平时 = 背面牌()[1]->object().transform.local_position.y;
    收("H|2|1");
    帧(60);
    EXPECT_LT(背面牌()[1]->object().transform.local_position.y, 平时 - 1);
    收("H|1|0");
    EXPECT_EQ(局().对方悬停索引, 2) << "a stop on another card changes nothing";
    收("H|2|0");
    EXPECT_EQ(局().对方悬停索引, 0);
    收("S|1");
    帧(60);
    // Half a unit up, less at most 0.17 that the bob may have taken back within the second.
    EXPECT_GT(背面牌()[1]->object().transform.local_position.y, 平时 + 0.3f);
    收("S|0");
    EXPECT_FALSE(局().对方收起);
}

// Without a hand position the card still flips, from the first slot; the peer's name shows as text.
TEST_F(对局消息, 对方出牌翻开展示) {
    联机开战({.美术 = true});
    对方手牌(3);
    const eng::Vec3 第一张 = 背面牌()[0]->object().transform.position();
    收("C|<size=99>普通僵尸");
    // The line carries no slot, so no removal is noted for the next drop in the count.
    EXPECT_TRUE(局().出牌删除队列.empty());
    eng::GameObject* 翻 = 世界().find("出牌翻转");
    ASSERT_NE(翻, nullptr);
    EXPECT_EQ(翻->transform.local_position, 第一张);
    ASSERT_NE(翻->get<出牌翻转>()->卡背, nullptr);
    帧();
    牌克隆体* 面 = 翻->get_in_children<牌克隆体>();
    ASSERT_NE(面, nullptr);
    EXPECT_EQ(面->阵营, 牌克隆体::联机展示);
    EXPECT_EQ(面->名字.find('<'), std::string::npos);
    // The back is dropped once the card has turned 180 degrees, and from then on the face is what
    // shows. The whole object removes itself later, so 翻 must not be used after the last wait.
    EXPECT_TRUE(等到([&] { return 翻->transform.local_euler.y == 180; }, 200));
    EXPECT_EQ(翻->get<出牌翻转>()->卡背, nullptr);
    EXPECT_TRUE(面->object().active_self());
    EXPECT_TRUE(等到([&] { return 世界().find("出牌翻转") == nullptr; }, 400));
}

TEST_F(对局消息, 快捷消息显示在对方一角且有长度上限) {
    联机开战();
    收("M|<color=red>你好");
    ASSERT_EQ(牌本体::飘字列表.size(), 1u);
    EXPECT_EQ(牌本体::飘字列表[0].文本, "<color=red>你好");
    EXPECT_TRUE(牌本体::飘字列表[0].对方);
    std::string 长;
    for (int i = 0; i < 300; ++i) {
        长 += "字";
    }
    帧(61);
    收("M|" + 长);
    EXPECT_EQ(字符数(牌本体::飘字列表[0].文本), 100);
}

// A flood of quick messages shows 2 a second of game time, the rest counted and dropped; at most 8 floating
// texts live at once, the newest first.
TEST_F(对局消息, 快捷消息限速且飘字有数量上限) {
    联机开战();
    for (int i = 0; i < 2000; ++i) {
        收("M|" + std::to_string(i));
    }
    ASSERT_EQ(牌本体::飘字列表.size(), 2u);
    EXPECT_EQ(牌本体::飘字列表[0].文本, "1");
    EXPECT_EQ(联机::状态.快捷消息丢弃, 1998);
    帧(59);
    收("M|late");
    EXPECT_EQ(联机::状态.快捷消息丢弃, 1999) << "still inside the second";
    帧(2);
    收("M|next");
    EXPECT_EQ(牌本体::飘字列表[0].文本, "next");
    for (int i = 0; i < 12; ++i) {
        牌本体::显示飘字("自己" + std::to_string(i), false);
    }
    ASSERT_EQ(牌本体::飘字列表.size(), 8u);
    EXPECT_EQ(牌本体::飘字列表[0].文本, "自己11");
    EXPECT_EQ(牌本体::飘字列表[7].文本, "自己4");
}

TEST_F(对局消息, 沉默乐团把乐章塞进我方牌库) {
    联机开战();
    设牌库({"普通僵尸", "路障僵尸"});
    收("G|Adagio e Tranquillo");
    EXPECT_EQ(std::ranges::count(背景::玩家卡组, "Adagio e Tranquillo"), 1);
    EXPECT_EQ(背景::玩家卡组.size(), 3u);
    收("G|不存在的牌");
    收("G|");
    // Set last, because the line after it names a real card and would otherwise raise the pile to
    // 4. The two lines before it fail on their names alone.
    局().对战已结束 = true;
    收("G|Adagio e Tranquillo");
    EXPECT_EQ(背景::玩家卡组.size(), 3u);
}

// "Q|" is answered only while the peer has the turn and no trade of its is open: at any other time it
// would show this player's hand.
TEST_F(对局消息, 交换请求以可出手牌作答且只在对方回合答一次) {
    联机开战();
    给手牌("普通僵尸");
    牌克隆体& 路障 = 给手牌("路障僵尸");
    路障.费用 = 5;
    给手牌("铁桶僵尸").操作 = false;
    牌本体::回合阶段 = 1;
    收("Q|");
    EXPECT_TRUE(发出的('Q').empty()) << "not in this player's own turn";
    牌本体::回合阶段 = 2;
    收("Q|");
    const auto 路 = 印("路障僵尸");
    const auto 普 = 印("普通僵尸");
    ASSERT_EQ(发出的('Q').size(), 1u);
    EXPECT_EQ(发出的('Q')[0], "Q1|普通僵尸@" + std::to_string(普.费用) + "@" + std::to_string(普.攻击力) +
                                  "@" + std::to_string(普.血量) + ",路障僵尸@5@" + std::to_string(路.攻击力) +
                                  "@" + std::to_string(路.血量));
    收("Q|");
    EXPECT_EQ(发出的('Q').size(), 1u) << "a second request while the first trade is open";
    收("Q2|-1|");
    收("Q|");
    EXPECT_EQ(发出的('Q').size(), 2u) << "the closed trade lets the next one ask";
}

TEST_F(对局消息, 对方手牌的答复只在我方交换中且只留完好的条目) {
    联机开战();
    收("Q1|铁桶僵尸@3@2@7");
    EXPECT_FALSE(牌本体::西塔尔对方手牌.has_value()) << "no trade of this side is open";
    联机交换::记下发出("Q|");
    收("Q1|铁桶僵尸@3@2@7,,坏,<b>巨人@1@1@1,向日葵@1@2,向日葵@1@x@3,普通僵尸@1@2@2@9");
    ASSERT_TRUE(牌本体::西塔尔对方手牌.has_value());
    EXPECT_EQ(*牌本体::西塔尔对方手牌,
              (std::vector<std::array<std::string, 4>>{{"铁桶僵尸", "3", "2", "7"}}));
    收("Q1|普通僵尸@1@2@2");
    EXPECT_EQ(牌本体::西塔尔对方手牌->size(), 1u) << "one answer to one request";
    联机交换::记下发出("Q|");
    收("Q1|");
    EXPECT_TRUE(牌本体::西塔尔对方手牌->empty()) << "the opponent has no cards";
}

// The card given back is a card of this game with its printed numbers, whatever the line claims.
TEST_F(对局消息, 对方换走一张手牌并给回一张印刷数值的牌) {
    联机开战();
    给手牌("普通僵尸");
    给手牌("路障僵尸");
    给手牌("路障僵尸");
    牌本体::回合阶段 = 2;
    收("Q2|0|路障僵尸|铁桶僵尸@-99@999@999");
    ASSERT_TRUE(等动画());
    EXPECT_EQ(手牌().size(), 3u) << "no trade was answered";
    收("Q|");
    收("Q2|0|路障僵尸|铁桶僵尸@-99@999@999");
    ASSERT_TRUE(等动画());
    EXPECT_EQ(手牌名(), (std::vector<std::string>{"普通僵尸", "路障僵尸", "铁桶僵尸"}))
        << "the name decides when the index points elsewhere";
    const auto 来 = 手牌().back();
    const auto 铁 = 印("铁桶僵尸");
    EXPECT_EQ(std::tie(来->费用, 来->攻击力, 来->血量, 来->我是第几张牌),
              std::make_tuple(铁.费用, 铁.攻击力, 铁.血量, 3));
    EXPECT_EQ(牌本体::手牌数, 3);
    for (const char* 行 :
         {"Q2|-1|", "Q2|x|普通僵尸|铁桶僵尸@1@1@1", "Q2|0|普通僵尸", "Q2|0|不存在|<b>怪@1@1@1"}) {
        SCOPED_TRACE(行);
        收("Q|");
        收(行);
        ASSERT_TRUE(等动画());
        EXPECT_EQ(手牌名(), (std::vector<std::string>{"普通僵尸", "路障僵尸", "铁桶僵尸"}));
    }
}

TEST_F(对局消息, 查看按钮读出对方的计数和回合) {
    联机开战();
    局().对方费用 = 4, 局().对方手牌数 = 5, 局().对方卡组数 = 17;
    // The remaining time is rounded up, so 15.2 reads as 16 seconds.
    牌本体::回合剩余时间 = 15.2f;
    EXPECT_TRUE(查看按钮::读数().ends_with("<br>—— 对方 ——<br>费用：4<br>手牌：5<br>牌库剩余牌数：17<br>"
                                           "你的回合（烧绳剩余：16秒）"));
    牌本体::回合阶段 = 2;
    EXPECT_TRUE(查看按钮::读数().ends_with("<br>对方回合中……"));
    战斗接口::联机模式 = 0;
    EXPECT_EQ(查看按钮::读数().find("对方"), std::string::npos);
}

} // namespace
