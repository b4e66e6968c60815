// 默认词条: both keyword tables as one, row by row, each row marked with the tables it belongs to. Every row
// whose names match appends its keywords, in table order.
#include "battle/default_keywords.h"

#include <algorithm>

namespace {

// Which of the two tables a row belongs to.
enum 表 : unsigned char { 出场 = 1, 重算 = 2, 两表 = 出场 | 重算 };

struct 词条行 {
    std::vector<std::string_view> 名单;
    std::vector<std::string_view> 词条;
    表 属于 = 两表;
    std::string_view 名中含有 = {}; // a name containing this also matches (empty: exact names only)
};

bool 匹配(const 词条行& 行, std::string_view 名) {
    if (!行.名中含有.empty() && 名.find(行.名中含有) != std::string_view::npos) {
        return true;
    }
    return std::ranges::find(行.名单, 名) != 行.名单.end();
}

// Both tables in one: the resync has another 闪击 group, no 再生 among the burrowers and no 豌豆迫击炮 among
// the throwers. 辣椒投手 already throws (its name contains 投手); its own row adds the rest.
const 词条行 k词条表[] = {
    {{"Z公司赛车手", "猴子走私者"}, {"闪击"}, 出场},
    {{"雪橇车僵尸小队", "太空牛仔"}, {"闪击"}, 重算},
    {{"双重射手", "粉丝小鬼僵尸", "读报僵尸", "橄榄球僵尸", "雪人僵尸", "机枪射手"}, {"闪击"}},
    {{"双重射手"}, {"双重打击"}},
    {{"橄榄球僵尸"}, {"游击"}},
    {{"再生"}, {"钻地龙"}, 出场},
    {{"小喷菇", "羞涩的人", "火炬木", "贪食茄巨兽", "坚果", "高坚果", "巨型坚果", "铁网门僵尸", "榴莲"},
     {"钻地龙"}},
    {{"向日葵", "向日葵歌手"}, {"光能"}},
    {{"双胞向日葵"}, {"光能", "光能"}},
    {{"三胞向日葵"}, {"光能", "光能", "光能"}},
    {{"疾毒薄荷", "毒液豌豆射手", "钢琴僵尸"}, {"致命"}},
    {{"探险家僵尸"}, {"致命", "狂热"}},
    {{"沉默的旋律", "边界的共振", "现实的曲调", "灵魂的回响", "AL-1S"}, {"狂热"}},
    {{"逃脱树根"}, {"游击"}},
    {{"狙击豌豆"}, {"游击", "投掷"}},
    {{"玉米加农炮", "丰饶玉米角"}, {"投掷"}, 两表, "投手"},
    {{"豌豆迫击炮"}, {"投掷"}, 出场},
    {{"辣椒投手"}, {"狂热", "闪击"}},
};

std::vector<std::string> 查表(表 哪个, std::string_view 名) {
    std::vector<std::string> 词条;
    for (const 词条行& 行 : k词条表) {
        if ((行.属于 & 哪个) && 匹配(行, 名)) {
            词条.insert(词条.end(), 行.词条.begin(), 行.词条.end());
        }
    }
    return 词条;
}

} // namespace

std::vector<std::string> 出场默认词条(std::string_view 名) {
    return 查表(出场, 名);
}

std::vector<std::string> 重算默认词条(std::string_view 名) {
    return 查表(重算, 名);
}

std::vector<std::string_view> 默认词条名单() {
    std::vector<std::string_view> 名单;
    for (const 词条行& 行 : k词条表) {
        名单.insert(名单.end(), 行.名单.begin(), 行.名单.end());
    }
    return 名单;
}
