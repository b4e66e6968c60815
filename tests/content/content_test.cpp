// The shipped content must agree with itself and with the rules: the card file reads with the game's own
// reader, the pools open it in their order, every card a rule compares against exists with the right kind,
// the computer's lists name cards it can place, and the level and dialogue files name real cards and hold
// every section the game asks for. The game reads those two files only in the modes still to come, so small
// local readers follow their stored formats here.
#include "battle/bell.h"
#include "core/background.h"
#include "core/card_data_file.h"
#include "core/text_tools.h"
#include "hand/spell_rules.h"
#include "tests/support/battle_statics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kAssets = std::string(PD_SOURCE_DIR) + "/assets/";
const std::string kCardFile = "卡牌数据文件.txt";
const std::string kLevelFile = "关卡配置文件.txt";
const std::string kDialogueFile = "对话文件.txt";

// Any: the rules name the card but never decide whether it is cast or placed.
enum class Kind { Unit, Spell, Any };

struct Named {
    const char* name;
    Kind kind;
};

constexpr Kind U = Kind::Unit;
constexpr Kind S = Kind::Spell;
constexpr Kind A = Kind::Any;

// Every other card a rule compares a name with: tokens, transformation results, research offers, boss cards,
// story cards, event rewards. Later rules add their names here.
const std::vector<Named> kDerived = {
    {"卖主的叛徒", S},
    {"使徒", U},
    {"白夜", S},
    {"伴舞僵尸", U},
    {"豆腐巨尸", U},
    {"巨型坚果", U},
    {"贪食茄巨兽", U},
    {"玉米导弹", S},
    {"羞涩的人的面部照片", A},
    {"羞涩的人", U},
    {"杨桃", S},
    {"黄金", U},
    {"冰块", U},
    {"工蜂", U},
    {"博爱之魔法少女", U},
    {"憎恶女王", U},
    {"小史莱姆", U},
    {"哑剧演员", U},
    {"橡果", U},
    {"再生", U},
    {"星际芦荟", A},
    {"强欲之壶", S},
    {"强欲的赠物", S},
    {"冰胡子", S},
    {"意外礼物", S},
    {"了不起的傻子村民", S},
    {"战术黄瓜", S},
    {"戴夫科技研发", S},
    {"僵尸博士科技研发", S},
    {"高级戴夫科技研发", S},
    {"高级僵尸博士科技研发", S},
    {"高级世界之翼科技研发", S},
    {"扩展戴夫科技研发", S},
    {"扩展僵尸博士科技研发", S},
    {"扩展世界之翼科技研发", S},
    {"潘妮运输", U},
    {"力量药水", S},
    {"植物联邦", S},
    {"寒冰毁灭菇", S},
    {"毁灭魅惑菇", S},
    {"病毒式扩散", S},
    {"最后一波！", S},
    {"僵尸机器人1000型", S},
    {"L公司", S},
    {"R公司", S},
    {"T公司", S},
    {"K公司", S},
    {"废墟中的机器人", S},
    {"AL-1S", U},
    {"前进", S},
    {"后退", S},
    {"左转", S},
    {"右转", S},
    {"攻击", S},
    {"魔弹射手", U},
    {"幸灾乐祸", U},
    {"穿刺乐园", U},
    {"速抽骗子", U},
    {"癫狂公爵西塔尔", U},
    {"沉默乐团", S},
    {"Adagio e Tranquillo", A},
    {"Troppo", A},
    {"Accelerando e Crescendo", A},
    {"Stringendo", A},
    {"灵魂的回响", U},
    {"边界的共振", U},
    {"沉默的旋律", U},
    {"现实的曲调", U},
    {"黑森林的守林鸟", U},
    {"黑森林的入口", U},
    {"终末鸟", U},
    {"终末鸟的左翼", U},
    {"终末鸟的右翼", U},
    {"小喙、长臂和巨目", U},
    {"爱丽丝", S},
    {"村民", S},
    {"有生命的卡牌", S},
    {"卡牌的效果", S},
    {"破局的关键", S},
    {"谣言烛", S},
    {"宝石商石榴", A},
    {"了不起的疯狂戴夫", A},
    {"血腥味", A},
};

