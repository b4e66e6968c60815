// 默认词条: the keywords a unit gets from its name. There are two tables and they differ on purpose: the one
// a unit is created with, and the one an online resync computes (计算默认词条).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The keywords appended when a unit of this name is created (before DIY and online overrides).
std::vector<std::string> 出场默认词条(std::string_view 名);
// The keywords of the second table, for a built-in name.
std::vector<std::string> 重算默认词条(std::string_view 名);
// Every name the rows of either table list by name (the content checks); a name stands once per row.
std::vector<std::string_view> 默认词条名单();
