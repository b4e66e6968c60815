// 了不起的傻子村民: how one card is scored. Its printed text, tags removed, is read for what it would do to
// the board and the heroes; a small reckoning of healths, counts, draws and cost follows the card's words
// in a fixed order, and the result gives the score and the kind of help.
#include "hand/advisor.h"

#include "core/background.h"

#include <algorithm>
#include <climits>

namespace 参谋 {

namespace {

bool 含(std::string_view 文, std::string_view 词) {
    return 文.find(词) != std::string_view::npos;
}

// What playing the card would leave, starting from the battle as it stands.
struct 推演 {
    // 评分 fills these first five fields by position, so reordering them would still compile but mix
    // up the values. The tallies below start at zero.
    int 我方血, 敌方血;
    int 敌数, 我数;
    int 余费;
    int 得单位 = 0, 打脸 = 0, 击杀 = 0, 损失 = 0, 敌召唤 = 0, 魅惑 = 0, 抽牌 = 0, 得费 = 0, 回血 = 0;
};

// The name is a reference, so this must not outlive the argument of 评分. A printed health above 0
// is what marks a unit card.
struct 卡面 {
    const std::string& 名;
    std::string 文;
    int 费, 攻, 血;
    bool 单位牌() const { return 血 > 0; }
};

// Reads the healths of the snapshot, which the reckoning does not change; only the counts in 推演
// follow the kills.
int 血量不过(const 局势& 势, int n) {
    return int(std::ranges::count_if(势.敌方单位血量, [n](int v) { return v <= n; }));
}

void 推演出场(const 卡面& 卡, const 局势& 势, 推演& 演) {
    if (!卡.单位牌()) {
        return;
    }
    演.得单位 = 1;
    演.我数 += 1;
    // A charge is reckoned as a hit on the enemy hero only when no enemy unit stands.
    if (含(卡.文, "闪击") && 势.敌方数 == 0) {
        演.敌方血 -= 卡.攻;
    }
}

void 推演抽牌与费用(const 卡面& 卡, const 局势& 势, 推演& 演) {
    const std::string& t = 卡.文;
    // A missing number comes back as −1 and must become 0, or it would lower the score.
    演.抽牌 = std::max(中间数字(t, "抽", "张牌"), 0);
    if (含(t, "抽空牌库")) {
        演.抽牌 += 势.牌库;
    }
    if (const int n = 中间数字(t, "获得", "点费用"); n > 0) {
        演.得费 = n;
    } else if (含(t, "获得") && 含(t, "费用") && 含(t, "等同于")) {
        // Without a plain number the gain is estimated: a unit's own attack, the current cost, or
        // 2 when the text names neither.
        演.得费 = 卡.单位牌() && 含(t, "攻击力") ? 卡.攻 : 含(t, "当前费用") ? 势.费用 : 2;
    }
    演.余费 += 演.得费;
    // These gains come after 余费 is updated on purpose of order: they raise the score but do not
    // touch the cost left, which 局面分 compares with 0.
    if (含(t, "费用") && 含(t, "-")) {
        演.得费 += 1;
    }
    if (卡.名 == "促销豆") {
        演.得费 += 2;
    } else if (卡.名 == "咖啡豆") {
        演.得费 += 1;
    }
}

void 推演伤害(const 卡面& 卡, const 局势& 势, 推演& 演) {
    const std::string& t = 卡.文;
    if (const int n = 中间数字(t, "己方本体受到", "点伤害"); n > 0) {
        演.我方血 -= n;
    }
    // The target is decided in order: hero, all units, then a single one. Against healths 2, 3 and
    // 5, 3 damage to all gives two kills and leaves one enemy; aimed at one unit it gives one
    // kill, as some enemy would fall to it.
    if (const int n = 含(t, "造成") && 含(t, "点伤害") ? 中间数字(t, "造成", "点伤害") : -1; n > 0) {
        if (含(t, "敌方本体")) {
            演.打脸 = n;
            演.敌方血 -= n;
        } else if (含(t, "所有")) {
            演.击杀 = 血量不过(势, n);
            演.敌数 -= 演.击杀;
        } else if (血量不过(势, n) > 0) {
            演.击杀 = 1;
            演.敌数 -= 1;
        }
    }
    if (含(t, "攻击所有敌方单位") && 卡.攻 > 0) {
        const int 倒下 = 血量不过(势, 卡.攻);
        演.击杀 += 倒下;
        演.敌数 -= 倒下;
    }
    if (含(t, "对敌方本体") && 含(t, "等同于") && 含(t, "攻击力")) {
        const int v = 卡.单位牌() ? 卡.攻 : 3;
        演.打脸 += v;
        演.敌方血 -= v;
    }
    if (含(t, "消灭敌方本体")) {
        演.敌方血 = 0;
    }
    // Halving follows the direct damage and rounds down: 12 health less 3 damage is 9, then 4.
    if (含(t, "敌方本体血量减半")) {
        演.敌方血 /= 2;
    }
    // Only the tally of hero damage grows here; the reckoned enemy health stays, so this alone
    // does not make the card lethal.
    if (含(t, "消耗敌方本体血量") && 势.费用 + 9 >= 势.敌方血量) {
        演.打脸 += 5;
    }
}

// Works on the counts 推演伤害 has left, so units already reckoned dead are not killed twice. The own
// count already includes a unit the card itself brings.
void 推演清场(const 卡面& 卡, 推演& 演) {
    const std::string& t = 卡.文;
    if (含(t, "消灭所有单位") || 含(t, "所有单位离场") || (含(t, "消灭所有") && 含(t, "单位"))) {
        演.击杀 += 演.敌数;
        演.敌数 = 0;
        演.损失 = 演.我数;
        演.我数 = 0;
    } else if (含(t, "所有") && 含(t, "敌方") && 含(t, "单位") && (含(t, "离场") || 含(t, "消灭"))) {
        演.击杀 += 演.敌数;
        演.敌数 = 0;
    } else if (含(t, "消灭") && !含(t, "消灭所有") && !含(t, "敌方本体")) {
        if (含(t, "己方单位")) {
            if (演.我数 > 1) {
                演.损失 += 1;
                演.我数 -= 1;
            }
        } else if ((含(t, "敌方") || 含(t, "单位")) && 演.敌数 > 0) {
            演.击杀 += 1;
            演.敌数 -= 1;
        }
    }
}

// The number its leading decimal digits spell, held below the int limit; 0 without digits.
int 开头数字(std::string_view 文) {
    int n = 0;
    for (const char ch : 文) {
        // Stopping above 214748355 keeps n * 10 + 9 within int, so an overlong number is cut short
        // instead of overflowing.
        if (ch < '0' || ch > '9' || n > INT_MAX / 10 - 9) {
            break;
        }
        n = n * 10 + (ch - '0');
    }
    return n;
}

// The count after one "召唤": 1 for "一", else the digits that follow.
int 召唤数(std::string_view 后文) {
    return 后文.starts_with("一") ? 1 : 开头数字(后文);
}

void 推演召唤(const 卡面& 卡, 推演& 演) {
    // Its worth comes from its own row in k卡牌加分, so its summons are not counted here too.
    if (卡.名 == "蜂后") {
        return;
    }
    constexpr std::string_view 召唤 = "召唤";
    const std::string_view t = 卡.文;
    // Every mention is counted, and the words right before it decide the side: "召唤2个" adds two own
    // units, "为敌方召唤一个" adds one enemy. A mention with no readable count is skipped.
    for (size_t p = t.find(召唤); p != std::string_view::npos; p = t.find(召唤, p + 召唤.size())) {
        const int n = 召唤数(t.substr(p + 召唤.size()));
        if (n <= 0) {
            continue;
        }
        if (t.substr(0, p).ends_with("为敌方")) {
            演.敌召唤 += n;
            演.敌数 += n;
        } else {
            演.得单位 += n;
            演.我数 += n;
        }
    }
}

void 推演魅惑与回复(const 卡面& 卡, 推演& 演) {
    const std::string& t = 卡.文;
    if (含(t, "魅惑") && !含(t, "己方")) {
        if (含(t, "所有")) {
            演.魅惑 = std::max(演.敌数, 1);
            演.敌数 = 0;
            演.我数 += 演.魅惑;
        } else if (演.敌数 > 0) {
            演.魅惑 = 1;
            演.敌数 -= 1;
            演.我数 += 1;
        }
    }
    // Runs after the summons and charms, so units gained by the same card can be the ones that
    // leave.
    if ((含(t, "使1张己方单位离场") || 含(t, "使1张单位离场")) && 演.我数 > 0) {
        演.损失 += 1;
        演.我数 -= 1;
    }
    if (卡.名 == "废墟中的机器人") {
        演.抽牌 += 5;
    }
    // Healing is added after the card's damage to its own hero: at 3 health, 4 damage and then 2
    // healing end at 1, which 评分 does not treat as self-destruction.
    演.回血 = std::max(中间数字(t, "恢复", "点"), 0);
    演.我方血 += 演.回血;
}

float 抽牌权重(const 局势& 势) {
    return 势.手牌 < 3 ? 1.5f : 势.手牌 < 6 ? 1.f : 0.5f;
}

float 回复权重(const 局势& 势) {
    return 势.我方血量 < 10 ? 0.8f : 0.3f;
}

// One kill and two cards drawn with four in hand give 2.5 + 2 × 1 = 4.5.
float 基础分(const 局势& 势, const 推演& 演) {
    const float 场面 =
        2.5f * float(演.击杀) + 4.f * float(演.魅惑) - 2.f * float(演.损失) - 1.5f * float(演.敌召唤);
    return 0.8f * float(演.得单位) + 场面 + float(演.抽牌) * 抽牌权重(势) + 0.8f * float(演.得费) +
           0.4f * float(演.打脸) + float(演.回血) * 回复权重(势);
}

struct 卡牌加分 {
    std::string_view 名;
    float (*分)(const 局势&, const 推演&);
};

// The cards whose worth their words do not tell.
constexpr 卡牌加分 k卡牌加分[] = {
    {"呼叫",
     [](const 局势& 势, const 推演&) {
         // Each living own unit whose text holds "打出" adds 3, on top of 2 for having any unit: two
         // units, one of them matching, give 5.
         const auto 打出者 = std::ranges::count_if(
             势.我方名, [](const std::string& 名) { return 含(背景::查技能(名), "打出"); });
         return (势.我方数 > 0 ? 2.f : 0.f) + 3.f * float(打出者);
     }},
    {"蜂后", [](const 局势&, const 推演& 演) { return 0.6f * float(演.敌数); }},
    {"魔法少女……？", [](const 局势&, const 推演&) { return 3.5f; }},
    {"废墟中的机器人", [](const 局势& 势, const 推演&) { return -float(势.手牌) * 1.2f; }},
};

float 致命加分(const 卡面& 卡, const 局势& 势) {
    if (!含(卡.文, "致命") || 势.敌方数 == 0) {
        return 0;
    }
    const bool 有大个 = std::ranges::any_of(势.敌方单位血量, [](int v) { return v > 4; });
    return 有大个 ? 6.f : 3.f;
}

float 身材分(const 卡面& 卡) {
    if (!卡.单位牌()) {
        return 0;
    }
    const int u = 卡.血 + 卡.攻;
    // The division is between integers, so 5 points of stats for 2 cost count as 2 and score 3.
    // The max keeps a free card from dividing by zero.
    float 分 = float(u / std::max(卡.费, 1)) * 1.5f;
    if (卡.费 > 0 && u < 卡.费) {
        分 -= 2;
    }
    return 分;
}

// Danger is judged on the battle before the card, while healths and counts are those reckoned
// after it.
float 局面分(const 卡面& 卡, const 局势& 势, const 推演& 演) {
    float 分 = 0;
    if (演.敌方血 <= 0) {
        分 += 25;
    } else if (演.敌方血 <= 5 && 演.打脸 >= 1) {
        分 += 8;
    }
    if (势.危险()) {
        分 += (演.我方血 > 势.我方血量 ? 12.f : 0.f) + (演.击杀 >= 1 ? 8.f : 0.f) +
              (含(卡.文, "钻地龙") ? 6.f : 0.f) + (演.魅惑 >= 1 ? 5.f : 0.f);
    }
    if (演.敌数 == 0 && 势.敌方数 > 0) {
        分 += 5;
    }
    if (演.敌数 + 2 < 演.我数) {
        分 += 2;
    }
    if (演.余费 == 0) {
        分 += 1.5f;
    }
    return 分;
}

// The first match wins, so the order matters: in danger a kill or a charm counts as 保命, and
// otherwise as 解场.
std::string 归类(const 卡面& 卡, const 局势& 势, const 推演& 演) {
    if (演.敌方血 < 1) {
        return 斩杀;
    }
    if (势.危险() && (演.回血 > 0 || 演.击杀 >= 1 || 演.魅惑 >= 1 || 含(卡.文, "钻地龙"))) {
        return 保命;
    }
    if (演.击杀 >= 1 || 演.魅惑 >= 1) {
        return 解场;
    }
    if (演.抽牌 >= 1 || 演.得费 >= 1 || 含(卡.文, "发现")) {
        return 资源;
    }
    return 站场;
}

} // namespace

// Each word once, whatever its count in the text.
constexpr 词条加分 k词条加分[] = {
    {"闪击", [](const 局势& 势) { return 势.敌方数 > 0 ? 2.5f : 1.5f; }},
    {"投掷", [](const 局势&) { return 1.5f; }},
    {"钻地龙", [](const 局势& 势) { return 势.危险() ? 5.f : 0.f; }},
    {"狂热", [](const 局势&) { return 1.f; }},
    {"游击", [](const 局势&) { return 1.5f; }},
    {"双重打击", [](const 局势&) { return 2.f; }},
    {"光能", [](const 局势& 势) { return float(std::max(5 - 势.回合, 1)); }},
    {"龙吼", [](const 局势& 势) { return float(势.牌库) * 0.1f; }},
    {"敌方抽牌", [](const 局势&) { return 2.5f; }},
    {"流放", [](const 局势& 势) { return float(std::max(4 - 势.手牌, 0)); }},
    {"固有", [](const 局势&) { return 1.f; }},
    {"发现", [](const 局势&) { return 3.f; }},
    {"复制", [](const 局势&) { return 2.f; }},
};

std::span<const 词条加分> 词条加分表() {
    return k词条加分;
}

// Only the first 前 is tried, with no retry further on. In "抽2张牌" the markers "抽" and "张牌" enclose
// "2"; other characters before the digits are skipped.
int 中间数字(std::string_view 文, std::string_view 前, std::string_view 后) {
    const size_t 起 = 文.find(前);
    if (起 == std::string_view::npos) {
        return -1;
    }
    const size_t 头 = 起 + 前.size();
    const size_t 止 = 文.find(后, 头);
    if (止 == std::string_view::npos) {
        return -1;
    }
    const std::string_view 中 = 文.substr(头, 止 - 头);
    const size_t 数起 = 中.find_first_of("0123456789");
    if (数起 == std::string_view::npos) {
        return -1;
    }
    return 开头数字(中.substr(数起));
}

std::string 去标签(std::string_view 文) {
    std::string t(文);
    // The search restarts from the front because erasing shifts the text. "抽<b>2</b>张牌" becomes
    // "抽2张牌", so words and numbers split by tags can be matched.
    for (size_t 左 = t.find('<'); 左 != std::string::npos; 左 = t.find('<')) {
        const size_t 右 = t.find('>', 左);
        if (右 == std::string::npos) {
            break;
        }
        t.erase(左, 右 - 左 + 1);
    }
    return t;
}

候选 评分(const std::string& 名, const 局势& 势) {
    const 卡牌数值 印 = 背景::查卡牌数值(名);
    const 卡面 卡{名, 去标签(背景::查技能(名)), 印.费用, 印.攻击力, 印.血量};
    // The steps below share this one state and their order counts, as each reads what the earlier
    // ones left. For a 5-cost spell "造成3点伤害" with 5 cost, two own units, one enemy of 3 health and
    // no danger: the kill gives 2.5, the emptied enemy board 5 and the spent cost 1.5, so 9 in
    // all, filed under 解场.
    推演 演{势.我方血量, 势.敌方血量, 势.敌方数, 势.我方数, 势.费用 - 卡.费};
    推演出场(卡, 势, 演);
    推演抽牌与费用(卡, 势, 演);
    推演伤害(卡, 势, 演);
    推演清场(卡, 演);
    推演召唤(卡, 演);
    推演魅惑与回复(卡, 演);
    float 分 = 基础分(势, 演);
    for (const 卡牌加分& 加 : k卡牌加分) {
        if (加.名 == 名) {
            分 += 加.分(势, 演);
        }
    }
    分 += 致命加分(卡, 势);
    for (const 词条加分& 加 : k词条加分) {
        if (含(卡.文, 加.词)) {
            分 += 加.分(势);
        }
    }
    分 += 身材分(卡) + 局面分(卡, 势, 演);
    // Replaces the whole score, so it has to follow every bonus. The kind is still worked out, but
    // 推荐 does not pick such a card as the best of it.
    if (演.我方血 < 1) {
        分 = 自毁分;
    }
    return {名, 分, 归类(卡, 势, 演)};
}

} // namespace 参谋
