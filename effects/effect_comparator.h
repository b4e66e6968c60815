// 比较符: the eight comparators of a condition, written in effect text by their names, and their truth table.
#pragma once

#include "effects/effect_result.h"

#include <string_view>

enum class 比较符 {
    大于 = 0,
    小于 = 1,
    等于 = 2,
    不等于 = 3,
    大于等于 = 4,
    小于等于 = 5,
    是奇数 = 6,
    是偶数 = 7
};

// The word must be one of the eight names exactly.
解析结果<比较符> 解析比较符(std::string_view 符号);
std::string_view 比较符名(比较符 运算符);

// 是奇数 and 是偶数 look at the lowest bit of the left value only, so negative odd numbers are odd.
bool 比较(int 左值, 比较符 运算符, int 右值);
