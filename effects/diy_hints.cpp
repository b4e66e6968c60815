// 编辑提示.
#include "effects/diy_hints.h"

#include "core/text_tools.h"
#include "engine/utf8.h"

#include <algorithm>
#include <span>

namespace 编辑提示 {

namespace {

using 词组 = std::span<const std::string_view>;

// Offered when the text is blank or a new effect has no word yet. It holds "如果" and the verbs of
// k参数表, so "治疗", "消灭" and "沉默" appear in k动作名 but not here.
constexpr std::string_view k开头词[] = {"如果",
                                        "造成伤害",
                                        "抽牌",
                                        "获得词条",
                                        "获得费用",
                                        "召唤",
                                        "设置己方本体血量",
                                        "设置敌方本体血量",
                                        "设置手牌属性",
                                        "加入卡组",
                                        "设置单位属性",
                                        "选择单位",
                                        "选择手牌",
                                        "弃掉",
                                        "变形",
                                        "魅惑",
                                        "离场",
                                        "获取手牌",
                                        "发现"};
// Offered after "那么", and as the answer for a word that has no row in k参数表.
constexpr std::string_view k动作名[] = {"造成伤害",
                                        "治疗",
                                        "消灭",
                                        "沉默",
                                        "抽牌",
                                        "获得词条",
                                        "获得费用",
                                        "召唤",
                                        "设置己方本体血量",
                                        "设置敌方本体血量",
                                        "设置手牌属性",
                                        "加入卡组",
                                        "设置单位属性",
                                        "选择单位",
                                        "选择手牌",
                                        "弃掉",
                                        "变形",
                                        "魅惑",
                                        "离场",
                                        "获取手牌",
                                        "发现"};
// These serve both sides of a condition after "如果" and also follow the number placeholder wherever
// an argument takes a value.
constexpr std::string_view k对象名[] = {"己方本体血量", "敌方本体血量", "费用",       "我方费用", "敌方费用",
                                        "手牌数",       "场上单位数",   "当前回合数", "手牌位置"};
constexpr std::string_view k比较符[] = {"大于",     "小于",     "等于",   "不等于",
                                        "大于等于", "小于等于", "是奇数", "是偶数"};
constexpr std::string_view k单位目标[] = {
    "随机单位", "所有敌方单位", "所有己方单位", "所有单位", "随机敌方单位", "随机己方单位", "相邻单位",
    "同路单位", "攻击力最高",   "攻击力最低",   "血量最高", "血量最低",     "费用最高",     "费用最低",
    "自己",     "目标单位",     "我方",         "敌方",     "前线",         "支援线"};
constexpr std::string_view k手牌目标[] = {"所有手牌", "随机手牌", "自己"};
constexpr std::string_view k阵营词[] = {"己方", "敌方", "玩家方", "人机方"};
constexpr std::string_view k属性名[] = {"血量", "攻击力", "费用"};
constexpr std::string_view k位置词[] = {"顶部", "底部", "随机"};
constexpr std::string_view k随机池[] = {
    "构筑中随机一项",   "卡组中随机一项", "敌方卡组中随机一项", "非衍生牌中随机一项", "非衍生单位中随机一项",
    "场上随机一张单位", "草坪中随机一项", "花园中随机一项",     "中立中随机一项",     "DIY中随机一项"};
// The placeholders are ordinary entries in the suggestion lists: Tab inserts them as they stand,
// for the player to overwrite with a real value.
constexpr std::string_view k数字占位 = "数值（数字或表达式）";
constexpr std::string_view k单位名占位 = "单位名（自定义）";
constexpr std::string_view k词条名占位 = "词条名（自定义）";
constexpr std::string_view k卡牌名占位 = "卡牌名（自定义）";
constexpr std::string_view k占位[] = {k数字占位, k单位名占位, k词条名占位, k卡牌名占位};
// A list of one, so that 全部 can turn it into suggestions like the other lists.
constexpr std::string_view k那么[] = {"那么"};

// The words a prefix completes to, in this order.
constexpr std::string_view k所有关键词[] = {"造成伤害",
                                            "抽牌",
                                            "获得词条",
                                            "获得费用",
                                            "召唤",
                                            "设置己方本体血量",
                                            "设置敌方本体血量",
                                            "设置手牌属性",
                                            "加入卡组",
                                            "设置单位属性",
                                            "选择单位",
                                            "选择手牌",
                                            "弃掉",
                                            "变形",
                                            "魅惑",
                                            "离场",
                                            "获取手牌",
                                            "发现",
                                            "如果",
                                            "那么",
                                            "己方本体血量",
                                            "敌方本体血量",
                                            "费用",
                                            "手牌数",
                                            "场上单位数",
                                            "当前回合数",
                                            "手牌位置",
                                            "大于",
                                            "小于",
                                            "等于",
                                            "不等于",
                                            "大于等于",
                                            "小于等于",
                                            "是奇数",
                                            "是偶数",
                                            "随机单位",
                                            "所有敌方单位",
                                            "所有己方单位",
                                            "随机敌方单位",
                                            "随机己方单位",
                                            "攻击力最高",
                                            "攻击力最低",
                                            "血量最高",
                                            "血量最低",
                                            "费用最高",
                                            "费用最低",
                                            "所有手牌",
                                            "随机手牌",
                                            "己方",
                                            "敌方",
                                            "玩家方",
                                            "人机方",
                                            k数字占位,
                                            k单位名占位,
                                            k词条名占位,
                                            k卡牌名占位,
                                            "血量",
                                            "攻击力",
                                            "费用",
                                            "顶部",
                                            "底部",
                                            "随机",
                                            "自己",
                                            "我方",
                                            "前线",
                                            "支援线",
                                            "构筑中随机一项",
                                            "卡组中随机一项",
                                            "敌方卡组中随机一项",
                                            "非衍生牌中随机一项",
                                            "非衍生单位中随机一项",
                                            "场上随机一张单位",
                                            "草坪中随机一项",
                                            "花园中随机一项",
                                            "中立中随机一项",
                                            "DIY中随机一项"};
// Stops the build when a word is added or lost by accident; a deliberate change has to update the
// number. Repeated entries count too: "费用" stands in the list twice.
static_assert(std::size(k所有关键词) == 76);

// What one argument position takes.
enum class 参数 { 无, 单位目标, 手牌目标, 数值, 词条名, 单位名, 属性, 位置, 阵营, 卡牌名与随机池 };

// One row of the grammar. The first and third arguments are the same with and without "那么"; the
// second has its own column because it can differ.
struct 动作参数 {
    std::string_view 动作;
    参数 第一个, 第二个, 第三个;
    // The second argument after "那么": 魅惑 and 离场 take none there, the hero and draw verbs a value.
    参数 那么后第二个;
};

// Drives both the suggestions in 第几个参数 and the table shown by 参数表(). Each verb has one row, and a
// verb without a row gets the verb list instead of arguments.
constexpr 动作参数 k参数表[] = {
    {"造成伤害", 参数::单位目标, 参数::数值, 参数::无, 参数::数值},
    {"魅惑", 参数::单位目标, 参数::数值, 参数::无, 参数::无},
    {"离场", 参数::单位目标, 参数::数值, 参数::无, 参数::无},
    {"获得词条", 参数::单位目标, 参数::词条名, 参数::无, 参数::词条名},
    {"变形", 参数::单位目标, 参数::单位名, 参数::无, 参数::单位名},
    {"设置单位属性", 参数::单位目标, 参数::属性, 参数::数值, 参数::属性},
    {"弃掉", 参数::手牌目标, 参数::无, 参数::无, 参数::无},
    {"设置手牌属性", 参数::手牌目标, 参数::属性, 参数::数值, 参数::属性},
    {"设置己方本体血量", 参数::数值, 参数::无, 参数::无, 参数::数值},
    {"设置敌方本体血量", 参数::数值, 参数::无, 参数::无, 参数::数值},
    {"抽牌", 参数::数值, 参数::无, 参数::无, 参数::数值},
    {"获得费用", 参数::数值, 参数::无, 参数::无, 参数::数值},
    {"加入卡组", 参数::单位名, 参数::位置, 参数::无, 参数::位置},
    {"召唤", 参数::单位名, 参数::阵营, 参数::无, 参数::阵营},
    {"获取手牌", 参数::卡牌名与随机池, 参数::无, 参数::无, 参数::无},
    {"发现", 参数::卡牌名与随机池, 参数::卡牌名与随机池, 参数::卡牌名与随机池, 参数::卡牌名与随机池},
    {"选择单位", 参数::无, 参数::无, 参数::无, 参数::无},
    {"选择手牌", 参数::无, 参数::无, 参数::无, 参数::无},
};

// Appends in list order, which matters because the first suggestion is the one Tab takes.
void 追加(std::vector<std::string>& 出, 词组 词) {
    for (std::string_view w : 词) {
        出.emplace_back(w);
    }
}

std::vector<std::string> 参数候选(参数 种类) {
    std::vector<std::string> 出;
    switch (种类) {
    // An empty result means that the position takes no argument, and the player sees no
    // suggestions.
    case 参数::无:
        break;
    case 参数::单位目标:
        追加(出, k单位目标);
        break;
    case 参数::手牌目标:
        追加(出, k手牌目标);
        break;
    case 参数::数值:
        // Where a placeholder is offered it goes in front of the fixed words, so Tab offers free
        // input first.
        出.emplace_back(k数字占位);
        追加(出, k对象名);
        break;
    case 参数::词条名:
        出.emplace_back(k词条名占位);
        break;
    case 参数::单位名:
        出.emplace_back(k单位名占位);
        break;
    case 参数::属性:
        追加(出, k属性名);
        break;
    case 参数::位置:
        追加(出, k位置词);
        break;
    case 参数::阵营:
        追加(出, k阵营词);
        break;
    case 参数::卡牌名与随机池:
        出.emplace_back(k卡牌名占位);
        追加(出, k随机池);
        break;
    }
    return 出;
}

std::vector<std::string> 全部(词组 词) {
    std::vector<std::string> 出;
    追加(出, 词);
    return 出;
}

// Argument 序号 (from 1) of the verb; a verb outside the table is answered with the verbs.
std::vector<std::string> 第几个参数(std::string_view 动作, size_t 序号, bool 那么后) {
    const auto* 行 = std::ranges::find(k参数表, 动作, &动作参数::动作);
    // "治疗", "消灭" and "沉默" have no row, so after them the verbs are offered again, with or without
    // "那么".
    if (行 == std::end(k参数表) || (那么后 && (动作 == "治疗" || 动作 == "消灭" || 动作 == "沉默"))) {
        return 全部(k动作名);
    }
    switch (序号) {
    case 1:
        return 参数候选(行->第一个);
    case 2:
        // The one place where "那么" changes the answer: the second argument of "魅惑" is a value in a
        // plain effect, but after "那么" there is none.
        return 参数候选(那么后 ? 行->那么后第二个 : 行->第二个);
    case 3:
        return 参数候选(行->第三个);
    // No verb takes a fourth argument, so further words get no suggestions.
    default:
        return {};
    }
}

// Separators between words: the space, the full-width comma and colon, and line breaks (each line of a
// block starts afresh).
constexpr std::string_view k分隔符[] = {" ", "，", "：", "\n", "\r"};

// Where the word before `尾` starts: just after the last separator, or at 0.
size_t 词首(std::string_view 文本, size_t 尾) {
    // Stays 0 when no separator comes before 尾, which makes the word start with the text.
    size_t 首 = 0;
    for (std::string_view 符 : k分隔符) {
        const size_t at = 文本.substr(0, 尾).rfind(符);
        if (at != std::string_view::npos) {
            // The separator that ends last wins. Its length is added in bytes: in "抽牌，造" the "，"
            // is at byte 6 and takes 3 bytes, so the word starts at 9.
            首 = std::max(首, at + 符.size());
        }
    }
    return 首;
}

// Where the word from `首` ends: at the next separator, or at the end.
size_t 词尾(std::string_view 文本, size_t 首) {
    size_t 尾 = 文本.size();
    for (std::string_view 符 : k分隔符) {
        // find gives npos when the separator is missing; that is the largest size_t, so min keeps
        // the end of the text.
        尾 = std::min(尾, 文本.find(符, 首));
    }
    return 尾;
}

// The words of the current effect: after the last colon or line break, split at spaces and "，".
std::vector<std::string> 当前效果的词(std::string_view 前文) {
    // Colons and line breaks start a new effect, while spaces and "，" stay inside it. With no such
    // mark before the caret the effect starts at 0.
    size_t 起 = 0;
    for (std::string_view 符 : {std::string_view("："), std::string_view("\n"), std::string_view("\r")}) {
        if (const size_t at = 前文.rfind(符); at != std::string_view::npos) {
            起 = std::max(起, at + 符.size());
        }
    }
    std::vector<std::string> 词;
    // For "打出：造成伤害 随机单位，" the label is cut off and the words are "造成伤害" and "随机单位", in the order
    // typed.
    for (const auto& 段 : 分割去空(前文.substr(起), "，")) {
        for (auto& w : 分割去空(段, " ")) {
            词.push_back(std::move(w));
        }
    }
    return 词;
}

// Works by position and needs at least one word, because the last line reads front(); 获取候选词
// handles the empty case itself. The three cases are an unfinished condition, an effect after
// "那么", and a plain effect.
std::vector<std::string> 按上下文(const std::vector<std::string>& 词) {
    const auto 如果 = std::ranges::find(词, "如果");
    const auto 那么 = std::ranges::find(词, "那么");
    if (如果 != 词.end() && 那么 == 词.end()) {
        // The distance counts "如果" itself, so 1 means that nothing follows it yet. "如果 费用 大于 3 "
        // has four words from there on, and the next one offered is "那么".
        switch (词.end() - 如果) {
        case 1:
            return 全部(k对象名);
        case 2:
            return 全部(k比较符);
        case 3: {
            auto 出 = 全部(k对象名);
            // The right side of a comparison may be a number as well as an object; the placeholder
            // comes last here, so Tab takes an object name first.
            出.emplace_back(k数字占位);
            return 出;
        }
        case 4:
            return 全部(k那么);
        // Five or more words without "那么" fit no known condition, so nothing is offered.
        default:
            return {};
        }
    }
    if (那么 != 词.end()) {
        // Counts "那么" itself, so 1 means that its verb is still to come, and from 2 on the word
        // after it can be read.
        const auto k = size_t(词.end() - 那么);
        if (k == 1) {
            return 全部(k动作名);
        }
        // One less than k is the number of the next argument. In "那么 造成伤害 自己 " k is 3, so argument
        // 2 is asked for and value suggestions come back.
        return 第几个参数(*(那么 + 1), k - 1, true);
    }
    // The verb counts as a word, so the number of words typed equals the number of the next
    // argument: after "造成伤害 随机单位 " there are two, and the second argument, a value, is suggested.
    return 第几个参数(词.front(), 词.size(), false);
}

// The first of equal entries stays where it was, so the order of the suggestions, and with it
// Tab's choice, is kept.
void 去重(std::vector<std::string>& 词) {
    std::vector<std::string> 出;
    for (auto& w : 词) {
        if (std::ranges::find(出, w) == 出.end()) {
            出.push_back(std::move(w));
        }
    }
    词 = std::move(出);
}

} // namespace

const std::vector<词表>& 全部词表() {
    // Built at the first call and kept for the rest of the run, so the reference returned stays
    // valid.
    static const std::vector<词表> 表 = {
        {"开头词", {std::begin(k开头词), std::end(k开头词)}},
        {"动作名", {std::begin(k动作名), std::end(k动作名)}},
        {"对象名", {std::begin(k对象名), std::end(k对象名)}},
        {"比较符", {std::begin(k比较符), std::end(k比较符)}},
        {"单位目标", {std::begin(k单位目标), std::end(k单位目标)}},
        {"手牌目标", {std::begin(k手牌目标), std::end(k手牌目标)}},
        {"阵营关键词", {std::begin(k阵营词), std::end(k阵营词)}},
        {"属性名", {std::begin(k属性名), std::end(k属性名)}},
        {"位置", {std::begin(k位置词), std::end(k位置词)}},
        {"随机关键词", {std::begin(k随机池), std::end(k随机池)}},
        {"占位", {std::begin(k占位), std::end(k占位)}},
    };
    return 表;
}

const std::vector<参数行>& 参数表() {
    static const std::vector<参数行> 表 = [] {
        // Indexed by the value of 参数, so the names must follow the order of that enum: 参数::数值 is 3
        // and picks "数值或对象名". A new kind of argument needs its name at the same place.
        constexpr std::string_view 名[] = {"—",          "单位目标",          "手牌目标", "数值或对象名",
                                           k词条名占位,  k单位名占位,         "属性名",   "位置",
                                           "阵营关键词", "卡牌名或随机关键词"};
        std::vector<参数行> 行;
        for (const auto& a : k参数表) {
            // Shows the plain form of each verb; the differing second argument after "那么" is not
            // part of this table.
            行.push_back({a.动作, 名[int(a.第一个)], 名[int(a.第二个)], 名[int(a.第三个)]});
        }
        return 行;
    }();
    return 表;
}

std::vector<std::string> 获取候选词(std::string_view 文本, int 光标) {
    // A text of nothing but blanks gets the starting words wherever the caret stands.
    if (全是空白(文本)) {
        return 全部(k开头词);
    }
    // What stands after the caret has no influence on the suggestions. The caret is counted in
    // characters and has to become a byte offset, or the cut could fall inside a character.
    const std::string_view 前文 = 文本.substr(0, 字符到字节(文本, 光标));
    // Decides the mode: with the caret in or right after a word, that prefix is completed from all
    // keywords whatever the context; after a separator it is empty, and the words before it
    // decide.
    const std::string_view 当前词 = 前文.substr(词首(前文, 前文.size()));
    std::vector<std::string> 出;
    if (!当前词.empty()) {
        for (std::string_view w : k所有关键词) {
            // A word typed in full is not suggested again, but longer ones are: "大于" still brings
            // "大于等于".
            if (w.starts_with(当前词) && w != 当前词) {
                出.emplace_back(w);
            }
        }
    } else if (const auto 词 = 当前效果的词(前文); 词.empty()) {
        // Reached at the start of an effect, for instance right after "打出：" or on a fresh line.
        出 = 全部(k开头词);
    } else {
        出 = 按上下文(词);
    }
    // Needed because k所有关键词 repeats a word: "费" matches "费用" twice, and the player sees "费用",
    // "费用最高", "费用最低".
    去重(出);
    return 出;
}

补全结果 替换光标处的词(std::string_view 文本, int 光标, std::string_view 词) {
    const size_t 处 = 字符到字节(文本, 光标);
    const size_t 首 = 词首(文本, 处);
    // The end is sought from the caret on, so the part of the word behind the caret is replaced
    // too. "造成 自己" with the caret at 1 and the word "造成伤害" becomes "造成伤害 自己" with the caret at 4.
    const size_t 尾 = 词尾(文本, 处);
    std::string 新(文本.substr(0, 首));
    新 += 词;
    // Counted before the rest of the text is added, which puts the caret right behind the inserted
    // word. The result is in characters, so the text box converts it back to bytes.
    const int 新光标 = 字符数(新);
    新 += 文本.substr(尾);
    return {std::move(新), 新光标};
}

结论色 结论颜色(std::string_view 结论) {
    // Looked for first, so a verdict that contains both words is shown in red.
    if (结论.find("错误") != std::string_view::npos) {
        return 结论色::红;
    }
    // A verdict with neither word, the empty one included, is grey.
    return 结论.find("正确") != std::string_view::npos ? 结论色::绿 : 结论色::灰;
}

size_t 字符到字节(std::string_view 文本, int 字符) {
    size_t i = 0;
    // Stops at the end of the text, so a caret past it gives size(), and zero or a negative one
    // gives 0. next_code_point moves i on by one whole character: in "抽牌" character 1 is byte 3.
    for (int n = 0; n < 字符 && i < 文本.size(); ++n) {
        eng::next_code_point(文本, i);
    }
    return i;
}

int 字节到字符(std::string_view 文本, size_t 字节) {
    // The way back from 字符到字节; an offset beyond the end is taken as the end.
    return 字符数(文本.substr(0, std::min(字节, 文本.size())));
}

} // namespace 编辑提示
