// The shipped content must agree with itself and with the rules: every card a rule compares against exists
// with the right kind, the pools open the card file in order, the levels and fixed decks name real cards, and
// the dialogue holds every section the game asks for. The files are read with small local readers that follow
// the stored formats, so a fault shows here before the game loads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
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

// The three fixed pools, in their list order; the file must open with them.
const std::vector<Named> kLawn = {
    {"蛋糕炸弹", S},       {"不死法老", U},     {"猴子走私者", U},     {"疯狂大炮", U},
    {"钢琴僵尸", U},       {"传送", S},         {"月球基地僵尸", U},   {"传送僵尸", U},
    {"军乐队指挥", U},     {"血月", S},         {"太空牛仔", U},       {"侏罗纪野人僵尸", U},
    {"众筹复生", S},       {"冒牌小鬼", U},     {"饥肠辘辘", S},       {"三倍体", S},
    {"普通僵尸", U},       {"路障僵尸", U},     {"铁桶僵尸", U},       {"八爪鱼僵尸", U},
    {"雪橇车僵尸小队", U}, {"粉丝小鬼僵尸", U}, {"读报僵尸", U},       {"跨纬度僵尸", U},
    {"铁网门僵尸", U},     {"给你个门！", S},   {"思考尸", S},         {"脑子商贩", S},
    {"Z号药剂", S},        {"盗贼僵尸", U},     {"电磁盾僵尸", U},     {"舞王僵尸", U},
    {"雪人僵尸", U},       {"橄榄球僵尸", U},   {"骑士僵尸", U},       {"国王僵尸", U},
    {"E版撑杆僵尸", U},    {"失落摄像尸", S},   {"飞贼僵尸", S},       {"阴险大笑", S},
    {"旗帜僵尸", S},       {"剩饭", S},         {"礼物抢劫犯僵尸", U}, {"Z公司传送点", U},
    {"僵尸双子星", U},     {"探险家僵尸", U},   {"秘密特工", S},       {"战争财宝", S},
    {"矿工僵尸", S},       {"小丑僵尸", S},     {"僵尸迅猛龙", S},     {"扶梯僵尸", S},
    {"Z科技克隆技术", S},  {"无穷小子", S},     {"武器台", U},         {"呼叫", S},
    {"小鬼僵尸", U},       {"Z号档案", S},      {"虫洞守门员", S},     {"Z公司赛车手", U},
};

const std::vector<Named> kGarden = {
    {"超能花菜", S},     {"魅惑菇", U},       {"丰饶玉米角", U}, {"枝繁叶茂", S},   {"小喷菇", U},
    {"疾毒薄荷", U},     {"玉米加农炮", U},   {"土豆地雷", U},   {"辣椒投手", U},   {"狙击豌豆", U},
    {"咖啡伞", S},       {"咖啡渣", S},       {"双重射手", U},   {"红宝石伞", U},   {"绿宝石伞", U},
    {"卷心菜保护伞", U}, {"促销豆", S},       {"卷心菜投手", U}, {"玉米投手", U},   {"西瓜投手", U},
    {"究极向日葵", U},   {"灼热苦橙", U},     {"豌豆迫击炮", U}, {"逃脱树根", U},   {"食人花豌豆", U},
    {"荷叶", S},         {"机枪射手", U},     {"会记豆", U},     {"追击苔藓", U},   {"向日葵歌手", U},
    {"豌豆射手", U},     {"洋葱圈", U},       {"坚果", U},       {"高坚果", U},     {"魅惑三叶草", S},
    {"小种子", S},       {"能量花", S},       {"咖啡豆", S},     {"花盆战法", S},   {"向日葵", U},
    {"阳光菇", U},       {"双胞向日葵", U},   {"叶绿素补给", S}, {"寒冰菇", S},     {"三胞向日葵", U},
    {"向日葵射手", U},   {"毒液豌豆射手", U}, {"山胡桃石", S},   {"贪食茄贡品", S}, {"肥料", S},
    {"除草剂", S},       {"九头向日葵丛", U}, {"火炬木", U},     {"向日葵骑士", U}, {"战术黄瓜科技研发", S},
    {"榴莲", U},         {"莓果之怒", S},     {"公主向日葵", U}, {"棱镜草", U},     {"阳光豆", S},
    {"变身茄子", S},     {"成对梨天堂", S},   {"腐尸豆荚", S},   {"看星星", S},     {"金盏花", U},
    {"手推车", S},       {"咬咬碑", S},       {"僵尸盲盒", S},   {"激光豆", U},     {"复制松果", S},
    {"太阳神咖啡豆", S}, {"地心发射井", S},   {"大嘴花", S},     {"复活萝卜", S},   {"风见幽香", U},
};

