// Comparators, value expressions and conditions, evaluated against one fixed battle state.
#include "effects/effect_condition.h"

#include "effects_support.h"

#include <gtest/gtest.h>

#include <climits>

namespace {
// Every number different, so a name that reads the wrong field shows.
局面数值 局面(std::optional<int> 手牌位置 = std::nullopt) {
    return {.我方本体血量 = 30,
            .敌方本体血量 = 25,
            .我方费用 = 7,
            .敌方费用 = 6,
            .手牌数 = 4,
            .场上单位数 = 9,
            .回合数 = 11,
            .手牌位置 = 手牌位置};
}

struct 条件行 {
    const char* 输入;
    std::string 期望;
};
} // namespace

TEST(EffectComparators, TruthTableOfTheEightNames) {
    struct 真值 {
        const char* 名;
        int 左, 右;
        bool 期望;
    };
    const 真值 表[] = {
        {"大于", 2, 1, true},         {"大于", 1, 1, false},    {"小于", 1, 2, true},
        {"小于", 2, 2, false},        {"等于", -3, -3, true},   {"等于", 3, -3, false},
        {"不等于", 3, -3, true},      {"不等于", 0, 0, false},  {"大于等于", 1, 1, true},
        {"大于等于", 0, 1, false},    {"小于等于", 1, 1, true}, {"小于等于", 2, 1, false},
        {"是奇数", 3, 0, true},       {"是奇数", -3, 0, true},  {"是奇数", 4, 3, false},
        {"是奇数", INT_MAX, 0, true}, {"是偶数", 0, 1, true},   {"是偶数", -4, 0, true},
        {"是偶数", INT_MIN, 0, true}, {"是偶数", -1, 0, false},
    };
    for (const auto& [名, 左, 右, 期望] : 表) {
        const auto 符 = 解析比较符(名);
        ASSERT_TRUE(符.成功()) << 名;
        EXPECT_EQ(比较符名(符.值()), 名);
        EXPECT_EQ(比较(左, 符.值(), 右), 期望) << 左 << " " << 名 << " " << 右;
    }
    for (const char* 坏 : {"", ">", "大于 ", "等于等于", "是奇"}) {
        EXPECT_EQ(测试::描述(解析比较符(坏)), std::string("错误：不认识这个比较符号：") + 坏);
    }
}

TEST(EffectValues, SumsOfLiteralsAndObjectNames) {
    const 条件行 表[] = {
        {"", "0"},
        {"  ", "0"},
        {"5-2", "3"},
        {"-2+5", "3"},
        {"--3", "-3"}, // a second minus does not flip the sign back
        {"+-3", "-3"},
        {"-+3", "3"},
        {"5-", "5"},
        {" 5 - 2 ", "3"},
        {"007", "7"},
        {"手牌数+1", "5"},
        {"己方本体血量-敌方本体血量", "5"},
        {"费用+我方费用+敌方费用", "20"},
        {"场上单位数-当前回合数", "-2"},
        {"2147483647", "2147483647"},
        {"-2147483647-1", "-2147483648"},
        {"2147483647+1-1", "2147483647"}, // only the sum counts, not the way there
        {"2147483647+1", "错误：数值超出范围：2147483647+1"},
        {" -2147483647-2 ", "错误：数值超出范围：-2147483647-2"},
        {"2147483647+1+未知", "错误：不认识这个对象：未知"}, // the sum is checked once all terms are known
        {"-2147483648", "错误：不认识这个对象：2147483648"}, // the term has no sign, and 2^31 is no int
        {"99999999999", "错误：不认识这个对象：99999999999"},
        {"5 3", "错误：不认识这个对象：5 3"},
        {"手牌数*2", "错误：不认识这个对象：手牌数*2"},
        {"手牌位置", "错误：当前卡牌未传递，无法获取手牌位置"},
        {"手牌位置+未知", "错误：当前卡牌未传递，无法获取手牌位置"}, // terms fail in order
        {"未知+手牌位置", "错误：不认识这个对象：未知"},
    };
    for (const auto& [输入, 期望] : 表) {
        EXPECT_EQ(测试::描述(计算表达式(输入, 局面())), 期望) << "输入：" << 输入;
    }
    EXPECT_EQ(测试::描述(计算表达式("手牌位置*2", 局面(3))), "错误：不认识这个对象：手牌位置*2");
    EXPECT_EQ(测试::描述(计算表达式("手牌位置+手牌位置", 局面(3))), "6");
}

TEST(EffectConditions, TwoOrThreeWordsEvaluatedAtOnce) {
    const 条件行 表[] = {
        {"手牌数 是偶数", "4 是偶数 0"},
        {"手牌数 大于", "4 大于 0"},
        {"手牌数 大于 3", "4 大于 3"},
        {"手牌数+1 小于等于 己方本体血量-20", "5 小于等于 10"},
        {"-3 是奇数 99", "-3 是奇数 99"},
        {"手牌数 + 1 大于", "错误：条件格式错误，应为 '左 比较符 右' 或 '左 一元比较符'"},
        {"手牌数 大于 3 4", "错误：条件格式错误，应为 '左 比较符 右' 或 '左 一元比较符'"},
        {"手牌数", "错误：条件格式错误，应为 '左 比较符 右' 或 '左 一元比较符'"},
        {"", "错误：条件格式错误，应为 '左 比较符 右' 或 '左 一元比较符'"},
        {"手牌数  大于", "错误：不认识这个比较符号："}, // the empty middle word is the comparator
        {" 大于 3", "0 大于 3"},                        // an empty left operand is 0
        {"手牌数 >= 3", "错误：不认识这个比较符号：>="},
        {"未知 >= 3", "错误：不认识这个对象：未知"}, // reading order: the left operand first
        {"手牌数 >= 未知", "错误：不认识这个比较符号：>="},
        {"手牌数 大于 未知", "错误：不认识这个对象：未知"},
        {"手牌位置 大于 0", "错误：当前卡牌未传递，无法获取手牌位置"},
    };
    for (const auto& [输入, 期望] : 表) {
        EXPECT_EQ(测试::描述(解析条件(输入, 局面())), 期望) << "输入：" << 输入;
    }
    EXPECT_EQ(测试::描述(解析条件("手牌位置 等于 2", 局面(2))), "2 等于 2");
}
