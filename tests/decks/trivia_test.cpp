// The trivia panel of the codex: its table names only cards, a player-made card tells its own story, and
// on the real scene the panel types beside the enlarged card, holds, erases once the card is closed, and
// goes; a card without a story opens none.
#include "decks/trivia.h"
#include "tests/decks/decks_support.h"

#include "core/diy_blocks.h"
#include "core/pref_keys.h"
#include "core/text_tools.h"
#include "engine/text_label.h"

#include <algorithm>
#include <set>

namespace {

class Trivia : public 测试::卡组夹具 {
  protected:
    // The codex with these cards collected, one card enlarged by a right click.
    void 放大(const std::string& 收集, const std::string& 名字) {
        启动([&](eng::Preferences& p) { p.set_string(偏好键::图鉴, 收集); });
        世界().load_scene("图鉴");
        帧(60);
        for (牌克隆体* c : 角色卡牌(世界(), 牌克隆体::图鉴)) {
            if (c->名字 == 名字) {
                点击(c->object().transform.position().xy(), 1);
                return;
            }
        }
        ADD_FAILURE() << 名字 << " is not in the column";
    }
    趣闻* 面板() {
        const auto 全部 = 世界().find_all<趣闻>();
        return 全部.empty() ? nullptr : 全部.front();
    }
    // A click on the enlarged card folds it away; the codex shows cards again once it is gone.
    void 关闭放大() {
        点击({0, 0});
        for (int i = 0; i < 120 && !背景::展示卡牌; ++i) {
            帧();
        }
        ASSERT_TRUE(背景::展示卡牌) << "the enlarged card is closed";
    }
    int 可见() { return 面板()->文字->max_visible_characters; }
};

TEST_F(Trivia, EveryKeyOfTheTableIsACardAndTheGivenStoriesStandAsWritten) {
    启动();
    std::set<std::string_view> 见过;
    for (const 趣闻条目& 项 : 趣闻表()) {
        EXPECT_GE(背景::卡牌索引(项.卡名), 0) << 项.卡名 << " is no card";
        EXPECT_TRUE(见过.insert(项.卡名).second) << 项.卡名 << " twice";
        EXPECT_FALSE(项.文本.empty()) << 项.卡名;
    }
    EXPECT_EQ(趣闻表().size(), 43u + 6u) << "the table's 43 stories and the six thanks";
    EXPECT_EQ(趣闻文本("饥肠辘辘"), "我饥饿……");
    EXPECT_EQ(趣闻文本("僵尸盲盒"), "*他们来了……");
    EXPECT_EQ(趣闻文本("疫医"), "<color=purple>吾会治愈所有的疾病，你将重获新生。</color>");
    EXPECT_EQ(趣闻文本("普通僵尸"),
              "一名普通到不能再普通的普通僵尸。<br>即便如此，从2009年至今，他从未放弃过对脑子的追求。");
    EXPECT_EQ(趣闻文本("路障僵尸"), std::nullopt);
}

TEST_F(Trivia, APlayerMadeCardTellsItsOwnStoryField) {
    启动();
    背景::DIY卡牌效果 = 读取DIY卡牌块(*eng::read_file(测试::夹具("diy_blocks.txt")));
    背景::注册DIY卡牌();
    EXPECT_EQ(趣闻文本("星星"), "会发光");
    EXPECT_EQ(趣闻文本("火球"), std::nullopt) << "a player-made card without the field has none";
}

TEST_F(Trivia, TypesWhileEnlargedHoldsThenErasesOnceTheCardIsClosed) {
    放大("疫医&路障僵尸", "疫医");
    ASSERT_NE(面板(), nullptr);
    const int n = 字符数(*趣闻文本("疫医"));
    const int 早 = 可见();
    EXPECT_GT(早, 0);
    EXPECT_LT(早, n) << "typed one character every 0.03 s";
    帧(int(n * 趣闻::每字秒数 * 60) + 10);
    EXPECT_EQ(可见(), n);
    帧(120);
    ASSERT_NE(面板(), nullptr) << "held while the card stays enlarged";
    EXPECT_EQ(可见(), n);

    关闭放大();
    帧(3);
    ASSERT_NE(面板(), nullptr);
    EXPECT_LT(可见(), n) << "erasing once the card is closed";
    帧(int(n * 趣闻::每字秒数 * 60) + 10);
    EXPECT_EQ(面板(), nullptr);
}

TEST_F(Trivia, ClosingWhileStillTypingLetsTheTypingFinishThenErases) {
    放大("普通僵尸", "普通僵尸");
    ASSERT_NE(面板(), nullptr);
    const int n = 字符数(*趣闻文本("普通僵尸"));
    关闭放大();
    ASSERT_LT(可见(), n) << "still typing";
    int 最多 = 0;
    for (int i = 0; i < 2 * n * 2 + 20 && 面板(); ++i) {
        最多 = std::max(最多, 可见());
        帧();
    }
    EXPECT_EQ(最多, n) << "the whole story was typed";
    EXPECT_EQ(面板(), nullptr) << "and then erased";
}

TEST_F(Trivia, ACardWithoutAStoryOpensNoPanel) {
    放大("路障僵尸", "路障僵尸");
    EXPECT_FALSE(背景::展示卡牌) << "the card is enlarged";
    EXPECT_EQ(面板(), nullptr);
}

} // namespace
