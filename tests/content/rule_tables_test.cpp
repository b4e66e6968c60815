// The per-card tables of the rules against the shipped card file: a key that names no card, or a card of
// the other kind, switches that card's rule off without a sound, and a second row for the same key is never
// reached. The file is read with the game's own parser.
#include "battle/default_keywords.h"
#include "battle/targeting_cursor.h"
#include "battle/unit_rules.h"
#include "core/card_data_file.h"
#include "core/picture_names.h"
#include "hand/card_rules.h"
#include "hand/spell_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class 种类 { 单位, 法术, 任一 };

struct 牌 {
    bool 法术;
    size_t 行序;
};

// Name → card, the first line of a name being the card.
const std::map<std::string, 牌, std::less<>>& 卡牌文件() {
    static const auto 卡 = [] {
        std::ifstream in(std::string(PD_SOURCE_DIR) + "/assets/卡牌数据文件.txt", std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        const 卡牌数据 数据 = 解析卡牌数据(ss.str());
        EXPECT_FALSE(数据.错误) << 数据.错误->文字();
        std::map<std::string, 牌, std::less<>> 表;
        for (size_t i = 0; i < 数据.卡牌.size(); ++i) {
            表.try_emplace(数据.卡牌[i].名字, 牌{数据.卡牌[i].血量 == 0, i});
        }
        return 表;
    }();
    return 卡;
}

struct 规则表 {
    std::string 名;
    std::vector<std::string_view> 键;
    种类 种;
    // The keyword tables list a name in every row that gives it a keyword.
    bool 键唯一 = true;
};

template <class 行, class 取> std::vector<std::string_view> 各键(std::span<const 行> 行们, 取 键) {
    std::vector<std::string_view> 键们;
    for (const 行& r : 行们) {
        键们.emplace_back(std::invoke(键, r));
    }
    return 键们;
}

std::vector<std::string_view> 名(std::span<const 单位规则::条目> 表) {
    return 各键(表, &单位规则::条目::名);
}

std::vector<std::string_view> 名(std::span<const 牌规则::条目> 表) {
    return 各键(表, &牌规则::条目::名);
}

std::vector<std::string_view> 接连(std::initializer_list<std::vector<std::string_view>> 段) {
    std::vector<std::string_view> 全;
    for (const auto& s : 段) {
        全.insert(全.end(), s.begin(), s.end());
    }
    return 全;
}

std::vector<std::string_view> 列(std::span<const std::string_view> 名们) {
    return {名们.begin(), 名们.end()};
}

// "先+后" → both names.
std::vector<std::string_view> 故事牌() {
    std::vector<std::string_view> 名们;
    for (const auto& r : 法术规则::故事奖励表()) {
        const size_t 加 = r.键.find('+');
        名们.push_back(r.键.substr(0, 加));
        名们.push_back(加 == std::string_view::npos ? std::string_view{} : r.键.substr(加 + 1));
    }
    return 名们;
}

std::vector<std::string_view> 研发成果() {
    std::vector<std::string_view> 名们;
    for (const auto& r : 法术规则::科技研发()) {
        名们.insert(名们.end(), r.成果.begin(), r.成果.end());
    }
    return 名们;
}

std::vector<规则表> 所有规则表() {
    using enum 种类;
    namespace 单 = 单位规则;
    namespace 法 = 法术规则;
    return {
        {"战吼", 名(单::战吼()), 单位},
        {"玩家方战吼", 名(单::玩家方战吼()), 单位},
        {"光环", 名(单::光环()), 单位},
        {"终末鸟站位", 各键(单::终末鸟站位(), &单::站位::名), 单位},
        {"亡语", 名(单::亡语()), 单位},
        {"乐章", 列(单::乐章()), 单位},
        {"回合开始", 名(单::回合开始()), 单位},
        {"攻击后", 名(单::攻击后()), 单位},
        {"受击", 名(单::受击()), 单位},
        {"悬停进入", 名(单::悬停进入()), 单位},
        {"悬停离开", 名(单::悬停离开()), 单位},
        {"出手", 名(单::出手()), 单位},
        {"移至", 名(单::移至()), 单位},
        {"出场与重算词条", 默认词条名单(), 单位, false},
        {"黑森林的鸟", 列(图名::黑森林的鸟), 单位},
        // Targeted spells, and battlecries that point.
        {"指向效果", 各键(指向效果表(), &指向效果行::法术), 任一},
        // One dispatch: a spell listed twice only ever reaches the first place.
        {"法术",
         接连({列(法::指向法术()), 列(法::选手牌法术()), 名(法::即时法术()), 名(法::研发法术()),
               名(法::机器人与故事())}),
         法术},
        {"加入手牌时", 名(牌规则::加入手牌时()), 任一},
        // Spells and battlecries that ask for a hand card.
        {"选择手牌", 名(牌规则::选择手牌()), 任一},
        {"科技研发", 各键(法::科技研发(), &法::研发::名), 法术},
        {"研发成果", 研发成果(), 任一},
        {"秘密特工研发", 列(法::秘密特工研发()), 法术},
        {"故事组合", 故事牌(), 法术, false},
        {"故事奖励", 各键(法::故事奖励表(), &法::故事奖励::奖励), 法术},
    };
}

} // namespace

TEST(RuleTables, EveryKeyIsACardOfTheTablesKindAndAppearsOnce) {
    const auto& 卡 = 卡牌文件();
    ASSERT_FALSE(卡.empty());
    for (const 规则表& 表 : 所有规则表()) {
        SCOPED_TRACE(表.名);
        EXPECT_FALSE(表.键.empty());
        std::set<std::string_view> 见过;
        for (const std::string_view 键 : 表.键) {
            const auto 张 = 卡.find(键);
            if (张 == 卡.end()) {
                ADD_FAILURE() << "「" << 键 << "」 is no card of the card file";
                continue;
            }
            if (表.种 != 种类::任一) {
                EXPECT_EQ(张->second.法术, 表.种 == 种类::法术)
                    << "「" << 键 << "」 is a " << (张->second.法术 ? "spell" : "unit");
            }
            EXPECT_TRUE(见过.insert(键).second || !表.键唯一) << "「" << 键 << "」 has a second row";
        }
    }
}

// A spell that opens the cursor or the choice without a row there is cast and does nothing.
TEST(RuleTables, EverySpellThatWaitsForThePlayerHasItsEffectRow) {
    const auto 指向 = 各键(指向效果表(), &指向效果行::法术);
    for (const std::string_view 法术 : 法术规则::指向法术()) {
        EXPECT_TRUE(std::ranges::find(指向, 法术) != 指向.end()) << 法术 << " has no cursor row";
    }
    for (const std::string_view 法术 : 法术规则::选手牌法术()) {
        EXPECT_NE(牌规则::查(牌规则::选择手牌(), 法术), nullptr) << 法术 << " has no choose-from-hand row";
    }
}

// The pair's key puts the card that stands earlier in the card file first, whichever was played first.
TEST(RuleTables, StoryPairsAreNamedInCardFileOrder) {
    const auto& 卡 = 卡牌文件();
    const auto 名们 = 故事牌();
    for (size_t i = 0; i + 1 < 名们.size(); i += 2) {
        const auto 先 = 卡.find(名们[i]), 后 = 卡.find(名们[i + 1]);
        if (先 != 卡.end() && 后 != 卡.end()) {
            EXPECT_LT(先->second.行序, 后->second.行序) << 名们[i] << "+" << 名们[i + 1];
        }
    }
}