const std::vector<Named> kNeutral = {
    {"世界之翼科技研发", S},
    {"异世的肖像", S},
    {"魔法少女……？", S},
    {"歌唱机", U},
    {"[一无所有]", U},
    {"溶解之爱", U},
    {"微笑的尸山", U},
    {"小鸟", U},
    {"高鸟", U},
    {"回溯之钟", S},
    {"最后的轻语", S},
    {"御坂网络", S},
    {"我们可以改变一切", U},
    {"别碰我", S},
    {"幻影骑士", U},
    {"大鸟", U},
    {"悦灵", S},
    {"疫医", U},
    {"蜂后", U},
    {"伟大之作", S},
    {"伊甸园条约", S},
};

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

struct FixedDeck {
    const char* what;
    std::vector<std::string> cards;
    bool computer_plays; // the computer places every card it plays as a unit
};

const std::vector<FixedDeck> kFixedDecks = {
    {"人机卡组0",
     {"普通僵尸", "粉丝小鬼僵尸", "国王僵尸", "Z公司传送点", "武器台", "冒牌小鬼", "小鬼僵尸"},
     true},
    {"人机卡组1", {"普通僵尸", "路障僵尸", "铁桶僵尸", "铁网门僵尸"}, true},
    {"人机卡组2",
     {"侏罗纪野人僵尸", "僵尸双子星", "八爪鱼僵尸", "骑士僵尸", "橄榄球僵尸", "读报僵尸", "向日葵"},
     true},
    {"人机卡组3", {"舞王僵尸", "僵尸双子星", "Z公司传送点", "电磁盾僵尸"}, true},
    {"人机卡组4", {"向日葵射手", "向日葵", "毒液豌豆射手", "激光豆", "榴莲", "九头向日葵丛"}, true},
    {"人机卡组5", {"阳光菇", "豆腐巨尸"}, true},
    {"人机卡组6", {"幸灾乐祸", "穿刺乐园"}, true},
    {"变身茄子", {"哑剧演员"}, true},
    {"沉默乐团", {"灵魂的回响", "边界的共振", "沉默的旋律", "现实的曲调"}, true},
    {"黑森林", {"小鸟", "高鸟", "大鸟", "黑森林的守林鸟"}, true},
    {"初始卡组0",
     {"飞贼僵尸", "旗帜僵尸", "小鬼僵尸", "盗贼僵尸", "普通僵尸", "路障僵尸", "E版撑杆僵尸", "铁桶僵尸",
      "洋葱圈"},
     false},
    {"初始卡组1",
     {"向日葵", "向日葵射手", "山胡桃石", "高坚果", "Z号药剂", "腐尸豆荚", "激光豆", "叶绿素补给", "火炬木"},
     false},
    {"初始卡组2",
     {"疫医", "咬咬碑", "高坚果", "山胡桃石", "双胞向日葵", "向日葵骑士", "花盆战法", "僵尸盲盒", "铁桶僵尸"},
     false},
    {"初始卡组3", {"废墟中的机器人"}, false},
    {"随机事件奖励",
     {"强欲之壶", "魔弹射手", "戴夫科技研发", "僵尸博士科技研发", "废墟中的机器人", "巨型坚果", "坚果",
      "白夜"},
     false},
    {"新手教程与第110关手牌", {"普通僵尸", "爱丽丝", "有生命的卡牌"}, false},
};

