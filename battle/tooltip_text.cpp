// 悬浮提示文字: the glossary, the birds' special texts, card summaries, and a unit's own information in the
// tooltip's rich text.
#include "battle/tooltip_text.h"

#include "battle/unit.h"
#include "core/background.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Builds the panel's rich text by appending blocks in a fixed order: special card passages, then
// glossary entries, then summaries of underlined cards. Each block ends in two line breaks, and
// 悬浮提示文字 relies on that both to tell whether anything was found and to trim the tail. A unit's
// information takes another path: 单位信息文字 puts a mark in front of it, and 悬浮提示文字 cuts the mark off
// and returns the rest unexplained.
constexpr 词条释义 k释义[] = {
    {"闪击", "<b>闪击：</b><br>打出的第一回合就可以攻击敌方本体。<br><br>"},
    {"钻地龙", "<b>钻地龙：</b><br>己方本体即将被攻击时，会移至攻击者前替本体承受伤害。<br><br>"},
    {"光能", "<b>光能X：</b><br>己方回合开始时额外获得X点费用。<br><br>"},
    {"狂热", "<b>狂热：</b><br>攻击如果消灭了单位，在本回合可以再次行动。<br><br>"},
    {"致命", "<b>致命：</b><br>攻击必定消灭单位。<br><br>"},
    {"游击", "<b>游击：</b><br>可以向左右移动，每次1格。<br><br>"},
    {"固有", "<b>固有：</b><br>这张牌在对战开始时必定在抽牌堆顶端。<br><br>"},
    {"奇巧", "<b>奇巧：</b><br>这张牌被弃掉时会发动使用这张牌时的效果。<br><br>"},
    {"独一无二",
     "<b>独一无二：</b><br>构筑套牌时，在一副套牌中最多携带1张具有此词条的同名卡牌。场上有具有此词条的人"
     "机阵营同名单位时，人机不会打出此单位。<br><br>"},
    {"投掷", "<b>投掷：</b><br>可以攻击前方两格和三格的单位，但不能攻击前方一格的单位。<br><br>"},
    {"双重打击", "<b>双重打击：</b><br>每回合可以额外攻击1次。<br><br>"},
    {"打出", "<b>打出：</b><br>从手牌中打出或成功被召唤时触发，被变形出时不触发。<br><br>"},
    {"亡语", "<b>亡语：</b><br>因血量不大于零死亡时触发，被变形时不触发。<br><br>"},
    {"回合开始",
     "<b>回合开始：</b><br>我方回合开始时触发，同时计算多个此效果的单位时优先计算后打出的。<br><br>"},
    {"抽取", "<b>抽取：</b><br>加入手牌时触发，包括魅惑和发现。<br><br>"},
    {"受击", "<b>受击：</b><br>受到伤害且没死亡时触发。<br><br>"},
    {"暴怒", "<b>暴怒：</b><br>第一次受到伤害且没死亡时触发。<br><br>"},
    {"龙吼", "<b>龙吼：</b><br>抽牌时触发，包括发现。<br><br>"},
    {"流放", "<b>流放：</b><br>从手牌最左侧或最右侧打出时触发。<br><br>"},
    {"召唤",
     "<b>召唤：</b><br>将指定的单位加入战场，通常与自己同一阵营。若是玩家阵营，召唤在从右往左，从下往上第一个"
     "空位。若是人机阵营，召唤在从左往右，从上往下第一个空位。不可召唤在敌方支援线，若己方支援线和前线没"
     "有空位，不会触发此效果。<br><br>"},
    {"离场", "<b>离场：</b><br>不触发亡语的消灭自己。<br><br>"},
    {"变形",
     "<b>变形：</b><br>使单位的属性值、卡图、技能变成指定的单位，不会重置词条、存活回合数、行动次数，不会触"
     "发亡语和打出。<br><br>"},
    {"魅惑",
     "<b>魅惑：</b><br>使指定的单位移入玩家手牌，不会触发其亡语，会触发其抽取，其属性值不会变化。<br><br>"},
    {"发现", "<b>发现：</b><br>查看指定的卡牌，选择一张加入手牌，会触发其抽取效果。<br><br>"},
    {"复制", "<b>复制：</b><br>将指定手牌的同名卡牌加入手牌，不会复制额外的属性值、词条等。<br><br>"},
    {"前线",
     "<b>前线：</b><br>从上往下数第三条横列，双方的单位都不可跨过前线，到达前线即可攻击敌方本体。<br><br>"},
    {"黄油", "<b>黄油：</b><br>敌方回合开始时，获得等同于黄油层数的攻击力，然后层数清零。<br><br>"},
};

