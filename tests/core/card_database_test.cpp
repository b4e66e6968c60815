// The card database read from a small data file and DIY store, the pools and the random-pool keywords.
#include "core/background.h"
#include "core/diy_blocks.h"
#include "engine/platform.h"
#include "engine/random.h"

#include "core_support.h"

#include <gtest/gtest.h>

#include <set>

namespace {
using 列表 = std::vector<std::string>;

// The fixture data file, then the fixture DIY blocks registered, as the start-up does it.
struct CardDatabase : ::testing::Test {
    测试::日志记录 日志;
    void SetUp() override {
        测试::清空背景();
        const auto 文字 = eng::read_file(测试::夹具("assets/卡牌数据文件.txt"));
        ASSERT_TRUE(文字);
        ASSERT_EQ(背景::载入卡牌数据(*文字), std::nullopt);
        背景::构建卡池();
        背景::DIY卡牌效果 = 读取DIY卡牌块(*eng::read_file(测试::夹具("diy_blocks.txt")));
        背景::注册DIY卡牌();
    }
};
} // namespace

TEST_F(CardDatabase, DataFileAndDiyBlocksFillTheParallelListsInOrder) {
    EXPECT_EQ(背景::名字列表, (列表{"普通僵尸", "路障僵尸", "传送", "独狼", "咖啡豆", "豌豆射手", "小鸟",
                                    "星星", "火球", "星星"}))
        << "blank lines skipped, the last line needs no line feed, DIY cards after the file's";
    EXPECT_EQ(背景::DIY卡牌, (列表{"星星", "火球", "星星"})) << "a data-file name is no DIY card";
    EXPECT_EQ(背景::法术, (列表{"传送", "咖啡豆", "火球"}))
        << "health 0 is a spell, from the file and from DIY";
    EXPECT_EQ(背景::卡池.size(), 156u);
    EXPECT_EQ(背景::卡池.front(), "蛋糕炸弹");
    EXPECT_EQ(背景::卡池[60], "超能花菜") << "草坪, then 花园, then 中立";
    EXPECT_EQ(背景::卡池.back(), "伊甸园条约");
    EXPECT_EQ(std::set<std::string>(背景::卡池.begin(), 背景::卡池.end()).size(), 156u);
    // Every block left out says why.
    EXPECT_TRUE(日志.含有(eng::LogLevel::Error, "解析DIY卡牌失败：卡牌“坏数字”的费用“两”不是整数"));
    EXPECT_TRUE(日志.含有(eng::LogLevel::Error, "解析DIY卡牌失败：卡牌“没技能”没有“技能：”一行"));
    EXPECT_TRUE(日志.含有(eng::LogLevel::Warning, "DIY卡牌“普通僵尸”与内置卡牌同名，未载入"));
}

TEST_F(CardDatabase, EveryDroppedDiyBlockIsLoggedWithItsReason) {
    const std::pair<const char*, const char*> 表[] = {
        {"费用：1\n攻击力：1\n血量：1\n技能：无", "有一张卡牌没有“名字：”一行（首行“费用：1”）"},
        {"名字：甲\n攻击力：1\n血量：1\n技能：无", "卡牌“甲”没有“费用：”一行"},
        {"名字：甲\n费用：1\n血量：1\n技能：无", "卡牌“甲”没有“攻击力：”一行"},
        {"名字：甲\n费用：1\n攻击力：1\n技能：无", "卡牌“甲”没有“血量：”一行"},
        {"名字：甲\n费用：1\n攻击力：1\n血量：99999999999\n技能：无", "卡牌“甲”的血量“99999999999”不是整数"},
    };
    for (const auto& [块, 原因] : 表) {
        SCOPED_TRACE(原因);
        日志.各行.clear();
        背景::DIY卡牌效果 = 读取DIY卡牌块(块);
        背景::注册DIY卡牌();
        EXPECT_TRUE(背景::DIY卡牌.empty());
        ASSERT_EQ(日志.各行.size(), 1u);
        EXPECT_EQ(日志.各行[0].first, eng::LogLevel::Error);
        EXPECT_NE(日志.各行[0].second.find(std::string("解析DIY卡牌失败：") + 原因), std::string::npos)
            << 日志.各行[0].second;
    }
}

TEST_F(CardDatabase, EdgeCasesOfLookupAndLabels) {
    struct 数值 {
        const char* 名字;
        int 费用, 攻击力, 血量;
        const char* 技能;
    };
    const 数值 各卡[] = {
        {"路障僵尸", 2, 1, 4, "<b>戴着路障</b>的僵尸。\r"}, // CR LF: the CR stays, the numbers still parse
        {"豌豆射手", 2, 2, 2, " 前后有空格 "},              // name and skill exactly as written
        {"独狼", 3, 3, 3, "独一无二。"},                    // a sixth field is ignored
        {"咖啡豆", -1, 0, 0, "获得1点费用。"},
        {"普通僵尸", 1, 1, 2, "一只普通的僵尸。"}, // the DIY block of the same name is refused
        {"星星", 2, 1, 3, "闪一下"},               // name trimmed; the first of two equal names wins
        {"火球", 1, 0, 0, "造成3点伤害"},
        {"没技能", 0, 0, 0, ""}, // no 技能 line: never registered
        {"坏数字", 0, 0, 0, ""},
    };
    for (const auto& c : 各卡) {
        SCOPED_TRACE(c.名字);
        const auto v = 背景::查卡牌数值(c.名字);
        EXPECT_EQ(v.费用, c.费用);
        EXPECT_EQ(v.攻击力, c.攻击力);
        EXPECT_EQ(v.血量, c.血量);
        EXPECT_EQ(背景::查技能(c.名字), c.技能);
    }
    EXPECT_EQ(背景::卡牌索引("星星"), 7);
    EXPECT_EQ(背景::卡牌索引("不存在"), -1);

    struct 属性 {
        const char* 名字;
        const char* 用途;
        const char* 值;
    };
    const 属性 各属性[] = {
        {"星星", "回合开始（在手牌中）", "抽1张牌"},
        {"星星", "回合开始", ""}, // the colon belongs to the prefix, and the second 星星 block is never read
        {"星星", "趣闻", "会发光"},
        {"没技能", "打出", "抽1张牌"},        // unregistered blocks still answer by name
        {"普通僵尸", "技能", "冒名顶替"},     // the refused block is kept as stored
        {"普通僵尸", "打出", "召唤普通僵尸"}, //
        {"火球", "法术", "造成3点伤害"},      // lines indented in the store
        {"传送", "技能", ""},                 // built-in cards have no block
        {"不存在", "技能", ""},
        {"星星", "不存在的标签", ""},
    };
    for (const auto& a : 各属性) {
        SCOPED_TRACE(std::string(a.名字) + "/" + a.用途);
        EXPECT_EQ(背景::获取卡牌属性(a.名字, a.用途), a.值);
    }
}

