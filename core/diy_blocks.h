// DIY卡牌效果: the stored blocks of player-made cards, each a list of lines "label：value".
#pragma once

#include "core/card_data_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using DIY块 = std::vector<std::string>;

// The stored value: blocks separated by ",", lines by LF; empty blocks and empty lines are dropped.
std::vector<DIY块> 读取DIY卡牌块(std::string_view 存储值);

// The rest of the first line that, trimmed, starts with the label and the full-width colon; the rest is
// not trimmed further. The colon belongs to the test, so "回合开始" never matches "回合开始（在手牌中）：".
std::optional<std::string> 块标签值(const DIY块& 块, std::string_view 标签);
// The block's card name, trimmed.
std::optional<std::string> 块名字(const DIY块& 块);

// A card, or the reason the block is none: one of the five required lines missing, or a number that does
// not parse.
struct DIY卡牌解析 {
    std::optional<卡牌行> 卡牌;
    std::string 错误;
};
DIY卡牌解析 解析DIY卡牌(const DIY块& 块);