// Texts of the cards the panel has more to say about than their keywords.
struct 特殊介绍 {
    std::array<std::string_view, 3> 卡名; // the text is added once when any of them has the hovered text
    std::string_view 文;
};

constexpr std::string_view k鸟传闻 =
    "有传闻说，其他两只鸟在场时，打出此牌，就会有一只可怕的怪物降临于世……<br><br>";
constexpr 特殊介绍 k特殊[] = {
    {{"终末鸟"},
     "<color=red><b>终末鸟</color><br>打出：</b>使前线中心的单位离场，移到前线中心，获得<u>无法移动</u>。召唤"
     "<u>终末鸟的左翼</u>、<u>终末鸟的右翼</u>、<u>小喙、长臂和巨目</u>各一张。<br><b>回合开始：</b>血量恢复"
     "至与<u>小喙、长臂和巨目</u>相同。<br>若回合数除以3的余数是0，发动<u>高鸟</u>的<b>打出</b>。<br>若回合数"
     "除以3的余数是1，使所有手牌获得+1费用。若是玩家阵营，改为-1费用。<br>若回合数除以3的余数是2，发动"
     "<u>小鸟</u>的<b>亡语</b>。<br><br>"},
    {{"小鸟", "大鸟", "高鸟"}, k鸟传闻},
};

// Must equal the ending of every glossary entry, special text and summary; a last block that ended
// differently would make the whole tooltip count as empty.
constexpr std::string_view k段尾 = "<br><br>";

bool 含(std::string_view 文, std::string_view 词) {
    return 文.find(词) != std::string_view::npos;
}

// Names missing from the card data have no text to compare with.
bool 是其技能(std::string_view 卡名, std::string_view 文) {
    const int i = 背景::卡牌索引(卡名);
    // The whole text must be equal, so a hovered text that merely contains the card's text does
    // not match.
    return i >= 0 && 背景::技能列表[size_t(i)] == 文;
}

std::string 卡牌概要(size_t i) {
    const long long 费 = 背景::费用列表[i] * (背景::费用25倍 ? 25LL : 1LL);
    const int 血 = 背景::血量列表[i];
    // A card with health shows cost/attack/health, such as 3/2/4, or 75/2/4 with the 25-fold cost
    // setting; health 0 leaves the cost alone, as 3费.
    const std::string 数值 =
        血 != 0 ? std::to_string(费) + "/" + std::to_string(背景::攻击力列表[i]) + "/" + std::to_string(血)
                : std::to_string(费) + "费";
    return "<b>" + 背景::名字列表[i] + "：</b><br>" + 数值 + "<br>" + 背景::技能列表[i] + "<br><br>";
}

void 追加概要(std::string& 文, std::string_view 原介绍) {
    // Without an underlined name no card can match, which spares the walk through the whole card
    // list.
    if (!含(原介绍, "<u>")) {
        return;
    }
    for (size_t i = 0; i < 背景::名字列表.size(); ++i) {
        const std::string& 名 = 背景::名字列表[i];
        const bool 自己 = 背景::技能列表[i] == 原介绍;
        // The closing tag is part of the search, so "<u>终末鸟的左翼</u>" does not also bring in 终末鸟.
        // The card whose own text is hovered is skipped even if it underlines itself.
        if (!自己 && 含(原介绍, "<u>" + 名 + "</u>")) {
            文 += 卡牌概要(i);
        }
    }
}

