// 默认词条: both keyword tables, row by row. Every row whose names match appends its keywords, in table
// order.
#include "battle/default_keywords.h"

#include <algorithm>

namespace {

struct 词条行 {
    std::vector<std::string_view> 名单;
    std::vector<std::string_view> 词条;
    std::string_view 名中含有; // a name containing this also matches (empty: exact names only)

    词条行(std::vector<std::string_view> 名, std::vector<std::string_view> 词, std::string_view 含有 = {})
        : 名单(std::move(名)), 词条(std::move(词)), 名中含有(含有) {}
};

using 词条表 = std::vector<词条行>;

bool 匹配(const 词条行& 行, std::string_view 名) {
    if (!行.名中含有.empty() && 名.find(行.名中含有) != std::string_view::npos) {
        return true;
    }
    return std::ranges::find(行.名单, 名) != 行.名单.end();
}

std::vector<std::string> 查表(const 词条表& 表, std::string_view 名) {
    std::vector<std::string> 词条;
    for (const 词条行& 行 : 表) {
        if (匹配(行, 名)) {
            词条.insert(词条.end(), 行.词条.begin(), 行.词条.end());
        }
    }
    return 词条;
}

// Rows both tables share.
const 词条行 k双重打击{{"双重射手"}, {"双重打击"}};
const 词条行 k光能{{"向日葵", "向日葵歌手"}, {"光能"}};
const 词条行 k双胞{{"双胞向日葵"}, {"光能", "光能"}};
const 词条行 k三胞{{"三胞向日葵"}, {"光能", "光能", "光能"}};
const 词条行 k致命{{"疾毒薄荷", "毒液豌豆射手", "钢琴僵尸"}, {"致命"}};
const 词条行 k探险家{{"探险家僵尸"}, {"致命", "狂热"}};
const 词条行 k狂热{{"沉默的旋律", "边界的共振", "现实的曲调", "灵魂的回响", "AL-1S"}, {"狂热"}};
const 词条行 k逃脱树根{{"逃脱树根"}, {"游击"}};
const 词条行 k狙击豌豆{{"狙击豌豆"}, {"游击", "投掷"}};
// 辣椒投手 already throws (its name contains 投手); this row adds the rest.
const 词条行 k辣椒投手{{"辣椒投手"}, {"狂热", "闪击"}};

const 词条表 k出场表 = {
    {{"Z公司赛车手", "双重射手", "猴子走私者", "粉丝小鬼僵尸", "读报僵尸", "雪人僵尸", "机枪射手"}, {"闪击"}},
    k双重打击,
    {{"橄榄球僵尸"}, {"闪击", "游击"}},
    {{"再生", "小喷菇", "羞涩的人", "火炬木", "贪食茄巨兽", "坚果", "高坚果", "巨型坚果", "铁网门僵尸",
      "榴莲"},
     {"钻地龙"}},
    k光能,
    k双胞,
    k三胞,
    k致命,
    k探险家,
    k狂热,
    k逃脱树根,
    k狙击豌豆,
    {{"玉米加农炮", "丰饶玉米角", "豌豆迫击炮"}, {"投掷"}, "投手"},
    k辣椒投手,
};

// The resync table: another 闪击 group, no 再生 among the burrowers, no 豌豆迫击炮 among the throwers.
const 词条表 k重算表 = {
    {{"双重射手", "雪橇车僵尸小队", "太空牛仔", "粉丝小鬼僵尸", "读报僵尸", "橄榄球僵尸", "雪人僵尸",
      "机枪射手"},
     {"闪击"}},
    k双重打击,
    {{"橄榄球僵尸"}, {"游击"}},
    {{"小喷菇", "羞涩的人", "火炬木", "贪食茄巨兽", "坚果", "高坚果", "巨型坚果", "铁网门僵尸", "榴莲"},
     {"钻地龙"}},
    k光能,
    k双胞,
    k三胞,
    k致命,
    k探险家,
    k狂热,
    k逃脱树根,
    k狙击豌豆,
    {{"玉米加农炮", "丰饶玉米角"}, {"投掷"}, "投手"},
    k辣椒投手,
};

} // namespace

std::vector<std::string> 出场默认词条(std::string_view 名) {
    return 查表(k出场表, 名);
}

std::vector<std::string> 重算默认词条(std::string_view 名) {
    return 查表(k重算表, 名);
}

std::vector<std::string_view> 默认词条名单() {
    std::vector<std::string_view> 名单;
    for (const 词条表* 表 : {&k出场表, &k重算表}) {
        for (const 词条行& 行 : *表) {
            名单.insert(名单.end(), 行.名单.begin(), 行.名单.end());
        }
    }
    return 名单;
}