// The decks of the run mode, still to come: each starting deck and the random event's rewards. They move to
// that mode's own tables when it lands.
struct FixedDeck {
    const char* what;
    std::vector<std::string> cards;
};

const std::vector<FixedDeck> kRunDecks = {
    {"初始卡组0",
     {"飞贼僵尸", "旗帜僵尸", "小鬼僵尸", "盗贼僵尸", "普通僵尸", "路障僵尸", "E版撑杆僵尸", "铁桶僵尸",
      "洋葱圈"}},
    {"初始卡组1",
     {"向日葵", "向日葵射手", "山胡桃石", "高坚果", "Z号药剂", "腐尸豆荚", "激光豆", "叶绿素补给", "火炬木"}},
    {"初始卡组2",
     {"疫医", "咬咬碑", "高坚果", "山胡桃石", "双胞向日葵", "向日葵骑士", "花盆战法", "僵尸盲盒",
      "铁桶僵尸"}},
    {"初始卡组3", {"废墟中的机器人"}},
    {"随机事件奖励",
     {"强欲之壶", "魔弹射手", "戴夫科技研发", "僵尸博士科技研发", "废墟中的机器人", "巨型坚果", "坚果",
      "白夜"}},
};

// ---------------------------------------------------------------------------------------------------------
// Readers of the level and dialogue files. Each follows the stored format and reports what it could not read
// instead of stopping.

std::optional<std::string> read_asset(const std::string& file) {
    std::ifstream in(kAssets + file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string trim(const std::string& s) {
    return std::string(去除空白(s));
}

bool all_digits(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> text_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    lines.push_back(line);
    return lines;
}

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::string word;
    for (char c : line + ' ') {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) {
                out.push_back(word);
            }
            word.clear();
        } else {
            word += c;
        }
    }
    return out;
}

struct Level {
    int number = 0;
    std::vector<std::string> unlocks;
    std::vector<std::string> enemy_deck;
};

std::vector<Level> read_levels(const std::string& text) {
    std::vector<Level> levels;
    bool unlock_line_seen = false;
    for (const std::string& raw : text_lines(text)) {
        const std::string line = trim(raw);
        if (line.empty()) {
            continue;
        }
        if (all_digits(line)) {
            levels.push_back({std::stoi(line), {}, {}});
            unlock_line_seen = false;
            continue;
        }
        if (levels.empty()) {
            levels.push_back({0, {}, {}}); // cards before any header: an error the test reports
        }
        std::vector<std::string>& target =
            unlock_line_seen ? levels.back().enemy_deck : levels.back().unlocks;
        const std::vector<std::string> names = words(line);
        target.insert(target.end(), names.begin(), names.end());
        unlock_line_seen = true;
    }
    return levels;
}

const std::string kColon = "：";

struct Entry {
    std::string speaker;
    std::string content;
};

// Sections by title, in file order of their first appearance; entries with empty content are dropped.
std::map<std::string, std::vector<Entry>> read_dialogue(const std::string& text) {
    std::map<std::string, std::vector<Entry>> sections;
    std::string current;
    for (const std::string& raw : text_lines(text)) {
        const std::string line = trim(raw);
        if (line.empty()) {
            continue;
        }
        const size_t colon = line.find(kColon);
        if (colon == std::string::npos) {
            current = line;
            sections[current];
            continue;
        }
        Entry entry{trim(line.substr(0, colon)), trim(line.substr(colon + kColon.size()))};
        if (!current.empty() && !entry.content.empty()) {
            sections[current].push_back(entry);
        }
    }
    return sections;
}

std::vector<std::string> underlined_names(const std::string& text) {
    std::vector<std::string> names;
    size_t at = 0;
    while ((at = text.find("<u>", at)) != std::string::npos) {
        const size_t end = text.find("</u>", at);
        if (end == std::string::npos) {
            names.push_back(text.substr(at)); // an unclosed tag names nothing
            break;
        }
        names.push_back(text.substr(at + 3, end - at - 3));
        at = end + 4;
    }
    return names;
}

