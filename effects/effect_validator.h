// 验证语法: the editor's syntax check of a whole DIY card block, answered as one verdict text.
#pragma once

#include <string>
#include <string_view>

namespace 验证结论 {
inline constexpr std::string_view 无效果内容 = "正确：无效果内容";
inline constexpr std::string_view 通过 = "正确：效果格式通过";
inline constexpr std::string_view 手牌位置警告 = "警告：手牌位置将在游戏中计算";
inline constexpr std::string_view 错误前缀 = "错误：";
} // namespace 验证结论

// Empty for a blank block; otherwise one of the verdicts above, or 错误前缀 and the first error. Conditions
// are evaluated with all state at zero and no card, action values not at all.
std::string 验证语法(std::string_view 内容);
