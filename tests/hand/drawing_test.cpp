// Building the draw pile (innate cards first) and drawing: one card at a time, a toast per missing card,
// message 2301 per card, pile numbers carried into the hand.
#include "tests/support/battle_fixture.h"

#include "engine/text_label.h"

#include <algorithm>
#include <set>

namespace {

// Draws are asked for by message, and the tests then read the hand, the pile's parallel lists, the
// toasts and a counter fed by a subscription to 玩家抽到牌. The counter is static because the handler
// is a plain function without an object, so SetUp sets it back to 0 before each test.
class 抽牌 : public 测试::战斗夹具 {
  protected:
    static inline int 抽到次数 = 0;
    static void 数抽到(const 消息数据&) { ++抽到次数; }
    void SetUp() override {
        战斗夹具::SetUp();
        抽到次数 = 0;
    }
    测试::订阅 抽到订阅{消息::玩家抽到牌, 消息处理(&数抽到)};
    std::vector<std::string> 手牌名() {
        std::vector<std::string> 名;
        for (auto* c : 手牌()) {
            名.push_back(c->名字);
        }
        return 名;
    }
};

const std::vector<std::string> k固有 = {"小种子", "疫医", "废墟中的机器人"};
const std::vector<std::string> k其余 = {"普通僵尸", "路障僵尸", "铁桶僵尸", "豌豆射手", "向日葵",
                                        "坚果",     "三倍体",   "众筹复生", "使徒",     "伴舞僵尸"};

TEST_F(抽牌, InnateCardsAreDrawnFirstInAnOrderOfTheirOwn) {
    std::set<std::vector<std::string>> 固有顺序;
    // One seed could give the listed order by chance; over six, at least two orders must differ.
    for (uint64_t 种子 : {1, 2, 3, 4, 5, 6}) {
        std::vector<std::string> 卡组 = k其余;
        // The innate cards go in after the fourth card, so they can't come first merely by their
        // place in the deck.
        卡组.insert(卡组.begin() + 4, k固有.begin(), k固有.end());
        开战({.卡组 = 卡组, .种子 = 种子});
        ASSERT_EQ(背景::玩家卡组.size(), 13u);
        发送(消息::抽牌, 3);
        帧();
        auto 前三 = 手牌名();
        // Stored before the sort, which would make the three names the same for every seed.
        固有顺序.insert(前三);
        std::ranges::sort(前三);
        auto 期望 = k固有;
        std::ranges::sort(期望);
        EXPECT_EQ(前三, 期望) << "seed " << 种子;
        EXPECT_EQ(背景::玩家卡组.size(), 10u);
    }
    EXPECT_GT(固有顺序.size(), 1u) << "the innate cards are shuffled among themselves";
}

TEST_F(抽牌, AnEmptyPileShowsOneToastPerMissingCard) {
    开战({.卡组 = {"普通僵尸"}});
    发送(消息::抽牌, 3);
    帧();
    EXPECT_EQ(手牌名(), std::vector<std::string>{"普通僵尸"});
    EXPECT_EQ(牌本体::手牌数, 1);
    EXPECT_EQ(抽到次数, 1) << "2301 only for the card that came from the pile";
    // Three draws from a pile of one leave two without a card, hence two toasts.
    EXPECT_EQ(提示(), (std::vector<std::string>{"你已无牌可抽！", "你已无牌可抽！"}));
}

TEST_F(抽牌, PileNumbersCarryIntoTheHandAndIndexesFollowTheDraws) {
    开战({.卡组 = {"普通僵尸", "路障僵尸"}});
    // Set at index 0 after the pile is built, so the numbers belong to whichever card the shuffle
    // put on top; its name is read below for the same reason.
    背景::玩家卡组费[0] = 9;
    背景::玩家卡组攻[0] = 5;
    const std::string 首张 = 背景::玩家卡组[0];
    发送(消息::抽牌, 2);
    帧();
    const auto 手 = 手牌();
    ASSERT_EQ(手.size(), 2u);
    EXPECT_EQ(手[0]->名字, 首张);
    EXPECT_EQ(手[0]->我是第几张牌, 1);
    EXPECT_EQ(手[1]->我是第几张牌, 2);
    EXPECT_EQ(手[0]->费用, 9);
    EXPECT_EQ(手[0]->攻击力, 5);
    EXPECT_EQ(手[0]->费用文字->text, "9");
    // The lists must shrink together, or the numbers left behind would attach themselves to other
    // cards.
    EXPECT_TRUE(背景::玩家卡组.empty() && 背景::玩家卡组费.empty() && 背景::玩家卡组血.empty());
}

TEST_F(抽牌, AnIndexOutsideThePileIsIgnored) {
    开战({.卡组 = {"普通僵尸"}});
    auto* 本体 = 世界().find_all<牌本体>().front();
    // With one card in the pile only index 0 is valid, so -1 and 1 are the nearest misses on
    // either side.
    本体->抽指定牌(-1);
    本体->抽指定牌(1);
    帧();
    EXPECT_EQ(牌本体::手牌数, 0);
    EXPECT_EQ(背景::玩家卡组.size(), 1u);
    EXPECT_EQ(抽到次数, 0);
}

} // namespace