// Story combinations that give a card; the key is the one the rule builds from the two cards.
struct StoryReward {
    const char* first_played;
    const char* second_played;
    const char* key;
};

const std::vector<StoryReward> kStoryRewards = {
    {"有生命的卡牌", "爱丽丝", "爱丽丝+有生命的卡牌"},
    {"有生命的卡牌", "村民", "村民+有生命的卡牌"},
    {"卡牌的效果", "村民", "村民+卡牌的效果"},
    {"破局的关键", "爱丽丝", "爱丽丝+破局的关键"},
};

const std::vector<std::string> kStoryCards = {"爱丽丝", "村民", "有生命的卡牌", "卡牌的效果", "破局的关键"};

// ---------------------------------------------------------------------------------------------------------
// Readers. Each follows the stored format and reports what it could not read instead of stopping.

std::optional<std::string> read_asset(const std::string& file) {
    std::ifstream in(kAssets + file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string trim(const std::string& s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && is_blank(s[b])) {
        ++b;
    }
    while (e > b && is_blank(s[e - 1])) {
        --e;
    }
    return s.substr(b, e - b);
}

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep)) {
        parts.push_back(part);
    }
    if (!s.empty() && s.back() == sep) {
        parts.emplace_back();
    }
    return parts;
}

// Decimal 32-bit integer with an optional sign and white space around it, as the card loader accepts.
std::optional<int> parse_int(const std::string& field) {
    std::string t = trim(field);
    if (!t.empty() && t[0] == '+') {
        t.erase(0, 1);
    }
    int value = 0;
    const auto [end, err] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || err != std::errc() || end != t.data() + t.size()) {
        return std::nullopt;
    }
    return value;
}

struct Card {
    std::string name;
    int cost = 0;
    int attack = 0;
    int health = 0;
    std::string skill;
    bool is_spell() const { return health == 0; }
};

struct CardFile {
    std::vector<Card> cards;
    std::vector<std::string> errors;
    std::map<std::string, size_t> index; // first position of each name

    const Card* find(const std::string& name) const {
        const auto it = index.find(name);
        return it == index.end() ? nullptr : &cards[it->second];
    }
};

CardFile read_cards(const std::string& text) {
    CardFile file;
    const std::vector<std::string> lines = split(text, '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (trim(line).empty()) {
            continue;
        }
        const std::string where = "第" + std::to_string(i + 1) + "行 ";
        if (line.find('\r') != std::string::npos) {
            file.errors.push_back(where + "含有回车符（会留在技能文字里）");
        }
        const std::vector<std::string> fields = split(line, ',');
        if (fields.size() != 5) {
            file.errors.push_back(where + "应有5个字段，实有" + std::to_string(fields.size()) + "个：" +
                                  line);
            continue;
        }
        const auto cost = parse_int(fields[1]);
        const auto attack = parse_int(fields[2]);
        const auto health = parse_int(fields[3]);
        if (!cost || !attack || !health) {
            file.errors.push_back(where + "费用、攻击力或血量不是整数：" + line);
            continue;
        }
        file.index.emplace(fields[0], file.cards.size());
        file.cards.push_back({fields[0], *cost, *attack, *health, fields[4]});
    }
    return file;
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
    static void SetUpTestSuite() {
        const auto cards = read_asset(kCardFile);
        const auto levels = read_asset(kLevelFile);
        const auto dialogue = read_asset(kDialogueFile);
        ASSERT_TRUE(cards) << kAssets + kCardFile;
        ASSERT_TRUE(levels) << kAssets + kLevelFile;
        ASSERT_TRUE(dialogue) << kAssets + kDialogueFile;
        cards_ = read_cards(*cards);
        levels_ = read_levels(*levels);
        dialogue_ = read_dialogue(*dialogue);
    }

    static std::vector<Named> pools() {
        std::vector<Named> all = kLawn;
        all.insert(all.end(), kGarden.begin(), kGarden.end());
        all.insert(all.end(), kNeutral.begin(), kNeutral.end());
        return all;
    }

    static bool unique(const Card& card) { return has(card.skill, "独一无二"); }

    // The key the story rule builds: the card standing first in the card file goes first.
    static std::string story_key(const std::string& stored, const std::string& played) {
        const size_t a = cards_.index.at(stored);
        const size_t b = cards_.index.at(played);
        return b < a ? played + "+" + stored : stored + "+" + played;
    }

    static CardFile cards_;
    static std::vector<Level> levels_;
    static std::map<std::string, std::vector<Entry>> dialogue_;
};

