// 计算表达式: the value expressions of effect text (sums of integers and object names) and 获取对象值.
#include "effects/effect_value.h"

#include "core/text_tools.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

namespace {
// Maps a name to the field it reads, so a new plain number needs one field and one row. 手牌位置 is
// optional and is therefore handled apart in 获取对象值.
constexpr std::pair<std::string_view, int 局面数值::*> k对象[] = {
    {"己方本体血量", &局面数值::我方本体血量},
    {"敌方本体血量", &局面数值::敌方本体血量},
    {"费用", &局面数值::我方费用},
    {"我方费用", &局面数值::我方费用},
    {"敌方费用", &局面数值::敌方费用},
    {"手牌数", &局面数值::手牌数},
    {"场上单位数", &局面数值::场上单位数},
    {"当前回合数", &局面数值::回合数},
};

bool 是符号(char c) {
    return c == '+' || c == '-';
}

// Signs never reach this test, because 逐项 has cut them off.
bool 全是数字(std::string_view 项) {
    return !项.empty() && std::ranges::all_of(项, [](char c) { return c >= '0' && c <= '9'; });
}

// Numbers are tried first; whatever is not one is looked up as a name.
解析结果<int> 项值(std::string_view 项, const 局面数值& 局面) {
    if (const auto 数 = 解析整数(项)) {
        return *数;
    }
    return 获取对象值(项, 局面);
}

// Calls 看(为负, 项) for each non-empty term of the sum, in order, while it answers true.
template <class 看项> void 逐项(std::string_view 表达式, 看项 看) {
    std::string_view 余下 = 表达式;
    bool 为负 = false;
    // Each round consumes a sign, a term or both, so the loop ends. "--3" takes the first minus
    // with an empty term, then the second minus with "3", and reports 3 as negative once.
    while (!(余下 = 去除空白(余下)).empty()) {
        if (是符号(余下.front())) {
            为负 = 余下.front() == '-';
            余下.remove_prefix(1);
        }
        // With no further sign, find_first_of gives npos and min turns that into the rest of the
        // text.
        const size_t 项长 = std::min(余下.find_first_of("+-"), 余下.size());
        const std::string_view 项 = 去除空白(余下.substr(0, 项长));
        余下.remove_prefix(项长);
        if (!项.empty() && !看(为负, 项)) {
            return;
        }
    }
}

解析错误 越界(std::string_view 表达式) {
    return 解析错误{"数值超出范围：" + std::string(表达式)};
}
} // namespace

解析结果<int> 获取对象值(std::string_view 对象名, const 局面数值& 局面) {
    const auto it =
        std::find_if(std::begin(k对象), std::end(k对象), [&](auto& o) { return o.first == 对象名; });
    if (it != std::end(k对象)) {
        return 局面.*(it->second);
    }
    if (对象名 == "手牌位置") {
        if (!局面.手牌位置) {
            // 验证语法 searches the message for "手牌位置" to answer with a warning instead of an error,
            // so the wording must keep that name.
            return 解析错误{"当前卡牌未传递，无法获取手牌位置"};
        }
        return *局面.手牌位置;
    }
    return 解析错误{"不认识这个对象：" + std::string(对象名)};
}

解析结果<int> 计算表达式(std::string_view 表达式, const 局面数值& 局面) {
    const std::string_view 整体 = 去除空白(表达式);
    // Only the whole sum must fit 32 bits; on its way it may pass through any value.
    int64_t 和 = 0;
    bool 超出 = false;
    std::optional<解析错误> 错误;
    // The first failing term stops the walk, so its error is the one returned. An expression
    // without terms leaves the sum at 0.
    逐项(整体, [&](bool 为负, std::string_view 项) {
        const auto 值 = 项值(项, 局面);
        if (!值.成功()) {
            错误 = 值.错误();
            return false;
        }
        // Widened before it is negated, since the negative of the smallest int does not fit an
        // int. 2147483647+1-1 passes through 2147483648 and still ends as a valid 2147483647.
        超出 |= __builtin_add_overflow(和, 为负 ? -int64_t(值.值()) : int64_t(值.值()), &和);
        return true;
    });
    if (错误) {
        return *错误;
    }
    if (超出 || 和 < std::numeric_limits<int>::min() || 和 > std::numeric_limits<int>::max()) {
        return 越界(整体);
    }
    return int(和);
}

std::optional<解析错误> 数值必然越界(std::string_view 表达式) {
    const std::string_view 整体 = 去除空白(表达式);
    bool 有名字 = false;
    bool 数字过大 = false;
    逐项(整体, [&](bool, std::string_view 项) {
        // Plain assignment is enough because the walk stops as soon as this turns true. "费用+1"
        // only sets 有名字 and is left for the battle to decide.
        数字过大 = 全是数字(项) && !解析整数(项);
        有名字 = 有名字 || !全是数字(项);
        return !数字过大;
    });
    if (数字过大) {
        return 越界(整体);
    }
    if (有名字) {
        return std::nullopt;
    }
    // Only numbers are left here, so the zero state is never read. This catches 2147483647+1,
    // where each term fits but the sum does not.
    const auto 值 = 计算表达式(整体, 局面数值{});
    return 值.成功() ? std::nullopt : std::optional(值.错误());
}
