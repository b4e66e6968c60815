// The editor's hints: which of its lists each place of a line offers (the verbs being the effect language's
// own), the narrowing by a word being typed, that what it offers passes the verdict, Tab replacing the word
// around the caret, and the colour of the verdict.
#include "effects/diy_hints.h"

#include "core/text_tools.h"
#include "effects/effect_action.h"
#include "effects/effect_validator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using 词 = std::vector<std::string>;
using namespace 编辑提示;

// A list the editor offers, by its name.
词 表(std::string_view 名) {
    for (const 词表& t : 全部词表()) {
        if (t.名称 == 名) {
            return {t.词.begin(), t.词.end()};
        }
    }
    ADD_FAILURE() << "no list " << 名;
    return {};
}

// Entries starting with "@" stand for a whole list of the editor, the others for themselves.
词 展开(std::initializer_list<std::string> 项) {
    词 出;
    for (const std::string& x : 项) {
        const 词 加 = x.starts_with("@") ? 表(std::string_view(x).substr(1)) : 词{x};
        出.insert(出.end(), 加.begin(), 加.end());
    }
    return 出;
}

int 末(std::string_view 文本) {
    return 字符数(文本);
}

// The effect language's verbs, as its own table names them.
词 所有动词() {
    词 出;
    for (int i = 0; i <= int(动词::发现); ++i) {
        出.emplace_back(动词名(动词(i)));
    }
    return 出;
}

词 排好(词 w) {
    std::ranges::sort(w);
    return w;
}

TEST(DiyHints, AfterAConditionComeTheEffectLanguagesVerbsEveryOne) {
    const 词 动作 = 获取候选词("打出：如果 手牌数 大于 3 那么 ", 末("打出：如果 手牌数 大于 3 那么 "));
    EXPECT_EQ(动作, 表("动作名"));
    EXPECT_EQ(排好(动作), 排好(所有动词())) << "each verb once, and nothing else";
    const 词 开头 = 获取候选词("", 0);
    ASSERT_FALSE(开头.empty());
    EXPECT_EQ(开头.front(), "如果") << "a line opens with a condition or an action";
    for (const std::string& w : 开头) {
        EXPECT_TRUE(w == "如果" || std::ranges::count(所有动词(), w) == 1) << w << " is no verb";
    }
}

// Which list follows which words: the caret's context, not the words themselves, is what is under test.
TEST(DiyHints, EachPlaceOfALineOffersItsList) {
    struct 候选例 {
        std::string 文本;
        int 光标; // −1: at the end
        词 期望;
    };
    const 候选例 例[] = {
        {"", -1, 展开({"@开头词"})},
        {"   ", -1, 展开({"@开头词"})},
        {"打出：", -1, 展开({"@开头词"})},
        {"打出：如果 ", -1, 展开({"@对象名"})},
        {"打出：如果 手牌数 ", -1, 展开({"@比较符"})},
        {"打出：如果 手牌数 大于 ", -1, 展开({"@对象名", "数值（数字或表达式）"})},
        {"打出：如果 手牌数 大于 3 ", -1, {"那么"}},
        {"打出：如果 手牌数 大于 3 那么 造成伤害 随机单位 ", -1, 展开({"数值（数字或表达式）", "@对象名"})},
        {"打出：如果 手牌数 大于 3 那么 魅惑 随机单位 ", -1, {}},
        {"打出：如果 手牌数 大于 3 那么 治疗 ", -1, 展开({"@动作名"})},
        {"打出：造成伤害 ", -1, 展开({"@单位目标"})},
        {"打出：造成伤害 随机单位 1 ", -1, {}},
        {"打出：魅惑 随机单位 ", -1, 展开({"数值（数字或表达式）", "@对象名"})},
        {"打出：抽牌 1 ", -1, {}},
        {"打出：弃掉 ", -1, 展开({"@手牌目标"})},
        {"打出：设置单位属性 自己 ", -1, 展开({"@属性名"})},
        {"打出：召唤 坚果 ", -1, 展开({"@阵营关键词"})},
        {"打出：加入卡组 坚果 ", -1, 展开({"@位置"})},
        {"打出：获得词条 自己 ", -1, {"词条名（自定义）"}},
        {"打出：变形 自己 ", -1, {"单位名（自定义）"}},
        {"打出：获取手牌 ", -1, 展开({"卡牌名（自定义）", "@随机关键词"})},
        {"打出：发现 坚果 普通僵尸 ", -1, 展开({"卡牌名（自定义）", "@随机关键词"})},
        {"打出：选择单位 ", -1, {}},
        // The caret, not the end of the text, decides.
        {"打出：造成伤害 随机单位 1", 8, 展开({"@单位目标"})},
        // A new line starts afresh, whatever the line before it held.
        {"名字：甲\n费用：1\n", -1, 展开({"@开头词"})},
    };
    for (const auto& e : 例) {
        const int 光标 = e.光标 < 0 ? 末(e.文本) : e.光标;
        EXPECT_EQ(获取候选词(e.文本, 光标), e.期望) << "「" << e.文本 << "」 caret " << 光标;
    }
}

