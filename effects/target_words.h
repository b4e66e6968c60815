// 组合目标词: the words a unit target is built from when it is none of the fixed selectors: a side, a
// line and an ordering. The parser keeps a run of them together as one target, so "敌方 攻击力最高"
// reaches the executor whole; the executor reads the words back one by one.
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

namespace 组合目标词 {
inline constexpr std::string_view 我方 = "我方";
inline constexpr std::string_view 敌方 = "敌方";
inline constexpr std::string_view 前线 = "前线";
inline constexpr std::string_view 支援线 = "支援线";

enum class 比较项 { 攻击力, 血量, 费用 };
struct 排序词 {
    std::string_view 词;
    比较项 项;
    bool 最高;
};
inline constexpr 排序词 k排序词[] = {
    {"攻击力最高", 比较项::攻击力, true}, {"攻击力最低", 比较项::攻击力, false},
    {"血量最高", 比较项::血量, true},     {"血量最低", 比较项::血量, false},
    {"费用最高", 比较项::费用, true},     {"费用最低", 比较项::费用, false},
};

inline const 排序词* 查排序词(std::string_view 词) {
    const auto it =
        std::find_if(std::begin(k排序词), std::end(k排序词), [&](auto& 排) { return 排.词 == 词; });
    return it == std::end(k排序词) ? nullptr : it;
}

inline bool 是组合词(std::string_view 词) {
    return 词 == 我方 || 词 == 敌方 || 词 == 前线 || 词 == 支援线 || 查排序词(词);
}
} // namespace 组合目标词
