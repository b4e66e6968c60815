// 计算表达式: the value expressions of effect text (sums of integers and object names) and 获取对象值.
#pragma once

#include "effects/effect_result.h"

#include <optional>
#include <string_view>

// The numbers object names read, taken from the battle by the caller at the moment a condition is parsed
// or an action's value is needed. The validator passes all zeros and no card.
struct 局面数值 {
    int 我方本体血量 = 0; // "己方本体血量"
    int 敌方本体血量 = 0; // "敌方本体血量"
    int 我方费用 = 0;     // "费用" and "我方费用"
    int 敌方费用 = 0;
    int 手牌数 = 0;
    int 场上单位数 = 0; // occupied board cells
    int 回合数 = 0;     // "当前回合数"
    // 我是第几张牌 of the card whose effect runs; none when the effect has no card.
    std::optional<int> 手牌位置;
};

解析结果<int> 获取对象值(std::string_view 对象名, const 局面数值& 局面);

// Terms are decimal 32-bit integers or object names joined by "+" and "-"; a sign applies to the next term
// and repeated signs do not cancel ("--3" is −3). A sum outside 32 bits is an error, never a wrap.
解析结果<int> 计算表达式(std::string_view 表达式, const 局面数值& 局面);

// Whether a value fails whatever the battle holds: a term written in digits past 32 bits, or a sum of
// numbers alone that leaves them. Object names are not looked up.
std::optional<解析错误> 数值必然越界(std::string_view 表达式);