bool has(const std::string& text, const std::string& word) {
    return text.find(word) != std::string::npos;
}

std::string level_opening(int level) {
    return std::to_string(level / 100) + "-" + std::to_string(level % 100) + "开头";
}

// ---------------------------------------------------------------------------------------------------------

class ContentTest : public ::testing::Test {
  protected:
    // The card file through the game's reader into the game's card database, as the start-up loads it.
    static void SetUpTestSuite() {
        const auto cards = read_asset(kCardFile);
        const auto levels = read_asset(kLevelFile);
        const auto dialogue = read_asset(kDialogueFile);
        ASSERT_TRUE(cards) << kAssets + kCardFile;
        ASSERT_TRUE(levels) << kAssets + kLevelFile;
        ASSERT_TRUE(dialogue) << kAssets + kDialogueFile;
        cards_ = 解析卡牌数据(*cards);
        测试::清空背景();
        load_error_ = 背景::载入卡牌数据(*cards);
        levels_ = read_levels(*levels);
        dialogue_ = read_dialogue(*dialogue);
    }
    static void TearDownTestSuite() { 测试::清空背景(); }

    static bool exists(const std::string& name) { return 背景::卡牌索引(name) >= 0; }
    static bool is_spell(const std::string& name) { return 背景::查卡牌数值(name).血量 == 0; }
    static bool unique(const std::string& name) { return has(背景::查技能(name), "独一无二"); }

    static std::vector<std::string> pools() {
        std::vector<std::string> all = 背景::草坪;
        all.insert(all.end(), 背景::花园.begin(), 背景::花园.end());
        all.insert(all.end(), 背景::中立.begin(), 背景::中立.end());
        return all;
    }
    // The cards the story rule plays in pairs.
    static std::vector<std::string> story_cards() {
        std::vector<std::string> names;
        for (const 卡牌行& card : cards_.卡牌) {
            if (card.技能.starts_with("故事牌：")) {
                names.push_back(card.名字);
            }
        }
        return names;
    }

    static 卡牌数据 cards_;
    static std::optional<std::string> load_error_;
    static std::vector<Level> levels_;
    static std::map<std::string, std::vector<Entry>> dialogue_;
};

卡牌数据 ContentTest::cards_;
std::optional<std::string> ContentTest::load_error_;
std::vector<Level> ContentTest::levels_;
std::map<std::string, std::vector<Entry>> ContentTest::dialogue_;

TEST_F(ContentTest, CardFileReadsWithoutErrorsOrWarnings) {
    ASSERT_FALSE(cards_.错误) << cards_.错误->文字();
    EXPECT_EQ(load_error_, std::nullopt);
    for (const std::string& warning : cards_.警告) {
        ADD_FAILURE() << warning;
    }
    EXPECT_GT(cards_.卡牌.size(), 156u);
}

TEST_F(ContentTest, PoolsOpenTheFileInOrderAndTheTraitorFollows) {
    const std::vector<std::string> pool = pools();
    ASSERT_GT(cards_.卡牌.size(), pool.size());
    for (size_t i = 0; i < pool.size(); ++i) {
        EXPECT_EQ(cards_.卡牌[i].名字, pool[i]) << "位置 " << i;
    }
    // The deck builder takes everything before this card as the non-derived cards.
    EXPECT_EQ(cards_.卡牌[pool.size()].名字, "卖主的叛徒");
}

TEST_F(ContentTest, NamesAreUniqueAndSafeInStoredRecords) {
    std::set<std::string> seen;
    for (const 卡牌行& card : cards_.卡牌) {
        EXPECT_FALSE(card.名字.empty());
        EXPECT_EQ(card.名字, trim(card.名字)) << "名字两端有空白：" << card.名字;
        EXPECT_FALSE(has(card.名字, "&")) << card.名字;
        EXPECT_FALSE(has(card.名字, ",")) << card.名字;
        EXPECT_FALSE(has(card.技能, "\r")) << card.名字 << " 的技能文字含有回车符";
        EXPECT_TRUE(seen.insert(card.名字).second) << "重复的卡牌名：" << card.名字;
        EXPECT_GE(card.血量, 0) << card.名字;
    }
}

