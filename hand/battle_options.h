// 开战选项: the developer options that start a battle straight from the command line: the decks, the boss,
// level mode or a run battle at a map row, and the player's carried health.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// "名字*数量,名字,…" as a deck list; a malformed entry is logged and left out.
std::vector<std::string> 解析构筑(std::string_view 文字);
// Applies --deck, --enemy-deck, --boss, --level, --row and --hp to the run state.
void 应用开战选项(const std::map<std::string, std::string>& 选项);
// The option names, as the command line spells them.
std::vector<std::string> 开战选项名();
