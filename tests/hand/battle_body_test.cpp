// The battle body: what a battle scene starts with, the hand's height (Space, a held card, folding by an
// empty-board click), the floating texts' path, fade and stacking, the quick-message window, the online
// lines it sends, and the "战斗" dump section.
#include "tests/support/battle_fixture.h"

#include "battle/board_cell.h"
#include "battle/hero.h"
#include "battle/targeting_cursor.h"
#include "engine/app.h"
#include "hand/floating_text.h"

#include <algorithm>

namespace {

// Drives a battle through simulated input and frames, then reads the static state of 牌本体, the
// objects in the world and the lines handed to the online hook. The key helpers push an event and
// step one frame, so that it has been handled before a test looks. Online tests replace the
// sending hook with one that appends to a list owned by the fixture, which starts empty for each
// test. The path of floating texts is checked by calling their position function with chosen times
// instead of waiting.
class 牌本体测试 : public 测试::战斗夹具 {
  protected:
    std::vector<std::string> 发出;
    void 联机开战() {
        开战({.联机模式 = 1});
        // Installed after the battle has started, so lines sent during the start are not in the
        // list.
        战斗接口::联机发送 = [this](const std::string& 行) { 发出.push_back(行); };
    }
    void 按住(eng::Key 键) {
        世界().input().push(eng::InputEvent::key_press(键));
        帧();
    }
    void 放开(eng::Key 键) {
        世界().input().push(eng::InputEvent::key_release(键));
        帧();
    }
};

TEST_F(牌本体测试, TheSceneStartsWithItsCellsHeroesAndEffects) {
    开战({.boss名 = "魔弹射手"});
    const auto 格子们 = 世界().find_all<地图格子>();
    ASSERT_EQ(格子们.size(), 20u);
    帧(); // the cells take their places in their first frame
    for (const 地图格子* 格 : 格子们) {
        EXPECT_EQ(格->object().transform.local_position, 棋盘::格子中心(格->地图)) << 格->地图;
        EXPECT_EQ(格->object().tag, "格子");
    }
    EXPECT_EQ(世界().find_all<本体>().size(), 2u);
    EXPECT_EQ(牌本体::永久效果, std::vector<std::string>{"魔弹射手"});
    EXPECT_NE(世界().find("音响"), nullptr);
    EXPECT_NE(世界().find("置顶文字"), nullptr);
    EXPECT_NE(世界().find("画布"), nullptr);
}

TEST_F(牌本体测试, CellsFadeInOneAfterAnother) {
    开战();
    帧(80);
    std::vector<float> 透明;
    for (const 地图格子* 格 : 世界().find_all<地图格子>()) {
        透明.push_back(格->object().get<eng::SpriteRenderer>()->color.a);
    }
    EXPECT_EQ(透明.front(), 1) << "cell 0 has no wait";
    EXPECT_EQ(透明.back(), 0) << "cell 19 waits 4.75 s";
    // Not strictly descending: equal neighbours pass, which matters as several cells can be fully
    // opaque or still wholly transparent at once. It relies on the search returning the cells in
    // board order.
    EXPECT_TRUE(std::ranges::is_sorted(透明, std::greater<>()));
}

TEST_F(牌本体测试, AnOnlineBoardHasNoCellsZeroToFourAndAThirtyHealthEnemy) {
    开战({.敌方本体血量 = 0, .联机模式 = 1});
    const auto 格子们 = 世界().find_all<地图格子>();
    ASSERT_EQ(格子们.size(), 15u);
    EXPECT_EQ(格子们.front()->地图, 5);
    // A health of 0 goes in and 30 comes out, so the online start does not take the 0 as it
    // stands.
    EXPECT_EQ(牌本体::敌方本体血量, 30);
}

TEST_F(牌本体测试, SpaceHidesTheHandOnlyWhileTheMessageWindowIsClosed) {
    联机开战();
    按住(eng::Key::Space);
    EXPECT_LT(牌本体::坐标, -2.2);
    放开(eng::Key::Space);
    EXPECT_GT(牌本体::坐标, -0.3);
    EXPECT_EQ(发出, (std::vector<std::string>{"S|1", "S|0"}));
    按键(eng::Key::B);
    ASSERT_TRUE(牌本体::消息窗口);
    按住(eng::Key::Space);
    EXPECT_GT(牌本体::坐标, -0.3) << "a space typed into the window";
    放开(eng::Key::Space);
    按键(eng::Key::Escape);
    EXPECT_FALSE(牌本体::消息窗口);
}

TEST_F(牌本体测试, AHeldCardLowersTheRestOfTheHandUntilTheButtonIsGone) {
    开战();
    放置单位("普通僵尸", 7);
    ASSERT_TRUE(等动画());
    按下(棋盘::格子中心(7).xy()); // on a unit, so the press does not fold the hand
    // No card in the hand has this number, so the number alone lowers the hand. The button must
    // already be down, since a frame without it puts the number back to 0.
    牌本体::选牌 = 114514;
    帧();
    EXPECT_LT(牌本体::坐标, -2.2);
    松开();
    帧();
    EXPECT_EQ(牌本体::选牌, 0) << "a card that lost its release is dropped";
    EXPECT_GT(牌本体::坐标, -0.3);
}

TEST_F(牌本体测试, ClickingAnEmptyCellFoldsTheHandButAUnitOrACardDoesNot) {
    开战();
    放置单位("普通僵尸", 7);
    牌克隆体& 牌 = 给手牌("普通僵尸");
    ASSERT_TRUE(等动画());
    牌.显示打勾(true);
    点击(棋盘::格子中心(12).xy());
    EXPECT_TRUE(牌本体::收起手牌);
    EXPECT_FALSE(牌.打勾->enabled) << "folding hides the ticks";
    帧(60);
    EXPECT_LT(牌本体::坐标, -2.2);
    点击(棋盘::格子中心(7).xy());
    EXPECT_TRUE(牌本体::收起手牌) << "a unit is no empty board";
    点击(棋盘::格子中心(12).xy());
    EXPECT_FALSE(牌本体::收起手牌);
    // The unfolded hand needs frames to rise before the card's position is read for the click.
    帧(60);
    点击(牌位置(牌));
    EXPECT_FALSE(牌本体::收起手牌) << "nor is a card";
}

TEST_F(牌本体测试, FloatingTextsFollowTheirPathFadeAndExpire) {
    开战();
    const float 宽 = 1280, 高 = 720;
    // Both start at time 0; the third value picks the corner, own texts entering from the lower
    // right and the opponent's from the upper left.
    飘字项 我方{"gg", 0, false, 0}, 对方{"gg", 0, true, 0};
    EXPECT_EQ(飘字位置(我方, 0, 宽, 高).中心, (eng::Vec2{宽 + 320, 高 + 60}));
    EXPECT_EQ(飘字位置(我方, 2, 宽, 高).中心, (eng::Vec2{宽 - 260, 高 - 150}));
    EXPECT_EQ(飘字位置(对方, 0, 宽, 高).中心, (eng::Vec2{-320, -60}));
    EXPECT_EQ(飘字位置(对方, 3, 宽, 高).中心, (eng::Vec2{548, 150})) << "right of the battle log's note";
    const eng::Vec2 一秒 = 飘字位置(我方, 1, 宽, 高).中心;
    // The curve is cubic: halfway through the 2 s glide, 1 - 0.5 cubed is 0.875, so x = 1600 - 580
    // * 0.875 = 1092.5.
    EXPECT_NEAR(一秒.x, 宽 + 320 - 580 * (1 - 0.125f), 0.01) << "an ease-out: 7/8 of the way after 1 s";
    EXPECT_EQ(飘字位置(我方, 2.5f, 宽, 高).透明度, 1);
    // 3.25 s lies midway between 2.5 s, where the text is still opaque, and its end at 4 s, so a
    // linear fade gives 0.5.
    EXPECT_NEAR(飘字位置(我方, 3.25f, 宽, 高).透明度, 0.5, 1e-5);

    std::vector<飘字项> 列表{我方};
    推进飘字(列表, 3.9f);
    EXPECT_EQ(列表.size(), 1u);
    推进飘字(列表, 4.01f);
    EXPECT_TRUE(列表.empty()) << "four seconds in all";
}

TEST_F(牌本体测试, ANewTextOfTheSameCornerPushesTheOlderOneUp) {
    开战();
    牌本体::显示飘字("first", false);
    帧(60);
    牌本体::显示飘字("second", false);
    牌本体::显示飘字("theirs", true);
    帧(120);
    const float 现在 = float(世界().time().time);
    const auto 找 = [&](const std::string& 文) {
        // Dereferenced without a check against the end, so a text looked up here must still be
        // within its four seconds.
        return *std::ranges::find_if(牌本体::飘字列表, [&](const 飘字项& 项) { return 项.文本 == 文; });
    };
    const float 旧y = 飘字位置(找("first"), 现在, 1280, 720).中心.y;
    const float 新y = 飘字位置(找("second"), 现在, 1280, 720).中心.y;
    EXPECT_NEAR(新y - 旧y, 36, 0.5) << "the older text stands 36 px above the newer";
    EXPECT_NEAR(找("theirs").当前上移, 0, 1e-3) << "the other corner stacks on its own";
}

TEST_F(牌本体测试, QuickMessagesShowLocallyAndGoOnline) {
    联机开战();
    auto* 本体 = 世界().find_all<牌本体>().front();
    本体->发送快捷消息("gl hf");
    ASSERT_EQ(牌本体::飘字列表.size(), 1u);
    EXPECT_FALSE(牌本体::飘字列表[0].对方);
    EXPECT_EQ(发出, std::vector<std::string>{"M|gl hf"});
}

TEST_F(牌本体测试, TheMessageWindowTakesOnlyAsciiAndSendsOnReturn) {
    联机开战();
    按键(eng::Key::B);
    帧(2);
    世界().input().push(eng::InputEvent::typed("hi你好 there"));
    帧(2);
    auto* 本体 = 世界().find_all<牌本体>().front();
    EXPECT_EQ(本体->消息输入, "hi there");
    按键(eng::Key::Return);
    帧(2);
    EXPECT_EQ(发出.back(), "M|hi there");
    EXPECT_TRUE(本体->消息输入.empty());
}

TEST_F(牌本体测试, ClicksInsideAnOpenWindowDoNotReachTheBoard) {
    开战();
    按键(eng::Key::B);
    const eng::Vec2 中 = 世界().camera().screen_to_world({640, 360});
    点击(中);
    EXPECT_TRUE(牌本体::鼠标在作弊窗口内);
    EXPECT_FALSE(牌本体::收起手牌);
    按键(eng::Key::Escape);
    按键(eng::Key::F12);
    点击(中);
    EXPECT_TRUE(牌本体::鼠标在作弊窗口内) << "the debug window too";
    EXPECT_FALSE(牌本体::收起手牌);
}

TEST_F(牌本体测试, PlayingACardOnlineTellsTheOpponentAndAddsFiveSeconds) {
    联机开战();
    牌本体::回合剩余时间 = 20;
    // Taken before the hover, so the elapsed time covers every frame in which the timer may have
    // run; 20 + 5 = 25 is then the ceiling, and 25 minus that time the floor.
    const double 起 = 世界().time().time;
    牌克隆体& 牌 = 给手牌("众筹复生");
    移到(牌位置(牌));
    帧(40);
    拖放({牌位置(牌), {0, 1}});
    // Searched for rather than compared as a whole list, because the hover adds lines of its own.
    EXPECT_NE(std::ranges::find(发出, "C|众筹复生|1"), 发出.end());
    // The turn timer runs meanwhile, whenever the board is still.
    EXPECT_LE(牌本体::回合剩余时间, 25);
    EXPECT_GE(牌本体::回合剩余时间, 25 - float(世界().time().time - 起) - 0.01f);
    EXPECT_NE(std::ranges::find(发出, "H|1|1"), 发出.end()) << "the hover was reported";
}

// Debug and test builds check the queue once a frame: a token whose owner is gone is logged once with the
// token; tokens of owners still there, and tokens that name no owner, are not.
TEST_F(牌本体测试, AQueueTokenWhoseOwnerIsGoneIsLoggedOnce) {
#ifdef NDEBUG
    GTEST_SKIP() << "the queue's audit is compiled into debug builds only";
#endif
    开战();
    放置单位("普通僵尸", 16).ID = 7;
    const 指向* 标 = 打开指向(世界(), "大嘴花");
    ASSERT_NE(标, nullptr);
    帧();
    ASSERT_EQ(牌本体::动画队列, 令牌队列{标->令牌()});
    // Recording starts after the setup, so only what is logged from here on is collected.
    测试::日志记录 日志;
    // Unit 7 owns two of these tokens. 70 shares its first digit but has no unit, so a match by
    // prefix would wrongly pass it; 12 and 5 have no cursor or overlay.
    for (const char* t : {"7攻击", "70攻击", "7离场", "12指向", "5选择", 队列令牌::冻结, "鸟CG小鸟"}) {
        牌本体::动画队列.emplace_back(t);
    }
    // An audit that repeated itself would log 5 * 3 = 15 lines here instead of 3.
    帧(5);
    std::vector<std::string> 错误;
    for (const auto& [级别, 行] : 日志.各行) {
        if (级别 != eng::LogLevel::Info) {
            错误.push_back(行);
        }
    }
    EXPECT_EQ(错误,
              (std::vector<std::string>{"动画队列中的令牌已无主：70攻击", "动画队列中的令牌已无主：12指向",
                                        "动画队列中的令牌已无主：5选择"}));
}

TEST_F(牌本体测试, TheDumpSectionUsesTheBattlesOwnNames) {
    开战({.卡组 = {"普通僵尸", "路障僵尸"}});
    放置单位("三胞向日葵", 16);
    给手牌("路障僵尸");
    const auto 全 = 应用().dump();
    // Fatal, because indexing a const JSON object with a missing key is undefined in
    // nlohmann::json.
    ASSERT_TRUE(全.contains("战斗"));
    const auto& d = 全["战斗"];
    for (const char* 键 : {"回合数", "回合阶段", "我方费用", "敌方费用", "我方本体血量", "敌方本体血量",
                           "手牌", "单位", "牌桌", "场上单位", "永久效果", "动画队列", "玩家卡组"}) {
        EXPECT_TRUE(d.contains(键)) << 键;
    }
    ASSERT_EQ(d["手牌"].size(), 1u);
    for (const char* 键 : {"我是第几张牌", "名字", "费用", "攻击力", "血量", "操作"}) {
        EXPECT_TRUE(d["手牌"][0].contains(键)) << 键;
    }
    ASSERT_EQ(d["单位"].size(), 1u);
    const auto& u = d["单位"][0];
    EXPECT_EQ(u["名字"], "三胞向日葵");
    EXPECT_EQ(u["位置"], 16);
    EXPECT_EQ(u["词条"].size(), 3u);
    for (const char* 键 : {"ID", "阵营", "费用", "攻击力", "血量", "BUFF"}) {
        EXPECT_TRUE(u.contains(键)) << 键;
    }
    EXPECT_EQ(d["玩家卡组"].size(), 2u);
    EXPECT_EQ(d["牌桌"], nlohmann::json::array({16}));
}

// A second battle in the same process: everything of the last battle's own state starts afresh, while the
// numbers the battle setup sets and the pending choices carry over as they were.
TEST_F(牌本体测试, ANewBattleStartsItsOwnStateAfreshAndKeepsTheRest) {
    开战();
    auto& 每场 = 牌本体::每场;
    // Each field needs a value here that differs from its default; a field left at its default
    // would pass the comparison below even if the new battle failed to reset it.
    每场.手牌数 = 3, 每场.选牌 = 2, 每场.牌桌 = {12}, 每场.回合剩余时间 = 7, 每场.已报秒数 = 5;
    每场.收起手牌 = true, 每场.指向选择中 = true, 每场.西塔尔待执行次数 = 2, 每场.西塔尔运行中 = true;
    每场.西塔尔对方手牌.emplace(), 每场.西塔尔选牌中 = true, 每场.西塔尔选中名 = "普通僵尸";
    每场.西塔尔选中索引 = 1, 每场.动画队列 = {"12攻击"}, 每场.场上单位 = {"普通僵尸"};
    每场.永久效果 = {"促销豆"}, 每场.弹窗打开中 = true, 每场.消息窗口 = true, 每场.飘字列表 = {{"你好"}};
    每场.手牌滚动X = 4;
    auto& 延续 = 牌本体::延续;
    延续.回合数 = 6, 延续.回合阶段 = 1, 延续.敌方本体血量 = 9, 延续.我方费用 = 4, 延续.敌方费用 = 3;
    延续.敌方卡组 = {"路障僵尸"}, 延续.选择手牌要求 = "弃一张牌", 延续.西塔尔选卡预制体 = "发现";
    // Copied by value after the assignments, as 延续 refers to the live state that the next battle
    // works on.
    const 牌本体::延续状态 之前 = 延续;
    战斗接口::对话进行中 = true;

    世界().load_scene(战斗场景名);
    帧();
    ASSERT_EQ(世界().find_all<地图格子>().size(), 20u) << "the new battle body has started";
    EXPECT_TRUE(每场 == 牌本体::每场状态{});
    EXPECT_FALSE(战斗接口::对话进行中);
    // The hand's height and the pointer over the windows are worked out again every frame.
    延续.坐标 = 之前.坐标, 延续.鼠标在作弊窗口内 = 之前.鼠标在作弊窗口内;
    EXPECT_TRUE(延续 == 之前);
}

} // namespace
