// 条件: the condition of a conditional segment, parsed and evaluated at once against the state of that
// moment.
#include "effects/effect_condition.h"

#include "effects/effect_text.h"

#include <vector>

解析结果<条件> 解析条件(std::string_view 文本, const 局面数值& 局面) {
    const std::vector<std::string_view> 各词 = 按空格拆词(文本);
    if (各词.size() != 2 && 各词.size() != 3) {
        return 解析错误{"条件格式错误，应为 '左 比较符 右' 或 '左 一元比较符'"};
    }
    const auto 左 = 计算表达式(各词[0], 局面);
    if (!左.成功()) {
        return 左.错误();
    }
    const auto 运算符 = 解析比较符(各词[1]);
    if (!运算符.成功()) {
        return 运算符.错误();
    }
    const auto 右 = 各词.size() == 3 ? 计算表达式(各词[2], 局面) : 解析结果<int>(0);
    if (!右.成功()) {
        return 右.错误();
    }
    return 条件{左.值(), 右.值(), 运算符.值()};
}
