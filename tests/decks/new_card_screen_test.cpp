// The new-card screen on the real scene: 8 to 11 picks of the run's pool heaped at the top that fall
// apart over the desk, and one click taking a pick into the deck.
#include "decks/deck_rules.h"
#include "decks/new_card_screen.h"
#include "tests/decks/decks_support.h"

#include <algorithm>
#include <set>

namespace {

class NewCardScreen : public 测试::卡组夹具 {
  protected:
    std::vector<牌克隆体*> 选牌() { return 角色卡牌(世界(), 牌克隆体::新增); }
};

TEST_F(NewCardScreen, EightToElevenPicksOfTheRunPoolScatterDownward) {
    std::set<size_t> 张数;
    for (uint64_t 种子 = 1; 种子 <= 12; ++种子) {
        启动();
        世界().random().seed(种子);
        背景::小卡池 = {"坚果", "豌豆射手"};
        世界().load_scene("新增卡牌");
        帧(90);
        const auto 牌 = 选牌();
        张数.insert(牌.size());
        ASSERT_GE(牌.size(), size_t(新增卡牌::最少张数));
        ASSERT_LE(牌.size(), size_t(新增卡牌::最多张数));
        std::set<int> 编号;
        for (牌克隆体* c : 牌) {
            EXPECT_TRUE(c->名字 == "坚果" || c->名字 == "豌豆射手") << c->名字;
            EXPECT_LT(c->object().transform.position().y, 7) << "fell from the heap at the top";
            编号.insert(c->ID);
        }
        EXPECT_EQ(int(*编号.rbegin()), int(牌.size()) - 1) << "numbered 0, 1, …";
    }
    EXPECT_GT(张数.size(), 1u) << "the heap's size is drawn, not fixed";
}

TEST_F(NewCardScreen, AClickTakesThePickIntoTheDeckAndWithoutARunTheCollectibleCardsAreOffered) {
    启动();
    世界().load_scene("新增卡牌");
    帧(90);
    const auto 非衍生 = 构筑规则::非衍生牌().value();
    ASSERT_FALSE(选牌().empty());
    for (牌克隆体* c : 选牌()) {
        EXPECT_NE(std::ranges::find(非衍生, c->名字), 非衍生.end()) << c->名字 << " is derived";
    }

    背景::小卡池 = {"坚果"};
    世界().load_scene("新增卡牌");
    帧(90);
    const auto 牌 = 选牌();
    ASSERT_FALSE(牌.empty());
    点击(牌.back()->object().transform.position().xy());
    EXPECT_EQ(背景::构筑, std::vector<std::string>{"坚果"});
}

} // namespace
