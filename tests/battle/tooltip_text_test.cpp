// What the tooltip says: glossary entries in table order by substring, summaries of underlined cards
// (never the hovered card itself), ×25 costs, the birds' special texts, the unit information passed
// through, the jitter markers dropped, and nothing at all for a text with nothing to explain.
#include "battle/tooltip_text.h"
#include "core/background.h"
#include "tests/support/battle_statics.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Tests 悬浮提示文字, which turns the text of a hovered card or unit into the text of the tooltip panel.
// It is given nothing but that text, so a card is recognised by its wording, from the card table
// that SetUp fills anew for each test. The expected panels are built from glossary entries fetched
// by 释义, then card summaries, joined by 连. One test compares the glossary itself word for word,
// which is why the others may take its wording from the table.
class 提示文字 : public ::testing::Test {
  protected:
    void SetUp() override {
        测试::清空背景();
        // The numbers are cost, attack and health. The order of these calls counts, because
        // summaries follow it: 向日葵 is added before 能量花, although 小种子 names them the other way
        // round.
        背景::添加("向日葵", 1, 0, 2, "光能。");
        背景::添加("伴舞僵尸", 1, 1, 1, "抽取：所有己方单位获得+1/+1。");
        背景::添加("舞王僵尸", 5, 3, 4, "打出：召唤4个<u>伴舞僵尸</u>。");
        // This card names itself, which makes it the case for leaving the hovered card out of the
        // summaries.
        背景::添加("雪橇车僵尸小队", 3, 1, 3, "打出：召唤一个<u>雪橇车僵尸小队</u>。回合开始：离场。");
        背景::添加("能量花", 1, 0, 0, "抽2张牌。");
        背景::添加("小种子", 1, 0, 0, "固有。发现：<u>能量花</u>或<u>向日葵</u>。");
        背景::添加("小鸟", 2, 1, 2, "亡语：召唤一个小鸟。");
        背景::添加("大鸟", 4, 2, 6, "它在守夜。");
        背景::添加("高鸟", 4, 3, 5, "它在称量。");
        背景::添加("终末鸟", 9, 9, 9, "它来了。");
    }
    void TearDown() override { 测试::清空背景(); }

    static std::string 释义(std::string_view 词) {
        for (const 词条释义& e : 词条释义表()) {
            if (e.词 == 词) {
                return std::string(e.文);
            }
        }
        // A non-fatal failure, since the fatal assertions work only in functions that return void.
        // The empty string then lets the test go on to its comparison.
        ADD_FAILURE() << "no entry for " << 词;
        return {};
    }
    // The entries joined as the panel joins them, the last one's paragraph break cut off.
    static std::string 连(std::initializer_list<std::string> 段) {
        std::string 文;
        for (const auto& s : 段) {
            文 += s;
        }
        // The break <br><br> is eight bytes long. The Chinese text before it takes several bytes a
        // character, but the cut never reaches it as long as the last piece ends in that break.
        return 文.substr(0, 文.size() - 8);
    }
};