// A word being typed narrows the offer to what starts with it, from every list that fits the place.
TEST(DiyHints, AWordBeingTypedKeepsOnlyTheSuggestionsItBegins) {
    const std::pair<std::string, std::string> 例[] = {
        {"设", "设"}, {"打出：抽", "抽"}, {"打出：费用", "费用"}, {"名字：甲\n造", "造"}};
    for (const auto& [文本, 前缀] : 例) {
        const 词 候选 = 获取候选词(文本, 末(文本));
        EXPECT_FALSE(候选.empty()) << 文本;
        for (const std::string& w : 候选) {
            EXPECT_TRUE(w.starts_with(前缀)) << 文本 << " offers " << w;
        }
    }
    const 词 设 = 获取候选词("设", 1);
    for (const std::string& w : 表("开头词")) {
        EXPECT_EQ(std::ranges::count(设, w), w.starts_with("设") ? 1 : 0) << w;
    }
}

// What the editor offers in a place, the effect language takes there.
TEST(DiyHints, EverySuggestedTargetComparatorAndObjectPassesTheVerdict) {
    for (const std::string& 目标 : 表("单位目标")) {
        EXPECT_EQ(验证语法("打出：造成伤害 " + 目标 + " 1"), "正确：效果格式通过") << 目标;
    }
    for (const std::string& 比较 : 表("比较符")) {
        const std::string 值 = 比较.starts_with("是") ? "" : " 3";
        EXPECT_EQ(验证语法("打出：如果 手牌数 " + 比较 + 值 + " 那么 抽牌 1"), "正确：效果格式通过") << 比较;
    }
    for (const std::string& 对象 : 表("对象名")) {
        const std::string 结论 = 验证语法("打出：如果 " + 对象 + " 大于 3 那么 抽牌 1");
        EXPECT_EQ(结论.find("错误"), std::string::npos) << 对象 << ": " << 结论;
    }
}

TEST(DiyHints, TabReplacesTheWholeWordAroundTheCaretAndPutsTheCaretAfterIt) {
    struct 例 {
        const char* 文本;
        int 光标;
        const char* 期望;
        int 期望光标;
    };
    const 例 表[] = {
        {"打出：造 1", 3, "打出：造成伤害 1", 7},     // at the word's start
        {"打出：造成 1", 4, "打出：造成伤害 1", 7},   // in its middle
        {"打出：造成伤 1", 6, "打出：造成伤害 1", 7}, // at its end
        {"打出：造成伤", 6, "打出：造成伤害", 7},     // at the end of the text
        {"造，抽", 1, "造成伤害，抽", 4},             // up to the full-width comma
        {"打出：", 3, "打出：造成伤害", 7},           // no word: inserted at the caret
    };
    for (const auto& e : 表) {
        const auto r = 替换光标处的词(e.文本, e.光标, "造成伤害");
        EXPECT_EQ(r.文本, e.期望) << e.文本 << " caret " << e.光标;
        EXPECT_EQ(r.光标, e.期望光标) << e.文本 << " caret " << e.光标;
    }
}

TEST(DiyHints, TheVerdictIsRedForAnErrorGreenWhenRightAndGreyOtherwise) {
    EXPECT_EQ(结论颜色("错误：未知的动作名：飞"), 结论色::红);
    EXPECT_EQ(结论颜色("正确：效果格式通过"), 结论色::绿);
    EXPECT_EQ(结论颜色("正确：无效果内容"), 结论色::绿);
    EXPECT_EQ(结论颜色("警告：手牌位置将在游戏中计算"), 结论色::灰);
    EXPECT_EQ(结论颜色(""), 结论色::灰);
}

} // namespace
