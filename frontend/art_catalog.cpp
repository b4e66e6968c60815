// The table of fixed-name pictures and how one is drawn (see art_catalog.h).
#include "frontend/art_catalog.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace 美术 {

// Turns picture names into drawing tasks, and tasks into sizes or pictures. A name goes through
// 解析图名, which tries the fixed table first, then the prefixed families and last the card suffixes;
// a name nobody claims comes back as nullopt. 画幅 reuses that parse to tell a size without
// painting, while 画条目 paints one table entry; for fixed pictures both measure with 量条目, so the
// size told matches the pixels drawn. The table is built on first use and stays put afterwards,
// which lets a task hold a bare pointer into it.
const std::vector<图条目>& 美术图表() {
    static const std::vector<图条目> 表 = [] {
        std::vector<图条目> all = 战斗图条目();
        for (auto part : {界面图条目(), 场景图条目(), 地图图条目()}) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return 表;
}

namespace {
constexpr int k提示框最小 = 40, k提示框最大 = 2000;

// A name equal to the prefix is refused too, so the remainder is never empty: "立绘/" alone asks for
// nobody. The view returned points into 名 and must not outlive it.
std::optional<std::string_view> 去前缀(std::string_view 名, std::string_view 前缀) {
    if (名.size() <= 前缀.size() || 名.substr(0, 前缀.size()) != 前缀) {
        return std::nullopt;
    }
    return 名.substr(前缀.size());
}

std::optional<std::string_view> 去后缀(std::string_view 名, std::string_view 后缀) {
    if (名.size() <= 后缀.size() || 名.substr(名.size() - 后缀.size()) != 后缀) {
        return std::nullopt;
    }
    return 名.substr(0, 名.size() - 后缀.size());
}

template <class 表> bool 在表(const 表& t, std::string_view 名) {
    return std::find(std::begin(t), std::end(t), 名) != std::end(t);
}

// An unset 查询 counts as one that knows no card. Its answer comes first, so the built-in entry
// below applies only while the query has none.
std::optional<卡面信息> 查卡(const 卡牌查询& 查询, const std::string& 卡名) {
    if (auto 信息 = 查询 ? 查询(卡名) : std::nullopt) {
        return 信息;
    }
    // The rules name the traitor's picture themselves, so it is drawn even before the card data
    // knows the card; like a spell it shows no attack or health.
    if (卡名 == "卖主的叛徒") {
        return 卡面信息{卡牌类别::衍生, true};
    }
    return std::nullopt;
}

// Both sides as plain decimal numbers within what a screen could show.
std::optional<图任务> 解析提示框(std::string_view 尺寸) {
    const size_t x = 尺寸.find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    int 宽 = 0, 高 = 0;
    // The whole string must be digits: for "120x80x" the second part is "80x", where the parse
    // stops before the end and the size is refused. Overflow fails through the error code, and
    // both limits are themselves allowed.
    const auto 读 = [](std::string_view s, int& v) {
        const auto [p, e] = std::from_chars(s.data(), s.data() + s.size(), v);
        return e == std::errc{} && p == s.data() + s.size() && v >= k提示框最小 && v <= k提示框最大;
    };
    if (!读(尺寸.substr(0, x), 宽) || !读(尺寸.substr(x + 1), 高)) {
        return std::nullopt;
    }
    return 图任务{图任务::类::提示框, "", nullptr, {}, false, 宽, 高};
}

std::optional<图任务> 解析卡图(const std::string& 名, const 卡牌查询& 查询) {
    struct 后缀 {
        std::string_view 字;
        bool 夜, 单位;
    };
    // Longest first: "…异画手牌" also ends in "手牌".
    static constexpr 后缀 kSuffixes[] = {
        {"异画手牌", true, false}, {"手牌", false, false}, {"异画单位", true, true}, {"单位", false, true}};
    // The first suffix that fits settles the matter, even if its card is unknown: "甲异画手牌" looks up
    // 甲 and is never retried as the plain hand card of "甲异画".
    for (const 后缀& s : kSuffixes) {
        if (const auto 卡名 = 去后缀(名, s.字)) {
            const std::string 名字(*卡名);
            const auto 信息 = 查卡(查询, 名字);
            if (!信息) {
                return std::nullopt;
            }
            return 图任务{s.单位 ? 图任务::类::单位 : 图任务::类::手牌, 名字, nullptr, *信息, s.夜};
        }
    }
    return std::nullopt;
}
} // namespace

std::vector<std::string> 对话说话者(std::string_view 文字) {
    std::vector<std::string> 人;
    size_t 起 = 0;
    while (起 < 文字.size()) {
        // On the last line find gives npos, which min turns into the text's length; 起 then passes
        // the end and the loop stops.
        const size_t 止 = std::min(文字.find('\n', 起), 文字.size());
        std::string_view 行 = 文字.substr(起, 止 - 起);
        起 = 止 + 1;
        const size_t 冒 = 行.find("：");
        if (冒 == std::string_view::npos) {
            continue;
        }
        std::string_view 名 = 行.substr(0, 冒);
        while (!名.empty() && (名.front() == ' ' || 名.front() == '\t')) {
            名.remove_prefix(1);
        }
        // Each mark is taken off at most once, 左 before 右. A line with nothing but a mark before
        // the colon leaves an empty name, which is dropped below.
        for (const std::string_view 边 : {"左", "右"}) {
            if (名.substr(0, 边.size()) == 边) {
                名.remove_prefix(边.size());
            }
        }
        if (!名.empty() && std::find(人.begin(), 人.end(), 名) == 人.end()) {
            人.emplace_back(名);
        }
    }
    return 人;
}

std::optional<图任务> 解析图名(const std::string& 名, const 卡牌查询& 查询) {
    for (const 图条目& 条 : 美术图表()) {
        if (条.名 == 名) {
            return 图任务{图任务::类::固定, 名, &条};
        }
    }
    if (const auto 词 = 去前缀(名, "词条/"); 词 && 在表(k词条表, *词)) {
        return 图任务{图任务::类::词条, std::string(*词)};
    }
    // A malformed plate size ends the search here, whereas an unknown keyword or bird falls
    // through to the card suffixes. Portraits accept any speaker, since no list of them is
    // checked.
    if (const auto 尺寸 = 去前缀(名, "提示框/")) {
        return 解析提示框(*尺寸);
    }
    if (const auto 人 = 去前缀(名, "立绘/")) {
        return 图任务{图任务::类::立绘, std::string(*人)};
    }
    if (const auto 鸟 = 去前缀(名, "鸟CG/"); 鸟 && 在表(图名::黑森林的鸟, *鸟)) {
        return 图任务{图任务::类::鸟, std::string(*鸟)};
    }
    return 解析卡图(名, 查询);
}

// A picture 2 by 1 units with 倍率 2 and 精度 1 gets 200 pixels a unit, so 400 by 200. A 倍率 below 1
// never lowers the density, and a very thin entry still gets one pixel.
条目像素 量条目(const 图条目& 条) {
    // A picture the game shows enlarged carries as many more pixels, so it stays sharp at that size.
    const float 每单位像素 = 100 * std::clamp(条.倍率, 1.f, 14.f) * 条.精度;
    return {std::max(1, int(std::lround(条.宽 * 每单位像素))),
            std::max(1, int(std::lround(条.高 * 每单位像素))), 每单位像素};
}

eng::PicturePtr 画条目(const 图条目& 条, 字库& 字) {
    const 条目像素 尺 = 量条目(条);
    画布 布(尺.宽, 尺.高);
    // Line widths are given for a picture about 250 pixels across and follow the picture's size.
    画笔 笔(布, 名字哈希(条.名), std::clamp(float(std::min(尺.宽, 尺.高)) / 250.f, 0.08f, 4.f));
    条.画(笔, 字, 条.名);
    return 布.成图(std::string(条.名), 尺.每单位像素);
}

std::optional<eng::Vec2> 画幅(const std::string& 名, const 卡牌查询& 查询) {
    const auto 任务 = 解析图名(名, 查询);
    if (!任务) {
        return std::nullopt;
    }
    auto 按 = [](像素尺寸 s) { return eng::Vec2{float(s.宽) / 100.f, float(s.高) / 100.f}; };
    switch (任务->种) {
    case 图任务::类::固定: {
        const 条目像素 尺 = 量条目(*任务->条);
        // Divides the rounded pixels back instead of returning 条.宽 and 条.高, which can differ from
        // the drawn picture by a fraction of a pixel.
        return eng::Vec2{float(尺.宽) / 尺.每单位像素, float(尺.高) / 尺.每单位像素};
    }
    case 图任务::类::词条:
        return 按(k词条尺寸);
    case 图任务::类::立绘:
        return 按(k立绘尺寸);
    case 图任务::类::鸟:
        return 按(k鸟图尺寸);
    case 图任务::类::手牌:
        return 按(k手牌尺寸);
    case 图任务::类::提示框:
        return 按({任务->宽, 任务->高});
    case 图任务::类::单位:
        break;
    }
    // A kind added to the enum without a case above would also end up here and be given the unit
    // token's size.
    return 按(k单位尺寸);
}

} // namespace 美术

// Writes the form 解析提示框 reads, such as "300x120" after the slash. Nothing is checked here: a side
// under 40 or over 2000 makes a name the parser refuses.
std::string 提示框图名(int 宽, int 高) {
    return std::string(图名::提示框) + "/" + std::to_string(宽) + "x" + std::to_string(高);
}