// Each entry as the player reads it, in the order the panel lists them.
TEST_F(提示文字, TheGlossaryHoldsItsTwentySevenEntriesAsWrittenInOrder) {
    // Written out in full and not fetched through 释义, so that a changed character or a moved entry
    // in the table shows up here.
    const std::pair<std::string_view, std::string_view> 应有[] = {
        {"闪击", "<b>闪击：</b><br>打出的第一回合就可以攻击敌方本体。<br><br>"},
        {"钻地龙", "<b>钻地龙：</b><br>己方本体即将被攻击时，会移至攻击者前替本体承受伤害。<br><br>"},
        {"光能", "<b>光能X：</b><br>己方回合开始时额外获得X点费用。<br><br>"},
        {"狂热", "<b>狂热：</b><br>攻击如果消灭了单位，在本回合可以再次行动。<br><br>"},
        {"致命", "<b>致命：</b><br>攻击必定消灭单位。<br><br>"},
        {"游击", "<b>游击：</b><br>可以向左右移动，每次1格。<br><br>"},
        {"固有", "<b>固有：</b><br>这张牌在对战开始时必定在抽牌堆顶端。<br><br>"},
        {"奇巧", "<b>奇巧：</b><br>这张牌被弃掉时会发动使用这张牌时的效果。<br><br>"},
        {"独一无二",
         "<b>独一无二：</b><br>构筑套牌时，在一副套牌中最多携带1张具有此词条的同名卡牌。场上有具有此词条的人"
         "机阵营同名单位时，人机不会打出此单位。<br><br>"},
        {"投掷", "<b>投掷：</b><br>可以攻击前方两格和三格的单位，但不能攻击前方一格的单位。<br><br>"},
        {"双重打击", "<b>双重打击：</b><br>每回合可以额外攻击1次。<br><br>"},
        {"打出", "<b>打出：</b><br>从手牌中打出或成功被召唤时触发，被变形出时不触发。<br><br>"},
        {"亡语", "<b>亡语：</b><br>因血量不大于零死亡时触发，被变形时不触发。<br><br>"},
        {"回合开始",
         "<b>回合开始：</b><br>我方回合开始时触发，同时计算多个此效果的单位时优先计算后打出的。<br><br>"},
        {"抽取", "<b>抽取：</b><br>加入手牌时触发，包括魅惑和发现。<br><br>"},
        {"受击", "<b>受击：</b><br>受到伤害且没死亡时触发。<br><br>"},
        {"暴怒", "<b>暴怒：</b><br>第一次受到伤害且没死亡时触发。<br><br>"},
        {"龙吼", "<b>龙吼：</b><br>抽牌时触发，包括发现。<br><br>"},
        {"流放", "<b>流放：</b><br>从手牌最左侧或最右侧打出时触发。<br><br>"},
        {"召唤",
         "<b>召唤：</"
         "b><br>将指定的单位加入战场，通常与自己同一阵营。若是玩家阵营，召唤在从右往左，从下往上第一个"
         "空位。若是人机阵营，召唤在从左往右，从上往下第一个空位。不可召唤在敌方支援线，若己方支援线和前线没"
         "有空位，不会触发此效果。<br><br>"},
        {"离场", "<b>离场：</b><br>不触发亡语的消灭自己。<br><br>"},
        {"变形", "<b>变形：</"
                 "b><br>使单位的属性值、卡图、技能变成指定的单位，不会重置词条、存活回合数、行动次数，不会触"
                 "发亡语和打出。<br><br>"},
        {"魅惑", "<b>魅惑：</"
                 "b><br>使指定的单位移入玩家手牌，不会触发其亡语，会触发其抽取，其属性值不会变化。<br><br>"},
        {"发现", "<b>发现：</b><br>查看指定的卡牌，选择一张加入手牌，会触发其抽取效果。<br><br>"},
        {"复制", "<b>复制：</b><br>将指定手牌的同名卡牌加入手牌，不会复制额外的属性值、词条等。<br><br>"},
        {"前线", "<b>前线：</"
                 "b><br>从上往下数第三条横列，双方的单位都不可跨过前线，到达前线即可攻击敌方本体。<br><br>"},
        {"黄油", "<b>黄油：</b><br>敌方回合开始时，获得等同于黄油层数的攻击力，然后层数清零。<br><br>"},
    };
    const auto 表 = 词条释义表();
    // Fatal on purpose: the loop below indexes 应有 by the table's length and would run past its end
    // if the table were longer.
    ASSERT_EQ(表.size(), std::size(应有));
    for (size_t i = 0; i < 表.size(); ++i) {
        EXPECT_EQ(表[i].词, 应有[i].first) << i;
        EXPECT_EQ(表[i].文, 应有[i].second) << 应有[i].first;
    }
}

struct 释义例 {
    const char* 说明;
    const char* 原介绍;
    std::vector<const char*> 词; // the entries expected, in this order
};

// In the first row the text has 回合开始, 致命, 闪击, but the table has 闪击 first and 回合开始 last, so the
// panel lists them in reverse of the text.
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
        // The result is an optional compared with a plain string: one without a value counts as
        // unequal, so a missing panel fails here without being dereferenced.
        EXPECT_EQ(悬浮提示文字(例.原介绍), 期望.substr(0, 期望.size() - 8));
    }
}

TEST_F(提示文字, AKeywordWrittenWithItsNumberIsExplainedWithThatNumber) {
    // The entry has its X twice, in the heading and in the sentence, and both take the number. The
    // 12 below shows that all its digits are read, not just the first.
    const std::string 光能3 = "<b>光能3：</b><br>己方回合开始时额外获得3点费用。";
    EXPECT_EQ(悬浮提示文字("光能3。"), 光能3);
    EXPECT_EQ(悬浮提示文字("光能12。"), "<b>光能12：</b><br>己方回合开始时额外获得12点费用。");
    EXPECT_EQ(悬浮提示文字("获得光能的力量。光能3。"), 光能3) << "the first mention with a number counts";
    EXPECT_EQ(悬浮提示文字("闪击3。"), 连({释义("闪击")})) << "an entry without X is left alone";
}