TEST_F(ContentTest, EveryCardTheRulesNameExistsWithItsKind) {
    for (const Named& n : kDerived) {
        if (!exists(n.name)) {
            ADD_FAILURE() << "缺少卡牌：" << n.name;
            continue;
        }
        if (n.kind == Kind::Spell) {
            EXPECT_TRUE(is_spell(n.name)) << n.name << " 应是法术（血量0）";
        } else if (n.kind == Kind::Unit) {
            EXPECT_FALSE(is_spell(n.name)) << n.name << " 会进入场上，血量必须大于0";
        }
    }
}

TEST_F(ContentTest, UnderlinedNamesAreCards) {
    for (const 卡牌行& card : cards_.卡牌) {
        for (const std::string& name : underlined_names(card.技能)) {
            EXPECT_TRUE(exists(name)) << card.名字 << " 的技能下划线了不存在的卡牌：" << name;
        }
        EXPECT_FALSE(has(card.技能, "<u></u>")) << card.名字;
    }
}

TEST_F(ContentTest, TextRulesFindWhatTheyRead) {
    for (const 卡牌行& card : cards_.卡牌) {
        // A discarded card casts its spell effect by name; a unit has none to cast.
        if (has(card.技能, "奇巧")) {
            EXPECT_EQ(card.血量, 0) << card.名字 << " 带奇巧却不是法术";
        }
    }
    // The research card raises the number in front of its first "%" on every cast.
    const std::string research = 背景::查技能("战术黄瓜科技研发");
    const size_t percent = research.find('%');
    ASSERT_NE(percent, std::string::npos) << research;
    const auto progress = 解析整数(research.substr(0, percent));
    ASSERT_TRUE(progress) << research;
    EXPECT_LT(*progress, 100);

    // The run's robot deck is one card that must be in the opening hand; the bosses play one copy of each
    // bird and movement at a time; the plague doctor's count lives in one copy.
    std::vector<std::pair<std::string, std::string>> tags = {{"废墟中的机器人", "固有"},
                                                             {"疫医", "独一无二"}};
    for (const std::string_view bird : {"小鸟", "高鸟", "大鸟"}) {
        tags.emplace_back(bird, "独一无二");
    }
    for (const std::string_view movement : 沉默乐团乐章) {
        tags.emplace_back(movement, "独一无二");
    }
    for (const auto& [name, tag] : tags) {
        ASSERT_TRUE(exists(name)) << name;
        EXPECT_TRUE(has(背景::查技能(name), tag)) << name << " 应带有" << tag;
    }
}

// The computer places every card it plays as a unit.
TEST_F(ContentTest, TheComputersListsNamePlaceableCards) {
    std::vector<std::pair<std::string, std::string>> lists;
    for (size_t i = 0; i < 背景::所有敌方卡组.size(); ++i) {
        for (const std::string& name : 背景::所有敌方卡组[i]) {
            lists.emplace_back("人机卡组" + std::to_string(i), name);
        }
    }
    for (const std::string_view name : 沉默乐团乐章) {
        lists.emplace_back("沉默乐团", name);
    }
    for (const std::string_view name : 黑森林卡组) {
        lists.emplace_back("黑森林", name);
    }
    for (const auto& [what, name] : lists) {
        if (!exists(name)) {
            ADD_FAILURE() << what << " 中的卡牌不存在：" << name;
            continue;
        }
        EXPECT_FALSE(is_spell(name)) << what << " 中的 " << name << " 是法术，人机无法打出";
    }
}

TEST_F(ContentTest, TheRunsDecksNameRealCards) {
    for (const FixedDeck& deck : kRunDecks) {
        for (const std::string& name : deck.cards) {
            EXPECT_TRUE(exists(name)) << deck.what << " 中的卡牌不存在：" << name;
        }
    }
}

