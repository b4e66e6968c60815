// 动作: an action of effect text, its verb and the arguments the verb takes, as the executor consumes them.
#pragma once

#include "effects/effect_result.h"

#include <string>
#include <string_view>
#include <vector>

enum class 动词 {
    造成伤害,
    治疗,
    消灭,
    沉默,
    抽牌,
    获得词条,
    获得费用,
    召唤,
    设置己方本体血量,
    设置敌方本体血量,
    设置手牌属性,
    设置单位属性,
    加入卡组,
    选择单位,
    选择手牌,
    弃掉,
    变形,
    魅惑,
    离场,
    获取手牌,
    发现,
};

// Which fields a verb fills is fixed by the verb; the others keep their defaults. Selector, side, property,
// position and pool words are kept as written: only the executor knows their vocabulary.
struct 动作 {
    动词 种类{};
    std::string 目标;      // unit or hand selector (a unit one may be several words); 加入卡组's position
    int 数值 = 0;          // the literal value; 0 when 数值是表达式
    bool 是否相对 = false; // the value word began with "+" or "-": a change, not a new value
    std::string 词条名;    // keyword, unit name or card name, by verb
    std::string 阵营关键词; // 召唤
    std::string 属性名;     // 设置单位属性, 设置手牌属性
    std::vector<std::string> 发现选项列表;
    std::string 数值表达式; // the value word when it is no plain integer; evaluated only when the action runs
    bool 数值是表达式 = false;

    std::string_view 动作名() const;
};

std::string_view 动词名(动词 种类);

// The first word (the text split at single spaces) is the verb; words past its arguments are ignored. A
// unit target that begins with a combination word (组合目标词) runs on over the combination words that
// follow it, so "造成伤害 敌方 前线 攻击力最高 2" targets "敌方 前线 攻击力最高".
解析结果<动作> 解析动作(std::string_view 文本);

// Fills 数值, 是否相对, 数值表达式 and 数值是表达式 from one value word.
void 解析数值表达式(std::string_view 数值字符串, 动作& 结果);
