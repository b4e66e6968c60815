// The advisor spell 了不起的傻子村民: the numbers it reads out of card texts, one table of small battles in
// which each kind of help or forced pick wins, ties in pool order, a self-damaging card offered last, and
// the toast when nothing can be offered.
#include "tests/support/battle_fixture.h"

#include "hand/advisor.h"
#include "hand/card_pick.h"

#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

namespace {

using 名表 = std::vector<std::string>;

TEST(参谋读数, TheNumberBetweenTwoMarkersAndTheTextWithoutTags) {
    struct 例 {
        const char* 文;
        const char* 前;
        const char* 后;
        int 数;
    };
    const 例 各例[] = {
        {"抽2张牌。", "抽", "张牌", 2},
        {"获得12点费用。", "获得", "点费用", 12},
        {"对敌方本体造成5点伤害，抽1张牌。", "造成", "点伤害", 5},
        {"抽张牌。", "抽", "张牌", -1},
        {"获得点费用。", "获得", "点费用", -1},
        {"没有标记。", "抽", "张牌", -1},
        {"抽牌", "抽", "张牌", -1},
        {"恢复3点，再恢复4点", "恢复", "点", 3},
        {"造成a1b2点伤害", "造成", "点伤害", 1},
        {"造成99999999999点伤害", "造成", "点伤害", 999999999},
    };
    for (const 例& e : 各例) {
        EXPECT_EQ(参谋::中间数字(e.文, e.前, e.后), e.数) << e.文;
    }
    EXPECT_EQ(参谋::去标签("召唤一个<u>雪橇车僵尸小队</u>。"), "召唤一个雪橇车僵尸小队。");
    EXPECT_EQ(参谋::去标签("<b><color=red>粗</color></b>体"), "粗体");
    EXPECT_EQ(参谋::去标签("一<二>三<四"), "一三<四") << "a \"<\" with no \">\" after it stays";
}

class 参谋出牌 : public 测试::战斗夹具 {
  protected:
    // Cast from the hand as a player would: hovered so that it rises, then dragged up onto the board.
    名表 施放() {
        牌克隆体& 牌 = 给手牌(参谋::卡名);
        移到(牌位置(牌));
        帧(40);
        const eng::Vec2 起 = 牌位置(牌);
        拖放({起, {起.x, 0.5f}, {0, 1}});
        帧(30);
        名表 名们;
        for (const 牌克隆体* c : 角色卡牌(世界(), 牌克隆体::发现选项)) {
            名们.push_back(c->名字);
        }
        return 名们;
    }
};

struct 局面 {
    const char* 说明;
    std::vector<std::tuple<const char*, int, int>> 单位; // name, cell, side
    名表 手牌;
    int 费用 = 6; // one of it pays for the spell
    int 我方血量 = 30;
    int 敌方血量 = 30;
    名表 期望;
    名表 入池 = {}; // cards of the game outside the pool, joined to it for the row
};

std::vector<std::tuple<const char*, int, int>> 敌军(int n) {
    std::vector<std::tuple<const char*, int, int>> 军;
    for (int i = 0; i < n; ++i) {
        军.emplace_back("普通僵尸", i, 2);
    }
    return 军;
}

// The battles start on turn 1 with an empty pile and hand, which the draw, early-game and exile weights read.
const 局面 k局面[] = {
    {"an empty board and no danger: board presence, then resources, survival, clearing",
     {},
     {},
     6,
     30,
     30,
     {"舞王僵尸", "向日葵歌手", "魅惑三叶草"}},
    {"the enemy hero within reach: lethal first", {}, {}, 6, 30, 3, {"雪人僵尸", "灼热苦橙", "向日葵歌手"}},
    {"in danger: survival first; the removal all counts as survival, so then board presence",
     {{"铁桶僵尸", 5, 2}, {"铁桶僵尸", 6, 2}},
     {},
     6,
     4,
     30,
     {"高鸟", "探险家僵尸", "钢琴僵尸"}},
    {"outnumbered but not in danger: clearing first",
     {{"普通僵尸", 5, 2}, {"路障僵尸", 6, 2}, {"普通僵尸", 7, 2}},
     {},
     6,
     30,
     30,
     {"魅惑三叶草", "雪人僵尸", "向日葵歌手"}},
    {"own health 1: 不死法老 first", {}, {}, 6, 1, 30, {"不死法老", "舞王僵尸", "向日葵歌手"}},
    {"12 enemy units: 白夜 first", 敌军(12), {}, 6, 30, 30, {"白夜", "魅惑三叶草", "雪人僵尸"}, {"白夜"}},
    {"11 enemy units: 白夜 never",
     敌军(11),
     {},
     6,
     30,
     30,
     {"魅惑三叶草", "雪人僵尸", "向日葵歌手"},
     {"白夜"}},
    {"cost 20 against an enemy at 10: 戴夫科技研发 first",
     {},
     {},
     21,
     30,
     10,
     {"戴夫科技研发", "雪人僵尸", "八爪鱼僵尸"}},
    {"白夜 in the hand: 僵尸盲盒 first", {}, {"白夜"}, 6, 30, 30, {"僵尸盲盒", "舞王僵尸", "向日葵歌手"}},
};

TEST_F(参谋出牌, EachBattleMakesItsKindOfHelpWin) {
    for (const 局面& 例 : k局面) {
        SCOPED_TRACE(例.说明);
        开战({.我方费用 = 例.费用,
              .我方本体血量 = 例.我方血量,
              .敌方本体血量 = 例.敌方血量,
              .资源目录 = std::string(PD_SOURCE_DIR) + "/assets"});
        背景::卡池.insert(背景::卡池.end(), 例.入池.begin(), 例.入池.end());
        for (const auto& [名, 格, 方] : 例.单位) {
            放置单位(名, 格, 方);
        }
        for (const auto& 名 : 例.手牌) {
            给手牌(名);
        }
        ASSERT_TRUE(等动画());
        const 名表 选 = 施放();
        std::string 实际;
        for (const auto& 名 : 选) {
            实际 += 名 + " ";
        }
        EXPECT_EQ(选, 例.期望) << 实际;
    }
}

TEST_F(参谋出牌, NothingToOfferShowsItsToastAndOpensNoChoice) {
    开战({.我方费用 = 1, .资源目录 = std::string(PD_SOURCE_DIR) + "/assets"});
    背景::卡池 = {"铁桶僵尸", "不在卡牌数据里的牌"};
    EXPECT_TRUE(施放().empty());
    EXPECT_EQ(提示().back(), 参谋::空结果提示);
    EXPECT_TRUE(世界().find_all<卡组选卡>().empty());
}

// Small pools of made-up cards, scored straight from a snapshot.
class 参谋评分 : public ::testing::Test {
  protected:
    void SetUp() override {
        测试::清空背景();
        势.费用 = 5;
        势.我方血量 = 5;
        势.敌方血量 = 30;
    }
    void TearDown() override { 测试::清空背景(); }
    void 入池(const std::string& 名, int 费, int 攻, int 血, const std::string& 技能) {
        背景::添加(名, 费, 攻, 血, 技能);
        背景::卡池.push_back(名);
    }
    参谋::局势 势;
};

TEST_F(参谋评分, EqualScoresKeepPoolOrder) {
    // Enough of them that an unstable sort would shuffle them.
    for (int i = 40; i > 0; --i) {
        入池("兵" + std::to_string(i), 1, 1, 1, "");
    }
    EXPECT_EQ(参谋::推荐(势), (名表{"兵40", "兵39", "兵38"}));
}

TEST_F(参谋评分, ACardThatWouldKillItsOwnHeroScoresMinus100AndOnlyFillsASlotNothingElseTakes) {
    入池("自伤", 0, 0, 0, "己方本体受到5点伤害，抽3张牌。");
    入池("甲", 1, 1, 1, "");
    入池("乙", 1, 1, 1, "");
    EXPECT_EQ(参谋::评分("自伤", 势).分, -100);
    EXPECT_EQ(参谋::推荐(势), (名表{"甲", "乙", "自伤"}));
    入池("丙", 1, 1, 1, "");
    EXPECT_EQ(参谋::推荐(势), (名表{"甲", "乙", "丙"}));
}

TEST_F(参谋评分, 呼叫CountsOnlyUnitsThatAreThere) {
    入池("呼叫", 1, 0, 0, "使一个己方单位回到手牌，并使其费用-2。");
    背景::添加("豌豆射手", 2, 2, 2, "打出：选择一个单位，对其发动一次攻击。");
    const float 无人 = 参谋::评分("呼叫", 势).分;
    势.我方名 = {"豌豆射手"};
    势.我方数 = 1;
    EXPECT_FLOAT_EQ(参谋::评分("呼叫", 势).分, 无人 + 2 + 3);
}

TEST_F(参谋评分, TheKindsOfHelpComeInTheOrderOfDanger) {
    入池("炸", 1, 0, 0, "对敌方本体造成30点伤害。");
    const auto 池 = 参谋::收集候选(势);
    ASSERT_EQ(池.候选们.size(), 1u);
    EXPECT_EQ(池.候选们[0].类别, 参谋::斩杀);
    EXPECT_EQ(参谋::类别顺序(势, 池.候选们), (名表{"斩杀", "站场", "资源", "保命", "解场"}));
    势.敌方攻击 = 5;
    势.敌方数 = 3;
    势.敌方单位血量 = {1, 1, 3};
    EXPECT_EQ(参谋::类别顺序(势, {}), (名表{"保命", "解场", "站场", "资源"})) << "in danger and outnumbered";
    势.我方血量 = 30;
    EXPECT_EQ(参谋::类别顺序(势, {}), (名表{"解场", "站场", "资源", "保命"})) << "outnumbered only";
}

} // namespace