// A keyword written with its number ("光能3") is explained with that number in place of the entry's X.
std::string 代入数目(const 词条释义& e, std::string_view 原介绍) {
    std::string 文(e.文);
    if (文.find('X') == std::string::npos) {
        return 文;
    }
    // Looks for the first mention directly followed by digits, passing over bare ones: in "光能，光能3"
    // the second supplies 3, and both X in the entry become 3. Later numbers are ignored, and
    // without any number the X stays.
    for (size_t p = 原介绍.find(e.词); p != std::string_view::npos; p = 原介绍.find(e.词, p + 1)) {
        const size_t 起 = p + e.词.size();
        size_t 止 = 起;
        while (止 < 原介绍.size() && 原介绍[止] >= '0' && 原介绍[止] <= '9') {
            ++止;
        }
        if (止 > 起) {
            // Searching again from x is enough to end the loop, because the inserted digits
            // contain no X.
            for (size_t x = 文.find('X'); x != std::string::npos; x = 文.find('X', x)) {
                文.replace(x, 1, 原介绍.substr(起, 止 - 起));
            }
            break;
        }
    }
    return 文;
}

void 删去(std::string& 文, std::string_view 标记) {
    // The search resumes at p itself, since the text after the erased mark has moved up to that
    // position.
    for (size_t p = 文.find(标记); p != std::string::npos; p = 文.find(标记, p)) {
        文.erase(p, 标记.size());
    }
}

} // namespace

std::span<const 词条释义> 词条释义表() {
    return k释义;
}

std::optional<std::string> 悬浮提示文字(std::string_view 原介绍) {
    if (原介绍.starts_with(单位信息标记)) {
        return std::string(原介绍.substr(单位信息标记.size()));
    }
    std::string 文;
    for (const 特殊介绍& s : k特殊) {
        if (std::ranges::any_of(s.卡名, [&](std::string_view 名) { return 是其技能(名, 原介绍); })) {
            文 += s.文;
        }
    }
    for (const 词条释义& e : k释义) {
        // One test per entry, so a keyword mentioned several times is still explained once, in
        // glossary order rather than text order.
        if (含(原介绍, e.词)) {
            文 += 代入数目(e, 原介绍);
        }
    }
    追加概要(文, 原介绍);
    // The shake marks can only have come in with the card texts quoted by the summaries, so they
    // are removed after those are appended. The matching above needs the hovered text unaltered.
    删去(文, "<抖动>");
    删去(文, "</抖动>");
    // An empty result fails this test too, which is how a text with nothing to explain yields no
    // panel.
    if (!文.ends_with(k段尾)) {
        return std::nullopt;
    }
    文.resize(文.size() - k段尾.size());
    return 文;
}

std::string 分组列出(const std::vector<std::string>& 各项) {
    std::vector<std::pair<std::string, int>> 组;
    for (const auto& 项 : 各项) {
        // A linear search over a vector keeps the first-seen order: 闪击, 光能, 闪击 becomes
        // "闪击2<br>光能".
        auto it = std::find_if(组.begin(), 组.end(), [&](const auto& g) { return g.first == 项; });
        if (it == 组.end()) {
            组.emplace_back(项, 1);
        } else {
            ++it->second;
        }
    }
    std::string 文;
    for (size_t i = 0; i < 组.size(); ++i) {
        文 += (i ? "<br>" : "") + 组[i].first + (组[i].second >= 2 ? std::to_string(组[i].second) : "");
    }
    return 文;
}

std::string 单位信息文字(const 单位& 单) {
    // Only the two real sides have a name; the marks of a unit on its way out are nothing to show.
    const std::string 阵营 = 单.阵营 == 单位::玩家方   ? "<br>阵营：<color=green>己方</color>"
                             : 单.阵营 == 单位::电脑方 ? "<br>阵营：<color=red>敌方</color>"
                                                       : "";
    const long long 费用 = 背景::费用25倍 ? 单.费用 * 25LL : 单.费用;
    // The leading mark makes 悬浮提示文字 pass this text through without glossary entries. Health below
    // zero is shown as 0.
    std::string 文 = std::string(单位信息标记) + "<b>" + 单.名字 + "</b>" + 阵营 + "<br>费用：" +
                     std::to_string(费用) + "<br>攻击力：" + std::to_string(单.攻击力) + "<br>血量：" +
                     std::to_string(std::max(单.血量, 0));
    if (!单.词条.empty()) {
        文 += "<br><br>词条：<br>" + 分组列出(单.词条);
    }
    if (!单.BUFF.empty()) {
        文 += "<br><br>BUFF：<br>" + 分组列出(单.BUFF);
    }
    return 文;
}