TEST_F(提示文字, UnderlinedCardsAreSummarisedButNeverTheHoveredCardItself) {
    // The summary's own text contains 抽取, yet no entry for 抽取 is expected: the glossary looks at
    // the hovered text alone, not at the summaries added to it.
    EXPECT_EQ(悬浮提示文字("打出：召唤4个<u>伴舞僵尸</u>。"),
              连({释义("打出"), 释义("召唤"),
                  "<b>伴舞僵尸：</b><br>1/1/1<br>抽取：所有己方单位获得+1/+1。<br><br>"}));
    const auto 自己 = 悬浮提示文字("打出：召唤一个<u>雪橇车僵尸小队</u>。回合开始：离场。");
    ASSERT_TRUE(自己);
    // The search is for the summary's heading, in bold and with its colon, so glossary entries in
    // the panel do not disturb it.
    EXPECT_EQ(自己->find("<b>雪橇车僵尸小队：</b>"), std::string::npos) << *自己;
    // The same underlined name, but the text is only one sentence of that card's wording, so it
    // does not count as the card itself.
    EXPECT_EQ(悬浮提示文字("召唤一个<u>雪橇车僵尸小队</u>。"),
              连({释义("召唤"),
                  "<b>雪橇车僵尸小队：</b><br>3/1/3<br>打出：召唤一个<u>雪橇车僵尸小队</u>。回合开始：离场。"
                  "<br><br>"}))
        << "any other text does list it";
}

TEST_F(提示文字, ASpellSummaryShowsItsCostFollowedBy费AndTimes25WithThatSetting) {
    const std::string 原 = "固有。发现：<u>能量花</u>或<u>向日葵</u>。";
    // 能量花 has no health and shows just 1费, while 向日葵 shows cost, attack and health as 1/0/2.
    EXPECT_EQ(悬浮提示文字(原), 连({释义("固有"), 释义("发现"), "<b>向日葵：</b><br>1/0/2<br>光能。<br><br>",
                                    "<b>能量花：</b><br>1费<br>抽2张牌。<br><br>"}))
        << "summaries in card-table order";
    // Switched on after the first check, so the same text is seen with both settings. Only the
    // cost is multiplied, 1 × 25 = 25; the 0/2 of 向日葵 stays.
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
    // The three smaller birds share this rumour, which stands ahead of whatever the glossary adds.
    const std::string 传闻 = "有传闻说，其他两只鸟在场时，打出此牌，就会有一只可怕的怪物降临于世……<br><br>";
    // 小鸟 mentions 亡语 and 召唤 and gets both entries after the rumour; its name is not underlined
    // there, so no summary follows. The other two texts hold no keyword and leave the rumour
    // alone.
    const std::pair<std::string, std::string> 三鸟[] = {
        {"亡语：召唤一个小鸟。", 连({传闻, 释义("亡语"), 释义("召唤")})},
        {"它在守夜。", 连({传闻})},
        {"它在称量。", 连({传闻})},
    };
    for (const auto& [技能, 期望] : 三鸟) {
        EXPECT_EQ(悬浮提示文字(技能), 期望) << 技能;
    }
}

TEST_F(提示文字, AUnitsOwnInformationPassesThroughWithoutItsMark) {
    // The text ends in 钻地龙, a glossary word, so an entry would be added if unit information went
    // through the usual lookup.
    const std::string 信息 = "单位信息<b>坚果</b><br>阵营：<color=green>己方</color><br>词条：<br>钻地龙";
    EXPECT_EQ(悬浮提示文字(信息), 信息.substr(单位信息标记.size()))
        << "no glossary for a unit's own information";
}

TEST_F(提示文字, NothingToExplainMeansNoPanel) {
    // In turn: an empty text, one without a keyword, an underlined name that is not in the card
    // table, and markers with nothing between them. Each must give no value, which is not the same
    // as an empty string.
    for (const char* 原 :
         {"", "一只随处可见的僵尸，满脑子只想着脑子。", "<u>不存在的牌</u>", "<抖动></抖动>"}) {
        EXPECT_EQ(悬浮提示文字(原), std::nullopt) << 原;
    }
}

} // namespace