CardFile ContentTest::cards_;
std::vector<Level> ContentTest::levels_;
std::map<std::string, std::vector<Entry>> ContentTest::dialogue_;

TEST_F(ContentTest, CardFileParsesFiveFieldsALine) {
    for (const std::string& error : cards_.errors) {
        ADD_FAILURE() << error;
    }
    EXPECT_GT(cards_.cards.size(), 156u);
}

TEST_F(ContentTest, PoolsOpenTheFileInOrderAndTheTraitorFollows) {
    const std::vector<Named> pool = pools();
    ASSERT_GT(cards_.cards.size(), pool.size());
    for (size_t i = 0; i < pool.size(); ++i) {
        EXPECT_EQ(cards_.cards[i].name, pool[i].name) << "位置 " << i;
    }
    // The deck builder takes everything before this card as the non-derived cards.
    EXPECT_EQ(cards_.cards[pool.size()].name, "卖主的叛徒");
}

TEST_F(ContentTest, NamesAreUniqueAndSafeInStoredRecords) {
    std::set<std::string> seen;
    for (const Card& card : cards_.cards) {
        EXPECT_FALSE(card.name.empty());
        EXPECT_EQ(card.name, trim(card.name)) << "名字两端有空白：" << card.name;
        EXPECT_FALSE(has(card.name, "&")) << card.name;
        EXPECT_FALSE(has(card.name, ",")) << card.name;
        EXPECT_TRUE(seen.insert(card.name).second) << "重复的卡牌名：" << card.name;
        EXPECT_GE(card.health, 0) << card.name;
    }
}

TEST_F(ContentTest, EveryCardTheRulesNameExistsWithItsKind) {
    std::vector<Named> named = pools();
    named.insert(named.end(), kDerived.begin(), kDerived.end());
    for (const Named& n : named) {
        const Card* card = cards_.find(n.name);
        if (card == nullptr) {
            ADD_FAILURE() << "缺少卡牌：" << n.name;
            continue;
        }
        if (n.kind == Kind::Spell) {
            EXPECT_TRUE(card->is_spell()) << n.name << " 应是法术（血量0）";
        } else if (n.kind == Kind::Unit) {
            EXPECT_GT(card->health, 0) << n.name << " 会进入场上，血量必须大于0";
        }
    }
}

TEST_F(ContentTest, UnderlinedNamesAreCards) {
    for (const Card& card : cards_.cards) {
        for (const std::string& name : underlined_names(card.skill)) {
            EXPECT_NE(cards_.find(name), nullptr) << card.name << " 的技能下划线了不存在的卡牌：" << name;
        }
        EXPECT_FALSE(has(card.skill, "<u></u>")) << card.name;
    }
}

