// 构筑规则: the deck builder's rules without its screen: what a deck may hold, the deck code, the level
// configuration, the grouped and paged deck list, and the card search.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace 构筑规则 {

inline constexpr std::string_view 代码前缀 = "#卡组代码#&";
// Deck codes come from anywhere; no deck of the game is near this long.
inline constexpr size_t 代码上限字节 = size_t(1) << 20;
inline constexpr int 每页条数 = 18;

// 50 with "星际芦荟" in the deck, otherwise 40.
int 构筑下限(const std::vector<std::string>& 构筑);
// Why the name may not join the deck, in the order the rules are checked; none when it may.
std::optional<std::string> 加入拒绝(const std::vector<std::string>& 构筑, const std::string& 名字,
                                    bool 查ban);

std::string 导出代码(const std::vector<std::string>& 牌);
// The card names of a deck code, pieces that are no card dropped; none when the text is no deck code.
std::optional<std::vector<std::string>> 解析代码(std::string_view 文本);
// Only names of the card table, order kept.
std::vector<std::string> 只留卡牌(const std::vector<std::string>& 牌);

// What the level configuration gives for one level: the unlocked cards up to it, the cards it offers
// and its enemy deck, unfiltered; 找到 when the level has a block.
struct 关卡配置 {
    std::vector<std::string> 已解锁;
    std::vector<std::string> 可用;
    std::vector<std::string> 敌方;
    bool 找到 = false;
};
关卡配置 解析关卡配置(std::string_view 文本, int 进度);

// The cards that stand before "卖主的叛徒" in the card table; none when it is missing or first.
std::optional<std::vector<std::string>> 非衍生牌();
// Names of the card table only, ordered by their place in it.
std::vector<std::string> 按表排序(const std::vector<std::string>& 牌);

// The text column of views 0 and 1: the groups ordered by cost, then the lines with paging.
struct 卡组排版 {
    std::vector<std::pair<std::string, int>> 显示列表;
    std::vector<std::string> 行;
    int 页数 = 1;
    int 当前页 = 0;
};
卡组排版 排版(const std::vector<std::string>& 牌, const std::string& 标题, int 当前页);
// Which entry a line of the column stands for; none for the header, the page line and past the end.
std::optional<size_t> 行对应条目(int 行, int 条目数, int 当前页);
// The number of cards of each cost 0 … 6 and 7 or more.
std::vector<int> 费用曲线(const std::vector<std::string>& 牌);

// Cards whose name or text holds the text, or whose cost, attack or health written out does, in table
// order; the search runs over 范围 (the whole table when none).
std::vector<std::string> 搜索(std::string_view 文本, const std::vector<std::string>* 范围 = nullptr);

} // namespace 构筑规则
