// The fuzz entry of the effect language: any bytes as a DIY card block through 验证语法, and every segment
// through the run-time parse, at an ordinary and at an extreme battle state.
#include "core/text_tools.h"
#include "effects/effect_parser.h"
#include "effects/effect_text.h"
#include "effects/effect_validator.h"
#include "effects/effect_value.h"
#include "effects/target_words.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {
// The verdict is empty exactly for a blank block, else one of the fixed texts or an error with a message.
bool 结论合法(std::string_view 结论, bool 空白) {
    if (结论.empty()) {
        return 空白;
    }
    const bool 错误 = 结论.starts_with(验证结论::错误前缀) && 结论.size() > 验证结论::错误前缀.size();
    return !空白 &&
           (错误 || 结论 == 验证结论::无效果内容 || 结论 == 验证结论::通过 || 结论 == 验证结论::手牌位置警告);
}

void 失败(const char* 说明, std::string_view 输入) {
    std::fprintf(stderr, "%s (%zu bytes): %.*s\n", 说明, 输入.size(), int(输入.size()), 输入.data());
    std::abort();
}

// A target of several words is a run of combination words and nothing else.
bool 目标合法(std::string_view 目标) {
    const auto 各词 = 按空格拆词(目标);
    return 各词.size() == 1 || std::ranges::all_of(各词, 组合目标词::是组合词);
}

// Values at the ends of the range reach the overflow checks of the sums.
constexpr 局面数值 k局面[] = {
    {30, 30, 3, 2, 4, 5, 2, 1},
    {INT_MAX, INT_MIN, INT_MAX, INT_MIN, -1, INT_MAX, INT_MIN, std::nullopt},
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* 数据, size_t 大小) {
    const std::string_view 输入(reinterpret_cast<const char*>(数据), 大小);
    const std::string 结论 = 验证语法(输入);
    if (!结论合法(结论, 全是空白(输入))) {
        失败("validator verdict out of its forms", 输入);
    }
    if (验证语法(输入) != 结论) {
        失败("validator verdict not repeatable", 输入);
    }
    for (const 局面数值& 局面 : k局面) {
        for (std::string_view 段 : 切分效果段(输入)) {
            const auto 结果 = 解析效果段(段, 局面);
            if (结果.成功() && 结果.值() && !目标合法(结果.值()->目标)) {
                失败("a target run holds a word of another kind", 段);
            }
            if (结果.成功() && 结果.值() && 结果.值()->数值是表达式) {
                (void)计算表达式(结果.值()->数值表达式, 局面);
            }
        }
    }
    return 0;
}