TEST_F(CardDatabase, MalformedDataFileChangesNothingAndNamesLineAndField) {
    struct Case {
        const char* 文字;
        const char* 说明;
    };
    const Case cases[] = {
        {"甲,1,1\n", "第 1 行，字段“血量”：只有 3 个字段"},
        {"甲,1,1,1,好\n\n乙,1,x,1,坏\n", "第 3 行，字段“攻击力”：“x”不是整数"},
        {"甲,1,1,1,好\r\n乙,1,1,99999999999,坏", "第 2 行，字段“血量”：“99999999999”不是整数"},
        {"甲,1.5,1,1,好", "第 1 行，字段“费用”：“1.5”不是整数"},
        {"甲,+-1,1,1,好", "第 1 行，字段“费用”"},
        {"甲,,1,1,好", "第 1 行，字段“费用”：“”不是整数"},
        {"", "文件里没有一张卡牌"},
        {" \n\t\r\n\n", "文件里没有一张卡牌"},
        {"\xEF\xBB\xBF\n", "文件里没有一张卡牌"},
    };
    const auto 原名字 = 背景::名字列表;
    const auto 原法术 = 背景::法术;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.文字);
        const auto 错误 = 背景::载入卡牌数据(c.文字);
        ASSERT_TRUE(错误);
        EXPECT_NE(错误->find(c.说明), std::string::npos) << *错误;
        EXPECT_EQ(背景::名字列表, 原名字) << "never a half-loaded database";
        EXPECT_EQ(背景::法术, 原法术);
    }
}

TEST_F(CardDatabase, AByteOrderMarkIsDroppedAndARepeatedNameIsWarnedOf) {
    ASSERT_EQ(背景::载入卡牌数据("\xEF\xBB\xBF甲,1,1,1,好\n乙,2,2,2,中\n甲,3,3,3,坏\n乙,4,4,0,又\n"),
              std::nullopt);
    EXPECT_EQ(背景::名字列表, (列表{"甲", "乙", "甲", "乙"}));
    EXPECT_EQ(背景::查卡牌数值("甲").费用, 1) << "the first card of a name is the one";
    EXPECT_EQ(背景::查技能("乙"), "中");
    EXPECT_TRUE(日志.含有(eng::LogLevel::Warning, "第 3 行的卡牌“甲”与第 1 行重名，以第 1 行为准"));
    EXPECT_TRUE(日志.含有(eng::LogLevel::Warning, "第 4 行的卡牌“乙”与第 2 行重名"));
}

TEST_F(CardDatabase, RandomPoolKeywords) {
    eng::Random 随机(7);
    // Nearly every member of 卡池 a spell: the unit keyword must still find the two units.
    背景::法术 = 背景::卡池;
    std::erase(背景::法术, "普通僵尸");
    std::erase(背景::法术, "小鸟");
    std::set<std::string> 单位, 全部;
    for (int i = 0; i < 400; ++i) {
        单位.insert(*背景::随机卡名("非衍生单位中随机一项", 随机));
        全部.insert(*背景::随机卡名("非衍生牌中随机一项", 随机));
    }
    EXPECT_EQ(单位, (std::set<std::string>{"普通僵尸", "小鸟"}));
    EXPECT_GT(全部.size(), 100u) << "the card keyword draws spells too";

    const 列表 敌方{"甲"}, 场上{"乙", "乙"};
    背景::构筑 = {"丙"};
    EXPECT_EQ(背景::随机卡名("敌方卡组中随机一项", 随机, {敌方, 场上}), "甲");
    EXPECT_EQ(背景::随机卡名("场上随机一张单位", 随机, {敌方, 场上}), "乙");
    EXPECT_EQ(背景::随机卡名("构筑中随机一项", 随机), "丙");
    const std::string 草坪牌 = *背景::随机卡名("草坪中随机一项", 随机);
    EXPECT_NE(std::find(背景::草坪.begin(), 背景::草坪.end(), 草坪牌), 背景::草坪.end());
    EXPECT_EQ(背景::随机卡名("草坪中随机一项 ", 随机), "草坪中随机一项 ") << "not a keyword: a card name";

    背景::玩家卡组.clear();
    EXPECT_EQ(背景::随机卡名("卡组中随机一项", 随机), std::nullopt);
    EXPECT_TRUE(日志.含有(eng::LogLevel::Warning, "发现/获取手牌：随机池'卡组中随机一项'为空，跳过"));
    EXPECT_EQ(背景::随机卡名("场上随机一张单位", 随机), std::nullopt)
        << "outside a battle the board is empty";
}
