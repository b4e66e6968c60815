// 动作: an action of effect text, its verb and the arguments the verb takes, as the executor consumes them.
#include "effects/effect_action.h"

#include "core/text_tools.h"
#include "effects/effect_text.h"
#include "effects/target_words.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

namespace {
// Where the word at an argument position goes; 选项 takes every word that follows, 单位目标 the whole run
// of combination words it starts (one word otherwise).
enum class 槽 { 目标, 单位目标, 数值, 词条名, 阵营关键词, 属性名, 选项 };

struct 动词规格 {
    std::string_view 名;
    动词 种类;
    std::array<槽, 3> 各槽;
    size_t 槽数;
    // Empty when the one value word may be left out; 缺省数值 then stands in for it.
    std::string_view 格式错误;
    int 缺省数值 = 0;
};

using enum 槽;
// clang-format off
constexpr 动词规格 k动词表[] = {
    {"造成伤害", 动词::造成伤害, {单位目标, 数值}, 2, "造成伤害格式错误，应为：造成伤害 <目标> <数值>"},
    {"治疗", 动词::治疗, {单位目标, 数值}, 2, "治疗格式错误，应为：治疗 <目标> <数值>"},
    {"消灭", 动词::消灭, {单位目标}, 1, "消灭格式错误，应为：消灭 <目标>"},
    {"沉默", 动词::沉默, {单位目标}, 1, "沉默格式错误，应为：沉默 <目标>"},
    {"抽牌", 动词::抽牌, {数值}, 1, "", 1},
    {"获得词条", 动词::获得词条, {单位目标, 词条名}, 2, "获得词条格式错误，应为：获得词条 <目标> <词条名>"},
    {"获得费用", 动词::获得费用, {数值}, 1, "", 0},
    {"召唤", 动词::召唤, {词条名, 阵营关键词}, 2, "召唤格式错误，应为：召唤 <单位名> <阵营关键词>"},
    {"设置己方本体血量", 动词::设置己方本体血量, {数值}, 1, "格式错误，应为：设置己方本体血量 <数值>"},
    {"设置敌方本体血量", 动词::设置敌方本体血量, {数值}, 1, "格式错误，应为：设置敌方本体血量 <数值>"},
    {"设置手牌属性", 动词::设置手牌属性, {目标, 属性名, 数值}, 3,
        "格式错误，应为：设置手牌属性 <目标> <属性> <数值>"},
    {"设置单位属性", 动词::设置单位属性, {单位目标, 属性名, 数值}, 3,
        "格式错误，应为：设置单位属性 <目标> <属性> <数值>"},
    {"加入卡组", 动词::加入卡组, {词条名, 目标}, 2,
        "加入卡组格式错误，应为：加入卡组 <卡牌名> <顶部/底部/随机>"},
    {"选择单位", 动词::选择单位, {}, 0, ""},
    {"选择手牌", 动词::选择手牌, {}, 0, ""},
    {"弃掉", 动词::弃掉, {目标}, 1, "弃掉格式错误，应为：弃掉 <目标>"},
    {"变形", 动词::变形, {单位目标, 词条名}, 2, "变形格式错误，应为：变形 <目标> <单位名>"},
    {"魅惑", 动词::魅惑, {单位目标}, 1, "魅惑格式错误，应为：魅惑 <目标>"},
    {"离场", 动词::离场, {单位目标}, 1, "离场格式错误，应为：离场 <目标>"},
    {"获取手牌", 动词::获取手牌, {词条名}, 1, "获取手牌格式错误，应为：获取手牌 <卡牌名或随机关键词>"},
    {"发现", 动词::发现, {选项}, 1, "发现格式错误，应为：发现 <选项1> <选项2> ..."},
};
// clang-format on

// 动词名 indexes the table by the enumeration's value.
constexpr bool 表按动词排列() {
    for (size_t i = 0; i < std::size(k动词表); ++i) {
        if (k动词表[i].种类 != 动词(i)) {
            return false;
        }
    }
    return std::size(k动词表) == size_t(动词::发现) + 1;
}
static_assert(表按动词排列());

std::vector<std::string> 选项列表(std::span<const std::string_view> 各词) {
    std::vector<std::string> 选项;
    for (std::string_view 词 : 各词) {
        if (const std::string_view 项 = 去除空白(词); !项.empty()) {
            选项.emplace_back(项);
        }
    }
    return 选项;
}

void 填入(动作& 结果, 槽 位, std::string_view 词) {
    switch (位) {
    case 目标:
    case 单位目标:
        结果.目标 = 词;
        return;
    case 数值:
        解析数值表达式(词, 结果);
        return;
    case 词条名:
        结果.词条名 = 词;
        return;
    case 阵营关键词:
        结果.阵营关键词 = 词;
        return;
    case 属性名:
        结果.属性名 = 词;
        return;
    case 选项:
        return;
    }
}

// How many words the slot takes from the front of 余下 (never none).
size_t 槽词数(槽 位, std::span<const std::string_view> 余下) {
    if (位 != 单位目标) {
        return 1;
    }
    const auto 末 = std::find_if_not(余下.begin(), 余下.end(), 组合目标词::是组合词);
    return std::max<size_t>(1, size_t(末 - 余下.begin()));
}

// The words lie in one text, one space apart: the view from the first to the end of the last.
std::string_view 连起(std::span<const std::string_view> 各词) {
    return {各词.front().data(), size_t(各词.back().data() + 各词.back().size() - 各词.front().data())};
}

解析结果<动作> 按规格填写(const 动词规格& 规格, std::span<const std::string_view> 参数) {
    动作 结果;
    结果.种类 = 规格.种类;
    if (规格.各槽[0] == 选项) {
        结果.发现选项列表 = 选项列表(参数);
        if (结果.发现选项列表.empty()) {
            return 解析错误{std::string(规格.格式错误)};
        }
        return 结果;
    }
    for (size_t i = 0; i < 规格.槽数; ++i) {
        if (参数.empty()) {
            if (!规格.格式错误.empty()) {
                return 解析错误{std::string(规格.格式错误)};
            }
            结果.数值 = 规格.缺省数值;
            return 结果;
        }
        const size_t 词数 = 槽词数(规格.各槽[i], 参数);
        填入(结果, 规格.各槽[i], 连起(参数.first(词数)));
        参数 = 参数.subspan(词数);
    }
    return 结果;
}
} // namespace

std::string_view 动词名(动词 种类) {
    return k动词表[size_t(种类)].名;
}

std::string_view 动作::动作名() const {
    return 动词名(种类);
}

解析结果<动作> 解析动作(std::string_view 文本) {
    const std::vector<std::string_view> 各词 = 按空格拆词(去除空白(文本));
    const auto it =
        std::find_if(std::begin(k动词表), std::end(k动词表), [&](auto& 规格) { return 规格.名 == 各词[0]; });
    if (it == std::end(k动词表)) {
        return 解析错误{"未知的动作名：" + std::string(各词[0])};
    }
    return 按规格填写(*it, std::span(各词).subspan(1));
}

void 解析数值表达式(std::string_view 数值字符串, 动作& 结果) {
    const std::string_view 词 = 去除空白(数值字符串);
    结果.是否相对 = 词.starts_with('+') || 词.starts_with('-');
    if (const auto 数 = 解析整数(词)) {
        结果.数值 = *数;
        结果.数值表达式.clear();
        结果.数值是表达式 = false;
        return;
    }
    结果.数值 = 0;
    结果.数值表达式 = 词;
    结果.数值是表达式 = true;
}
