// Shared by the effect-language tests: records written out as one line, so a table row reads as text in,
// text out. Fields at their defaults are left out; 「」 mark where a word starts and ends.
#pragma once

#include "effects/effect_action.h"
#include "effects/effect_condition.h"
#include "effects/effect_result.h"

#include <optional>
#include <string>

namespace 测试 {

inline std::string 描述(const 动作& 动) {
    std::string 文 = std::string(动.动作名());
    auto 词 = [&](const char* 名, const std::string& 值) {
        if (!值.empty()) {
            文 += std::string(" ") + 名 + "「" + 值 + "」";
        }
    };
    词("目标", 动.目标);
    词("词条名", 动.词条名);
    词("阵营", 动.阵营关键词);
    词("属性", 动.属性名);
    if (动.数值是表达式) {
        文 += " 数值式「" + 动.数值表达式 + "」";
    } else if (动.数值 != 0) {
        文 += " 数值=" + std::to_string(动.数值);
    }
    if (动.是否相对) {
        文 += " 相对";
    }
    for (const std::string& 项 : 动.发现选项列表) {
        文 += " 选项「" + 项 + "」";
    }
    return 文;
}

inline std::string 描述(const 条件& 判断) {
    return std::to_string(判断.左值) + " " + std::string(比较符名(判断.运算符)) + " " +
           std::to_string(判断.右值);
}

inline std::string 描述(const std::optional<动作>& 动) {
    return 动 ? 描述(*动) : "（无动作）";
}

inline std::string 描述(比较符 运算符) {
    return std::string(比较符名(运算符));
}

inline std::string 描述(int 值) {
    return std::to_string(值);
}

// The record, or "错误：" and the message: errors are golden text as well.
template <class T> std::string 描述(const 解析结果<T>& 结果) {
    return 结果.成功() ? 描述(结果.值()) : "错误：" + 结果.错误().消息;
}

} // namespace 测试
