// What the tooltip says: glossary entries in table order by substring, summaries of underlined cards
// (never the hovered card itself), ×25 costs, the birds' special texts, the unit information passed
// through, the jitter markers dropped, and nothing at all for a text with nothing to explain.
#include "battle/tooltip_text.h"
#include "core/background.h"
#include "tests/support/battle_statics.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class 提示文字 : public ::testing::Test {
  protected:
    void SetUp() override {
        测试::清空背景();
        背景::添加("向日葵", 1, 0, 2, "光能。");
        背景::添加("伴舞僵尸", 1, 1, 1, "抽取：所有己方单位获得+1/+1。");
        背景::添加("舞王僵尸", 5, 3, 4, "打出：召唤4个<u>伴舞僵尸</u>。");
        背景::添加("雪橇车僵尸小队", 3, 1, 3, "打出：召唤一个<u>雪橇车僵尸小队</u>。回合开始：离场。");
        背景::添加("能量花", 1, 0, 0, "抽2张牌。");
        背景::添加("小种子", 1, 0, 0, "固有。发现：<u>能量花</u>或<u>向日葵</u>。");
        背景::添加("小鸟", 2, 1, 2, "亡语：召唤一个小鸟。");
        背景::添加("终末鸟", 9, 9, 9, "它来了。");
    }
    void TearDown() override { 测试::清空背景(); }

    static std::string 释义(std::string_view 词) {
        for (const 词条释义& e : 词条释义表()) {
            if (e.词 == 词) {
                return std::string(e.文);
            }
        }
        ADD_FAILURE() << "no entry for " << 词;
        return {};
    }
    // The entries joined as the panel joins them, the last one's paragraph break cut off.
    static std::string 连(std::initializer_list<std::string> 段) {
        std::string 文;
        for (const auto& s : 段) {
            文 += s;
        }
        return 文.substr(0, 文.size() - 8);
    }
};

TEST_F(提示文字, TheGlossaryHasItsTwentySevenEntriesEachEndingInAParagraphBreak) {
    const auto 表 = 词条释义表();
    ASSERT_EQ(表.size(), 27u);
    EXPECT_EQ(表.front().词, "闪击");
    EXPECT_EQ(表.back().词, "黄油");
    for (const 词条释义& e : 表) {
        EXPECT_TRUE(e.文.starts_with("<b>")) << e.词;
        EXPECT_TRUE(e.文.ends_with("<br><br>")) << e.词;
    }
}

struct 释义例 {
    const char* 说明;
    const char* 原介绍;
    std::vector<const char*> 词; // the entries expected, in this order
};

const 释义例 k释义例[] = {
    {"three keywords in table order, not in text order",
     "回合开始：抽1张牌。致命。闪击。",
     {"闪击", "致命", "回合开始"}},
    {"no number after the keyword: the entry keeps its X", "光能。", {"光能"}},
    {"inside a longer word", "闪击者的朋友。", {"闪击"}},
    {"each keyword once however often it appears", "致命。致命。", {"致命"}},
    {"the jitter markers go", "<抖动>你输掉这局对战。</抖动>抽取：", {"抽取"}},
};

TEST_F(提示文字, GlossaryEntriesFollowTheTableWheneverTheTextContainsTheWord) {
    for (const 释义例& 例 : k释义例) {
        SCOPED_TRACE(例.说明);
        std::string 期望;
        for (const char* 词 : 例.词) {
            期望 += 释义(词);
        }
        EXPECT_EQ(悬浮提示文字(例.原介绍), 期望.substr(0, 期望.size() - 8));
    }
}

TEST_F(提示文字, AKeywordWrittenWithItsNumberIsExplainedWithThatNumber) {
    const std::string 光能3 = "<b>光能3：</b><br>己方回合开始时额外获得3点费用。";
    EXPECT_EQ(悬浮提示文字("光能3。"), 光能3);
    EXPECT_EQ(悬浮提示文字("光能12。"), "<b>光能12：</b><br>己方回合开始时额外获得12点费用。");
    EXPECT_EQ(悬浮提示文字("获得光能的力量。光能3。"), 光能3) << "the first mention with a number counts";
    EXPECT_EQ(悬浮提示文字("闪击3。"), 连({释义("闪击")})) << "an entry without X is left alone";
}

TEST_F(提示文字, UnderlinedCardsAreSummarisedButNeverTheHoveredCardItself) {
    EXPECT_EQ(悬浮提示文字("打出：召唤4个<u>伴舞僵尸</u>。"),
              连({释义("打出"), 释义("召唤"),
                  "<b>伴舞僵尸：</b><br>1/1/1<br>抽取：所有己方单位获得+1/+1。<br><br>"}));
    const auto 自己 = 悬浮提示文字("打出：召唤一个<u>雪橇车僵尸小队</u>。回合开始：离场。");
    ASSERT_TRUE(自己);
    EXPECT_EQ(自己->find("<b>雪橇车僵尸小队：</b>"), std::string::npos) << *自己;
    EXPECT_EQ(悬浮提示文字("召唤一个<u>雪橇车僵尸小队</u>。"),
              连({释义("召唤"),
                  "<b>雪橇车僵尸小队：</b><br>3/1/3<br>打出：召唤一个<u>雪橇车僵尸小队</u>。回合开始：离场。"
                  "<br><br>"}))
        << "any other text does list it";
}

TEST_F(提示文字, ASpellSummaryShowsItsCostFollowedBy费AndTimes25WithThatSetting) {
    const std::string 原 = "固有。发现：<u>能量花</u>或<u>向日葵</u>。";
    EXPECT_EQ(悬浮提示文字(原), 连({释义("固有"), 释义("发现"), "<b>向日葵：</b><br>1/0/2<br>光能。<br><br>",
                                    "<b>能量花：</b><br>1费<br>抽2张牌。<br><br>"}))
        << "summaries in card-table order";
    背景::费用25倍 = true;
    const auto 文 = 悬浮提示文字(原);
    ASSERT_TRUE(文);
    EXPECT_NE(文->find("<b>能量花：</b><br>25费<br>"), std::string::npos);
    EXPECT_NE(文->find("<b>向日葵：</b><br>25/0/2<br>"), std::string::npos);
}

TEST_F(提示文字, TheBirdsHaveTheirOwnTextsFirst) {
    const auto 终末 = 悬浮提示文字("它来了。");
    ASSERT_TRUE(终末);
    EXPECT_TRUE(终末->starts_with("<color=red><b>终末鸟</color><br>打出：</b>")) << *终末;
    const auto 小鸟 = 悬浮提示文字("亡语：召唤一个小鸟。");
    ASSERT_TRUE(小鸟);
    EXPECT_TRUE(小鸟->starts_with(
        "有传闻说，其他两只鸟在场时，打出此牌，就会有一只可怕的怪物降临于世……<br><br>" + 释义("亡语")))
        << *小鸟;
}

TEST_F(提示文字, AUnitsOwnInformationPassesThroughWithoutItsMark) {
    const std::string 信息 = "单位信息<b>坚果</b><br>阵营：<color=green>己方</color><br>词条：<br>钻地龙";
    EXPECT_EQ(悬浮提示文字(信息), 信息.substr(单位信息标记.size()))
        << "no glossary for a unit's own information";
}

TEST_F(提示文字, NothingToExplainMeansNoPanel) {
    for (const char* 原 :
         {"", "一只随处可见的僵尸，满脑子只想着脑子。", "<u>不存在的牌</u>", "<抖动></抖动>"}) {
        EXPECT_EQ(悬浮提示文字(原), std::nullopt) << 原;
    }
}

} // namespace
