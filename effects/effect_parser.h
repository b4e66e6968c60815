// 效果解析器: one segment of effect text to the action it asks for now. The executor walks the segments of
// 切分效果段, calls this for each with the state of that moment and runs what it gets.
#pragma once

#include "effects/effect_action.h"
#include "effects/effect_result.h"
#include "effects/effect_value.h"

#include <optional>
#include <string_view>

// The condition of a conditional segment is evaluated against 局面 and picks the then- or else-action;
// the other one is not parsed. None when the chosen action is blank. The first error is the segment's.
解析结果<std::optional<动作>> 解析效果段(std::string_view 段, const 局面数值& 局面);
