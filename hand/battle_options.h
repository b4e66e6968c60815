// 开战选项: the developer options that start a battle straight from the command line: the decks, the boss,
// level mode or a run battle at a map row, and the player's carried health.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Bounds of a deck text: a typo of a few digits must be an error, not an attempt to make billions of cards.
inline constexpr int 单项上限 = 1000;
inline constexpr int 卡组上限 = 10000;

// "名字*数量,名字,…" as a deck list of cards the database knows; empty entries are skipped. An entry that
// is malformed, names no card or goes past a bound leaves the list empty with the reason in 错误.
std::vector<std::string> 解析构筑(std::string_view 文字, std::string& 错误);
// Applies --deck, --enemy-deck, --boss, --level, --row and --hp to the run state, once the card data is
// loaded. The first bad option gives its reason: the battle must not start then.
std::optional<std::string> 应用开战选项(const std::map<std::string, std::string>& 选项);
// The option names, as the command line spells them.
std::vector<std::string> 开战选项名();
