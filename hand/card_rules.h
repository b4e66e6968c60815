// 牌规则: the per-name tables of what a card object does, one row per card, and the lookup they share.
// The spells' own tables are in hand/spell_rules.h; the content checks walk all of them.
#pragma once

#include <span>
#include <string_view>

class 牌克隆体;

namespace 牌规则 {

using 效果 = void (*)(牌克隆体&);

struct 条目 {
    std::string_view 名;
    效果 做;
};

// The first row naming the card; null when no row does.
const 条目* 查(std::span<const 条目> 表, std::string_view 名);

// hand/card_hand.cpp: the card has just joined the player's hand.
std::span<const 条目> 加入手牌时();
// hand/hand_choice.cpp: the row names the card that asked for the choice, 做 gets the hand card chosen.
std::span<const 条目> 选择手牌();

} // namespace 牌规则
