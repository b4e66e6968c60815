// 比较符: the eight comparators of a condition, written in effect text by their names, and their truth table.
#include "effects/effect_comparator.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {
// Indexed by the enumeration's value.
constexpr std::string_view k名字[] = {"大于",     "小于",     "等于",   "不等于",
                                      "大于等于", "小于等于", "是奇数", "是偶数"};
static_assert(std::size(k名字) == size_t(比较符::是偶数) + 1);
} // namespace

解析结果<比较符> 解析比较符(std::string_view 符号) {
    const auto it = std::find(std::begin(k名字), std::end(k名字), 符号);
    if (it == std::end(k名字)) {
        return 解析错误{"不认识这个比较符号：" + std::string(符号)};
    }
    return 比较符(it - std::begin(k名字));
}

std::string_view 比较符名(比较符 运算符) {
    return k名字[size_t(运算符)];
}

bool 比较(int 左值, 比较符 运算符, int 右值) {
    switch (运算符) {
    case 比较符::大于:
        return 左值 > 右值;
    case 比较符::小于:
        return 左值 < 右值;
    case 比较符::等于:
        return 左值 == 右值;
    case 比较符::不等于:
        return 左值 != 右值;
    case 比较符::大于等于:
        return 左值 >= 右值;
    case 比较符::小于等于:
        return 左值 <= 右值;
    case 比较符::是奇数:
        return (左值 & 1) != 0;
    case 比较符::是偶数:
        return (左值 & 1) == 0;
    }
    return false;
}
