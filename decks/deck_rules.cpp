// 构筑规则.
#include "decks/deck_rules.h"

#include "core/background.h"
#include "core/text_tools.h"
#include "online/online_state.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace 构筑规则 {

namespace {

// Works out deck rules, deck codes, level blocks, the list layout and the search as plain
// functions that return new values and leave the shared tables of 背景 unchanged. 背景::名字列表 decides
// what counts as a card and in which order cards stand. 排版 and 行对应条目 share one paging scheme, so a
// change to the line layout in one must be made in the other. Only the ban check depends on the
// online state.
bool 独一无二(const std::string& 名字) {
    return 背景::查技能(名字).find("独一无二") != std::string::npos;
}

bool 全是数字(std::string_view s) {
    return !s.empty() && std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; });
}

// Breaks at either \r or \n, so \r\n yields an extra empty line, which the caller skips. The
// result holds views, so the text must outlive it.
std::vector<std::string_view> 分行(std::string_view 文本) {
    std::vector<std::string_view> 行;
    size_t 起 = 0;
    while (起 <= 文本.size()) {
        const size_t 止 = std::min(文本.find_first_of("\r\n", 起), 文本.size());
        行.push_back(去除空白(文本.substr(起, 止 - 起)));
        起 = 止 + 1;
    }
    return 行;
}

std::vector<std::string> 分词(std::string_view 行) {
    std::vector<std::string> 词;
    size_t i = 0;
    while (i < 行.size()) {
        const size_t 起 = 行.find_first_not_of(" \t", i);
        if (起 == std::string_view::npos) {
            break;
        }
        const size_t 止 = std::min(行.find_first_of(" \t", 起), 行.size());
        词.emplace_back(行.substr(起, 止 - 起));
        i = 止;
    }
    return 词;
}

// Appends only names not yet in the list and keeps the order of first appearance.
void 补入(std::vector<std::string>& 表, const std::vector<std::string>& 新) {
    for (const auto& 名 : 新) {
        if (std::ranges::find(表, 名) == 表.end()) {
            表.push_back(名);
        }
    }
}

} // namespace

int 构筑下限(const std::vector<std::string>& 构筑) {
    return std::ranges::find(构筑, "星际芦荟") != 构筑.end() ? 50 : 40;
}

std::optional<std::string> 加入拒绝(const std::vector<std::string>& 构筑, const std::string& 名字,
                                    bool 查ban) {
    if (查ban && 联机::联机局 && 联机::被ban(名字)) {
        return "「" + 名字 + "」已被ban，不能携带！";
    }
    // Counts the copies before the new one joins: with 3 in the deck a fourth passes, with 4 the
    // next is refused.
    if (std::ranges::count(构筑, 名字) > 3) {
        return "一副套牌最多包含4张同名卡牌！";
    }
    if (独一无二(名字) && std::ranges::find(构筑, 名字) != 构筑.end()) {
        return "「" + 名字 + "」带有独一无二，一副套牌只能携带1张！";
    }
    return std::nullopt;
}

std::string 导出代码(const std::vector<std::string>& 牌) {
    return std::string(代码前缀) + 连接(牌, "&");
}

// The prefix ends in the separator, so the rest starts with the first name. With A and B as card
// names, a rest of "A&&B&A" gives A, B, A: the empty piece is dropped and repeats stay. A prefix
// with nothing after it gives an empty list, which differs from none.
std::optional<std::vector<std::string>> 解析代码(std::string_view 文本) {
    if (!文本.starts_with(代码前缀)) {
        return std::nullopt;
    }
    // One set for the whole code: a code of a million empty pieces must not walk the table a million times.
    const std::unordered_set<std::string_view> 卡名(背景::名字列表.begin(), 背景::名字列表.end());
    std::vector<std::string> 牌;
    std::string_view 余 = 文本.substr(代码前缀.size());
    for (;;) {
        const size_t 止 = 余.find('&');
        const std::string_view 片 = 余.substr(0, 止);
        if (!片.empty() && 卡名.contains(片)) {
            牌.emplace_back(片);
        }
        if (止 == std::string_view::npos) {
            break;
        }
        余.remove_prefix(止 + 1);
    }
    return 牌;
}

std::vector<std::string> 只留卡牌(const std::vector<std::string>& 牌) {
    const std::unordered_set<std::string_view> 卡名(背景::名字列表.begin(), 背景::名字列表.end());
    std::vector<std::string> 留;
    std::ranges::copy_if(牌, std::back_inserter(留),
                         [&](const std::string& 名) { return 卡名.contains(名); });
    return 留;
}

