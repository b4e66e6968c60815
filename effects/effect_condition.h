// 条件: the condition of a conditional segment, parsed and evaluated at once against the state of that
// moment.
#pragma once

#include "effects/effect_comparator.h"
#include "effects/effect_result.h"
#include "effects/effect_value.h"

#include <string_view>

struct 条件 {
    int 左值 = 0;
    int 右值 = 0; // 0 for a two-word condition
    比较符 运算符 = 比较符::大于;
};

// "左 比较符 右" or "左 比较符", words split at single spaces; errors come in reading order.
解析结果<条件> 解析条件(std::string_view 文本, const 局面数值& 局面);

inline bool 检查条件(const 条件& 判断) {
    return 比较(判断.左值, 判断.运算符, 判断.右值);
}
