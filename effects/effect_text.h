// 效果段: an effect text cut into segments, a segment into its condition and actions, and words.
#pragma once

#include "effects/effect_result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The segments of an effect text: split at "，", each trimmed, blank ones dropped. Views into the text.
std::vector<std::string_view> 切分效果段(std::string_view 效果文本);

// Words split at every single ASCII space; two spaces in a row give an empty word.
std::vector<std::string_view> 按空格拆词(std::string_view 文本);

// The condition text as it is parsed: every "如果 " removed, then trimmed.
std::string 去掉如果(std::string_view 文本);

struct 效果段 {
    std::optional<std::string> 条件文本; // none: the segment is one action, always taken
    std::string 那么动作;                // trimmed; may be blank (does nothing)
    std::string 否则动作;                // trimmed; blank without " 否则 "
};

// A segment with " 那么 " is conditional; " 否则 " before the " 那么 " is the segment's error.
解析结果<效果段> 拆分效果段(std::string_view 段);

// What stands before the first " 那么 " and between it and the next one (or the end); none without one.
struct 那么两侧 {
    std::string_view 前;
    std::string_view 后;
};
std::optional<那么两侧> 按那么拆分(std::string_view 段);
