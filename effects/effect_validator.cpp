// 验证语法: the editor's syntax check of a whole DIY card block, answered as one verdict text.
#include "effects/effect_validator.h"

#include "core/text_tools.h"
#include "effects/effect_action.h"
#include "effects/effect_condition.h"
#include "effects/effect_text.h"
#include "effects/effect_value.h"
#include "engine/utf8.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {
constexpr std::string_view k非效果标签[] = {"名字", "费用", "攻击力", "血量", "技能", "词条", "趣闻"};
constexpr std::string_view k冒号 = "：";

// The effect text a line holds: the whole line, the text after an effect label's colon, or nothing.
std::string_view 行中效果(std::string_view 行) {
    const size_t at = 行.find(k冒号);
    if (at == std::string_view::npos || at == 0) {
        return 行;
    }
    const std::string_view 标签 = 去除空白(行.substr(0, at));
    if (std::find(std::begin(k非效果标签), std::end(k非效果标签), 标签) != std::end(k非效果标签)) {
        return {};
    }
    return 去除空白(行.substr(at + k冒号.size()));
}

// Every effect text of the block joined with "，", as the segments of one effect.
std::string 全部效果(std::string_view 内容) {
    std::string 效果;
    for (const std::string& 原行 : 分割去空(内容, "\n")) {
        const std::string_view 效 = 行中效果(去除空白(原行));
        if (效.empty()) {
            continue;
        }
        if (!效果.empty()) {
            效果 += "，";
        }
        效果 += 效;
    }
    return 效果;
}

// Names in an action's value wait for the battle; a number that no battle can bring into 32 bits is an
// error now, as it would be every time the action runs.
std::optional<解析错误> 检查动作(std::string_view 文本) {
    const auto 动 = 解析动作(文本);
    if (!动.成功()) {
        return 动.错误();
    }
    return 动.值().数值是表达式 ? 数值必然越界(动.值().数值表达式) : std::nullopt;
}

// The validator reads " 那么 " only after a leading "如果", and takes all that follows it as one action.
std::optional<解析错误> 检查段(std::string_view 段) {
    if (!段.starts_with("如果")) {
        return 检查动作(段);
    }
    const auto 两侧 = 按那么拆分(段);
    if (!两侧) {
        return 解析错误{"缺少 '那么' 后面的部分"};
    }
    const auto 判断 = 解析条件(去掉如果(两侧->前), 局面数值{});
    if (!判断.成功()) {
        return 判断.错误();
    }
    return 检查动作(两侧->后);
}
} // namespace

std::string 验证语法(std::string_view 内容) {
    if (全是空白(内容)) {
        return {};
    }
    const std::string 效果 = 全部效果(内容);
    if (全是空白(效果)) {
        return std::string(验证结论::无效果内容);
    }
    for (std::string_view 段 : 切分效果段(效果)) {
        if (const auto 错误 = 检查段(段)) {
            if (错误->消息.find("手牌位置") != std::string::npos) {
                return std::string(验证结论::手牌位置警告);
            }
            // The message quotes what was typed, which may hold a cut-off character.
            return std::string(验证结论::错误前缀) + eng::valid_utf8(错误->消息);
        }
    }
    return std::string(验证结论::通过);
}
