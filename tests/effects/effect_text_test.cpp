// Segments of an effect text and the condition, then- and else-parts of a segment.
#include "core/text_tools.h"
#include "effects/effect_text.h"

#include <gtest/gtest.h>

namespace {
struct 文本行 {
    const char* 输入;
    const char* 期望;
};

std::string 拼(const std::vector<std::string_view>& 各段) {
    std::vector<std::string> 字(各段.begin(), 各段.end());
    return 连接(字, "|");
}

std::string 部分(const 解析结果<效果段>& 结果) {
    if (!结果.成功()) {
        return "错误：" + 结果.错误().消息;
    }
    const 效果段& 段 = 结果.值();
    if (!段.条件文本) {
        return "动作「" + 段.那么动作 + "」";
    }
    return "若「" + *段.条件文本 + "」则「" + 段.那么动作 + "」否则「" + 段.否则动作 + "」";
}
} // namespace

TEST(EffectSegments, SplitAtFullWidthCommasTrimmedWithoutBlankPieces) {
    const 文本行 表[] = {
        {"", ""},
        {"抽牌", "抽牌"},
        {"抽牌，获得费用 1", "抽牌|获得费用 1"},
        {"，，  抽牌 ，\u3000，获得费用 1，", "抽牌|获得费用 1"},
        {"抽牌,获得费用 1", "抽牌,获得费用 1"}, // the ASCII comma separates DIY blocks, not segments
        {" 造成伤害  自己 3 ", "造成伤害  自己 3"},
    };
    for (const auto& [输入, 期望] : 表) {
        EXPECT_EQ(拼(切分效果段(输入)), 期望) << "输入：" << 输入;
    }
}

TEST(EffectSegments, WordsSplitAtEverySingleSpace) {
    const 文本行 表[] = {
        {"造成伤害 自己 3", "造成伤害|自己|3"},
        {"造成伤害  自己 3", "造成伤害||自己|3"},
        {"抽牌 ", "抽牌|"},
        {"手牌数\u3000大于", "手牌数\u3000大于"}, // only the ASCII space separates words
    };
    for (const auto& [输入, 期望] : 表) {
        EXPECT_EQ(拼(按空格拆词(输入)), 期望) << "输入：" << 输入;
    }
}

TEST(EffectSegments, ConditionalPartsAroundThenAndElse) {
    const 文本行 表[] = {
        {"抽牌 2", "动作「抽牌 2」"},
        {"如果 手牌数 大于 3 那么 抽牌 1 否则 获得费用 1",
         "若「手牌数 大于 3」则「抽牌 1」否则「获得费用 1」"},
        {"手牌数 是偶数 那么 抽牌",
         "若「手牌数 是偶数」则「抽牌」否则「」"}, // "如果" is optional at run time
        {"如果 如果 手牌数 大于 如果 3 那么 抽牌", "若「手牌数 大于 3」则「抽牌」否则「」"},
        {"如果手牌数 大于 3 那么 抽牌", "若「如果手牌数 大于 3」则「抽牌」否则「」"}, // no space: not removed
        {"甲 那么 乙 那么 丙", "若「甲」则「乙」否则「」"},                           // later pieces ignored
        {"甲 那么 乙 那么 丙 否则 丁", "若「甲」则「乙 那么 丙」否则「丁」"},
        {"甲 那么 乙 否则 丙 否则 丁", "若「甲」则「乙」否则「丙 否则 丁」"},
        {"甲 那么  否则 丁", "若「甲」则「」否则「丁」"},
        {"甲 那么 否则 丁", "若「甲」则「」否则「丁」"}, // the two words share one space
        {"甲 那么", "动作「甲 那么」"},                  // " 那么 " needs the space after it
        {"甲 否则 乙 那么 丙", "错误：'否则' 不能出现在 '那么' 之前"},
        {"甲 否则 那么 丙", "错误：'否则' 不能出现在 '那么' 之前"},
        {"甲 否则 乙", "动作「甲 否则 乙」"}, // no " 那么 ": one action, whatever else it holds
    };
    for (const auto& [输入, 期望] : 表) {
        EXPECT_EQ(部分(拆分效果段(输入)), 期望) << "输入：" << 输入;
    }
}
