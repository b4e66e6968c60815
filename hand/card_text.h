// 卡牌文字: text helpers of the card labels.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view 抖动开 = "<抖动>", 抖动关 = "</抖动>";

// The skill text as shown: every "<抖动>" and "</抖动>" marker removed.
std::string 去掉抖动标记(std::string 文字);
// Characters a label shows for this rich text (tags do not count).
int 可见字数(std::string_view 文字);
