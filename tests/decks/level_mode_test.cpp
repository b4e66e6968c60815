// Level mode as the deck builder opens it: each level's opening conversation, its cards and its opponent,
// the level without a deck, and the end of the levels with every card unlocked.
#include "battle/outside_links.h"
#include "core/pref_keys.h"
#include "decks/deck_rules.h"
#include "frontend/dialogue_system.h"
#include "tests/decks/decks_support.h"

#include <optional>
#include <string>

namespace {

class LevelMode : public 测试::卡组夹具 {
  protected:
    void 启动于(int 进度) {
        启动([进度](eng::Preferences& p) { p.set_int(偏好键::进度, 进度); });
    }
    // The deck builder of the stored level with its conversation still running.
    自选卡& 进入自选卡() {
        世界().load_scene("自选卡");
        帧(80);
        return *世界().find_all<自选卡>().at(0);
    }
    const 对话系统* 对话() {
        const auto 全部 = 世界().find_all<对话系统>();
        return 全部.empty() ? nullptr : 全部.front();
    }
    int 存的(const char* 键) const { return eng::Preferences(目录.path).get_int(键, -1); }
};

} // namespace

TEST_F(LevelMode, EachLevelOpensItsConversationItsCardsAndItsOpponent) {
    struct 用例 {
        int 进度;
        const char* 段落;
        bool 有卡池;
        std::optional<std::string> boss;
    };
    for (const 用例& c :
         {用例{101, "1-1开头", true, std::nullopt}, 用例{109, "1-9开头", true, std::nullopt},
          用例{110, "1-10开头", false, std::nullopt}, 用例{111, "1-11开头", true, "黑森林"}}) {
        启动于(c.进度);
        自选卡& 选 = 进入自选卡();
        ASSERT_NE(对话(), nullptr) << c.进度;
        EXPECT_EQ(对话()->段落, c.段落);
        EXPECT_TRUE(战斗接口::对话进行中);
        EXPECT_EQ(!选.当前可用牌.empty(), c.有卡池) << c.进度;
        EXPECT_EQ(背景::boss名, c.boss) << c.进度;
        EXPECT_EQ(背景::我方本体血量, 20);
        if (c.有卡池) {
            EXPECT_FALSE(背景::敌方构筑.empty()) << "the level's opponent deck: " << c.进度;
        }
    }
}

TEST_F(LevelMode, TheLevelWithoutADeckStartsEmptyAndRefusesTheDeckCode) {
    启动于(110);
    自选卡& 选 = 进入自选卡();
    点击({-7.75f, -3.65f});
    EXPECT_TRUE(测试::游戏提示().empty()) << "the conversation takes the click, not the button";
    跳过对话();
    EXPECT_TRUE(背景::构筑.empty());
    EXPECT_TRUE(背景::敌方构筑.empty());
    EXPECT_TRUE(选.当前可用牌.empty());
    点击({-7.75f, -3.65f});
    EXPECT_EQ(最后提示(), "这一关不需要携带卡牌！");
}

TEST_F(LevelMode, PastTheLastOpeningEveryCardIsUnlockedAndTheLevelsStartAgain) {
    启动于(112);
    进入自选卡();
    ASSERT_NE(对话(), nullptr);
    EXPECT_EQ(对话()->段落, "通关");
    EXPECT_TRUE(对话()->通关对话);
    EXPECT_EQ(背景::进度, 101);
    EXPECT_EQ(存的(偏好键::全卡解锁), 1) << "stored before the talk, so no skip can lose it";
    EXPECT_EQ(存的(偏好键::进度), 101);
    跳过对话();
    帧(80);
    ASSERT_NE(对话(), nullptr) << "the deck builder opened again with the first level's talk";
    EXPECT_EQ(对话()->段落, "1-1开头");
    const auto 非衍生 = 构筑规则::非衍生牌();
    ASSERT_TRUE(非衍生);
    EXPECT_EQ(世界().find_all<自选卡>().at(0)->当前可用牌.size(), 非衍生->size()) << "every card is there";
}

// At 1-1 the levels have only begun: a missing opening there (a shortened file) must not unlock everything
// and reopen the deck builder, which would ask for the same missing opening again and again.
TEST_F(LevelMode, AtTheFirstLevelAMissingOpeningIsOnlyAMissingSection) {
    启动于(101);
    战斗接口::请求段落名 = "9-1开头";
    世界().load_scene(对话系统::场景名, eng::LoadMode::Additive);
    帧(2);
    EXPECT_FALSE(战斗接口::对话进行中);
    EXPECT_EQ(存的(偏好键::全卡解锁), -1) << "nothing is unlocked";
}