TEST_F(ContentTest, TextRulesFindWhatTheyRead) {
    for (const Card& card : cards_.cards) {
        // A discarded card casts its spell effect by name; a unit has none to cast.
        if (has(card.skill, "奇巧")) {
            EXPECT_TRUE(card.is_spell()) << card.name << " 带奇巧却不是法术";
        }
    }
    // The research card raises the number in front of its first "%" on every cast.
    const Card* research = cards_.find("战术黄瓜科技研发");
    ASSERT_NE(research, nullptr);
    const size_t percent = research->skill.find('%');
    ASSERT_NE(percent, std::string::npos);
    const auto progress = parse_int(research->skill.substr(0, percent));
    ASSERT_TRUE(progress) << research->skill;
    EXPECT_LT(*progress, 100);

    // The run's robot deck is one card that must be in the opening hand; the bosses play one copy of each
    // bird and movement at a time; the plague doctor's count lives in one copy.
    const std::vector<std::pair<std::string, std::string>> tags = {
        {"废墟中的机器人", "固有"}, {"疫医", "独一无二"},       {"小鸟", "独一无二"},
        {"高鸟", "独一无二"},       {"大鸟", "独一无二"},       {"灵魂的回响", "独一无二"},
        {"边界的共振", "独一无二"}, {"沉默的旋律", "独一无二"}, {"现实的曲调", "独一无二"},
    };
    for (const auto& [name, tag] : tags) {
        const Card* card = cards_.find(name);
        ASSERT_NE(card, nullptr) << name;
        EXPECT_TRUE(has(card->skill, tag)) << name << " 应带有" << tag;
    }
}

TEST_F(ContentTest, FixedDecksNameRealCards) {
    for (const FixedDeck& deck : kFixedDecks) {
        for (const std::string& name : deck.cards) {
            const Card* card = cards_.find(name);
            if (card == nullptr) {
                ADD_FAILURE() << deck.what << " 中的卡牌不存在：" << name;
                continue;
            }
            if (deck.computer_plays) {
                EXPECT_FALSE(card->is_spell()) << deck.what << " 中的 " << name << " 是法术，人机无法打出";
            }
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
            EXPECT_NE(cards_.find(name), nullptr) << level.number << " 解锁了不存在的卡牌：" << name;
            unlocked.insert(name);
        }
        for (const std::string& name : level.enemy_deck) {
            const Card* card = cards_.find(name);
            if (card == nullptr) {
                ADD_FAILURE() << level.number << " 的敌方卡组中的卡牌不存在：" << name;
                continue;
            }
            EXPECT_FALSE(card->is_spell()) << level.number << " 的敌方卡组中的 " << name << " 是法术";
        }
        if (level.number == 110) {
            continue; // played without a deck
        }
        EXPECT_FALSE(level.enemy_deck.empty()) << level.number;
        // The deck builder asks for 40 cards, at most 4 of a name and one of a unique card.
        int most = 0;
        for (const std::string& name : unlocked) {
            const Card* card = cards_.find(name);
            most += card == nullptr ? 0 : (unique(*card) ? 1 : 4);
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

    for (const StoryReward& reward : kStoryRewards) {
        ASSERT_NE(cards_.find(reward.first_played), nullptr) << reward.first_played;
        ASSERT_NE(cards_.find(reward.second_played), nullptr) << reward.second_played;
        const std::string key = story_key(reward.first_played, reward.second_played);
        EXPECT_EQ(key, reward.key) << "卡牌文件中的顺序使组合键不符";
        EXPECT_EQ(key, story_key(reward.second_played, reward.first_played));
        EXPECT_TRUE(dialogue_.count(key) && !dialogue_.at(key).empty()) << "缺少组合段落：" << key;
    }
    for (size_t i = 0; i < kStoryCards.size(); ++i) {
        for (size_t j = i + 1; j < kStoryCards.size(); ++j) {
            if (cards_.find(kStoryCards[i]) && cards_.find(kStoryCards[j])) {
                requested.insert(story_key(kStoryCards[i], kStoryCards[j]));
            }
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