// A block is a line with the level number, a line of unlocks, then lines of enemy cards. For level
// 2, the lines "1", "A B", "X X", "2", "C", "Y Y" give A, B, C as unlocked and offered, and Y, Y
// as the enemy deck. X is ignored because it belongs to level 1.
关卡配置 解析关卡配置(std::string_view 文本, int 进度) {
    关卡配置 结果;
    bool 在本关 = false;   // inside the block of the level asked for
    bool 等解锁行 = false; // the next card line of the block lists the unlocks
    for (std::string_view 行 : 分行(文本)) {
        if (行.empty()) {
            continue;
        }
        if (全是数字(行)) {
            long long 号 = 0;
            const auto [尾, 错] = std::from_chars(行.data(), 行.data() + 行.size(), 号);
            // Reading ends at the first higher number, so blocks must stand in ascending order. A
            // number too large for long long ends it as well.
            if (错 != std::errc{} || 号 > 进度) {
                break;
            }
            在本关 = 号 == 进度;
            // Set for earlier levels too, because their unlocks add to the total.
            等解锁行 = true;
            if (在本关) {
                结果.找到 = true;
                // Starts from the unlocks of the blocks before; this block's own line is added to
                // both lists below.
                结果.可用 = 结果.已解锁;
                结果.敌方.clear();
            }
            continue;
        }
        const auto 词 = 分词(行);
        if (等解锁行) {
            补入(结果.已解锁, 词);
            if (在本关) {
                补入(结果.可用, 词);
            }
            等解锁行 = false;
        } else if (在本关) {
            // Repeats are kept here, unlike in the unlock lists, since a deck may hold several
            // copies.
            结果.敌方.insert(结果.敌方.end(), 词.begin(), 词.end());
        }
    }
    return 结果;
}

std::optional<std::vector<std::string>> 非衍生牌() {
    const auto& 表 = 背景::名字列表;
    const auto 叛徒 = std::ranges::find(表, "卖主的叛徒");
    if (叛徒 == 表.end() || 叛徒 == 表.begin()) {
        return std::nullopt;
    }
    return std::vector<std::string>(表.begin(), 叛徒);
}

std::vector<std::string> 按表排序(const std::vector<std::string>& 牌) {
    std::vector<std::pair<int, std::string>> 有序;
    for (const auto& 名 : 牌) {
        // A negative index marks a name outside the table, which is dropped; copies of one card
        // stay.
        if (const int i = 背景::卡牌索引(名); i >= 0) {
            有序.emplace_back(i, 名);
        }
    }
    std::ranges::stable_sort(有序, {}, &std::pair<int, std::string>::first);
    std::vector<std::string> 结果;
    for (auto& [i, 名] : 有序) {
        结果.push_back(std::move(名));
    }
    return 结果;
}

卡组排版 排版(const std::vector<std::string>& 牌, const std::string& 标题, int 当前页) {
    卡组排版 版;
    for (const auto& 名 : 牌) {
        auto 组 = std::ranges::find(版.显示列表, 名, &std::pair<std::string, int>::first);
        if (组 == 版.显示列表.end()) {
            版.显示列表.emplace_back(名, 1);
        } else {
            组->second += 1;
        }
    }
    // The stable sort leaves groups of equal cost in the order in which the deck first names them.
    std::ranges::stable_sort(版.显示列表, {}, [](const auto& 组) { return 背景::查卡牌数值(组.first).费用; });
    const int n = int(版.显示列表.size());
    const bool 分页 = n > 每页条数;
    // Rounds up: 40 groups give (40 + 17) / 18 = 3 pages, while 18 groups still fit without
    // paging.
    版.页数 = 分页 ? (n + 每页条数 - 1) / 每页条数 : 1;
    // A page that no longer exists, for instance after cards were removed, falls back to the
    // first.
    版.当前页 = 当前页 < 版.页数 ? 当前页 : 0;
    版.行.push_back(标题);
    const int 起 = 分页 ? 版.当前页 * 每页条数 : 0;
    const int 止 = 分页 ? 起 + 每页条数 : n;
    for (int i = 起; i < 止; ++i) {
        if (i >= n) {
            版.行.emplace_back();
            continue;
        }
        const auto& [名, 张] = 版.显示列表[size_t(i)];
        版.行.push_back(张 > 1 ? 名 + "×" + std::to_string(张) : 名);
    }
    if (分页) {
        版.行.push_back("[第" + std::to_string(版.当前页 + 1) + "/" + std::to_string(版.页数) + "页]");
    }
    return 版;
}

std::optional<size_t> 行对应条目(int 行, int 条目数, int 当前页) {
    const bool 分页 = 条目数 > 每页条数;
    if (行 < 1 || (分页 && 行 > 每页条数)) {
        return std::nullopt;
    }
    const int i = 行 - 1 + (分页 ? 当前页 * 每页条数 : 0);
    if (i >= 条目数) {
        return std::nullopt;
    }
    return size_t(i);
}

std::vector<int> 费用曲线(const std::vector<std::string>& 牌) {
    std::vector<int> 曲线(8, 0);
    for (const auto& 名 : 牌) {
        // Costs above 7 share the last slot and negative ones fall into the first, so the index
        // stays within the eight slots.
        曲线[size_t(std::clamp(背景::查卡牌数值(名).费用, 0, 7))] += 1;
    }
    return 曲线;
}

std::vector<std::string> 搜索(std::string_view 文本, const std::vector<std::string>* 范围) {
    const auto& 名单 = 范围 ? *范围 : 背景::名字列表;
    std::vector<std::string> 结果;
    for (const auto& 名 : 名单) {
        const 卡牌数值 值 = 背景::查卡牌数值(名);
        // Numbers match as text, so "1" also finds a cost of 10 or a health of 21. An empty text
        // matches each card.
        const bool 中 =
            名.find(文本) != std::string::npos || 背景::查技能(名).find(文本) != std::string::npos ||
            std::ranges::any_of(std::initializer_list<int>{值.费用, 值.攻击力, 值.血量},
                                [&](int v) { return std::to_string(v).find(文本) != std::string::npos; });
        if (中) {
            结果.push_back(名);
        }
    }
    return 结果;
}

} // namespace 构筑规则