TEST_F(ContentTest, LevelsOfChapterOneAreConfigured) {
    std::vector<int> numbers;
    for (const Level& level : levels_) {
        numbers.push_back(level.number);
    }
    std::vector<int> expected;
    for (int n = 101; n <= 111; ++n) {
        expected.push_back(n);
    }
    ASSERT_EQ(numbers, expected) << "关卡必须按升序写出第1章的101到111关";

    std::set<std::string> unlocked;
    for (const Level& level : levels_) {
        EXPECT_FALSE(level.unlocks.empty()) << level.number;
        for (const std::string& name : level.unlocks) {
            EXPECT_TRUE(exists(name)) << level.number << " 解锁了不存在的卡牌：" << name;
            unlocked.insert(name);
        }
        for (const std::string& name : level.enemy_deck) {
            if (!exists(name)) {
                ADD_FAILURE() << level.number << " 的敌方卡组中的卡牌不存在：" << name;
                continue;
            }
            EXPECT_FALSE(is_spell(name)) << level.number << " 的敌方卡组中的 " << name << " 是法术";
        }
        if (背景::无卡组关卡.contains(level.number)) {
            continue;
        }
        EXPECT_FALSE(level.enemy_deck.empty()) << level.number;
        // The deck builder asks for 40 cards, at most 4 of a name and one of a unique card.
        int most = 0;
        for (const std::string& name : unlocked) {
            most += !exists(name) ? 0 : (unique(name) ? 1 : 4);
        }
        EXPECT_GE(most, 40) << "第" << level.number << "关解锁的牌凑不满40张的卡组";
    }
}

TEST_F(ContentTest, DialogueHoldsEverySectionTheGameRequests) {
    std::set<std::string> requested = {"通关"};
    for (const Level& level : levels_) {
        requested.insert(level_opening(level.number));
    }
    for (const std::string& name : requested) {
        const auto it = dialogue_.find(name);
        EXPECT_TRUE(it != dialogue_.end() && !it->second.empty()) << "缺少对话段落：" << name;
    }
    // A missing opening after the last level is what ends the levels.
    const int after_last = levels_.empty() ? 101 : levels_.back().number + 1;
    EXPECT_EQ(dialogue_.count(level_opening(after_last)), 0u);

    const std::vector<std::string> stories = story_cards();
    const auto is_story = [&](const std::string& name) { return std::ranges::count(stories, name) == 1; };
    ASSERT_FALSE(stories.empty());
    for (const 法术规则::故事奖励& reward : 法术规则::故事奖励表()) {
        const std::string key(reward.键);
        const auto plus = key.find('+');
        ASSERT_NE(plus, std::string::npos) << key;
        const std::string first = key.substr(0, plus), second = key.substr(plus + 1);
        EXPECT_TRUE(is_story(first) && is_story(second)) << "组合中有不是故事牌的卡牌：" << key;
        EXPECT_EQ(法术规则::故事段落名(first, second), key) << "卡牌文件中的顺序使组合键不符";
        EXPECT_EQ(法术规则::故事段落名(second, first), key);
        EXPECT_TRUE(exists(reward.奖励)) << key << " 奖励的卡牌不存在：" << reward.奖励;
        EXPECT_TRUE(dialogue_.count(key) && !dialogue_.at(key).empty()) << "缺少组合段落：" << key;
    }
    for (size_t i = 0; i < stories.size(); ++i) {
        for (size_t j = i + 1; j < stories.size(); ++j) {
            requested.insert(法术规则::故事段落名(stories[i], stories[j]));
        }
    }
    // A line that lost its colon turns into a title nobody asks for.
    for (const auto& [title, entries] : dialogue_) {
        EXPECT_TRUE(requested.count(title)) << "没有人会请求的段落（是否漏了冒号？）：" << title;
        for (const Entry& entry : entries) {
            const bool sided = entry.speaker.rfind("左", 0) == 0 || entry.speaker.rfind("右", 0) == 0;
            EXPECT_TRUE(sided && entry.speaker.size() > std::string("左").size())
                << title << " 的说话者没有标明左右：" << entry.speaker;
        }
    }
}

} // namespace
