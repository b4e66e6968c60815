// 效果解析器: one segment of effect text to the action it asks for now.
#include "effects/effect_parser.h"

#include "effects/effect_condition.h"
#include "effects/effect_text.h"

// A condition is parsed and judged before the chosen action is tested for being blank, so its
// errors surface even where nothing would be done. 所选 points into 拆分, which must live until 解析动作
// has read it.
解析结果<std::optional<动作>> 解析效果段(std::string_view 段, const 局面数值& 局面) {
    const auto 拆分 = 拆分效果段(段);
    if (!拆分.成功()) {
        return 拆分.错误();
    }
    const 效果段& 各部 = 拆分.值();
    const std::string* 所选 = &各部.那么动作;
    if (各部.条件文本) {
        const auto 判断 = 解析条件(*各部.条件文本, 局面);
        if (!判断.成功()) {
            return 判断.错误();
        }
        所选 = 检查条件(判断.值()) ? &各部.那么动作 : &各部.否则动作;
    }
    if (所选->empty()) {
        return std::optional<动作>();
    }
    auto 动 = 解析动作(*所选);
    if (!动.成功()) {
        return 动.错误();
    }
    return std::optional<动作>(std::move(动.值()));
}
