// Level mode from the title as a player goes through it, frame by frame on the real game: 1-1 with its
// opening conversation clicked through, a deck built, the battle won and its result banner read and clicked
// away, and 1-2 waiting in the deck builder with its own conversation, also after a restart; level 1-10
// solved with its story cards; the screenshots of a conversation over the deck builder and of the room
// choice panel; and the walk of a new player through a real turn of 1-1 and a run's first battle with the
// board in sight at rest.
#include "app/game_registry.h"
#include "battle/board.h"
#include "battle/outside_links.h"
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "engine/app.h"
#include "engine/input.h"
#include "engine/platform.h"
#include "engine/world.h"
#include "frontend/dialogue_system.h"
#include "frontend/result_banner.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "hand/hand_layout.h"
#include "run/map_node.h"
#include "tests/support/battle_statics.h"
#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

struct 关卡走查 {
    std::unique_ptr<eng::App> app;

    explicit 关卡走查(const TempDir& d, const std::string& 场景 = "",
                      std::map<std::string, std::string> 选项 = {}) {
        测试::重置战斗静态();
        eng::AppOptions o;
        o.headless = true;
        o.seed = 1;
        o.data_dir = d.path;
        o.scene = 场景;
        o.game = std::move(选项);
        app = std::make_unique<eng::App>(o);
        register_game(*app);
        start_game(*app);
    }
    ~关卡走查() {
        app.reset();
        测试::重置战斗静态();
    }
    eng::World& 世界() { return app->world(); }
    void 帧(int n) {
        for (int i = 0; i < n; ++i) {
            app->frame();
        }
    }
    void 移到(eng::Vec2 p) { 世界().input().push(eng::InputEvent::move(世界().camera().world_to_screen(p))); }
    void 点击(eng::Vec2 p, int 之后 = 3) {
        移到(p);
        帧(1);
        世界().input().push(eng::InputEvent::press(0));
        帧(1);
        世界().input().push(eng::InputEvent::release(0));
        帧(之后);
    }
    const 对话系统* 对话() {
        const auto 全部 = 世界().find_all<对话系统>();
        return 全部.empty() ? nullptr : 全部.front();
    }
    // Clicks at the middle of the screen until the conversation ends; the number of clicks it took.
    int 点完对话() {
        int 次 = 0;
        while (战斗接口::对话进行中 && 次 < 100) {
            点击({0, 0}, 20);
            ++次;
        }
        帧(2);
        return 次;
    }
    void 按住Esc() {
        世界().input().push(eng::InputEvent::key_press(eng::Key::Escape));
        帧(35);
        世界().input().push(eng::InputEvent::key_release(eng::Key::Escape));
        帧(2);
    }
    // Drags the hand card of that name above the hand, where a spell is cast.
    bool 打出(const std::string& 名) {
        for (牌克隆体* 牌 : 角色卡牌(世界(), 牌克隆体::手牌)) {
            if (牌->名字 == 名) {
                牌本体::我方费用 = 10; // the story, not the cost curve, is under test here
                移到(牌->object().transform.position().xy());
                帧(2);
                世界().input().push(eng::InputEvent::press(0));
                帧(10);
                移到({0, 0.5f});
                帧(10);
                世界().input().push(eng::InputEvent::release(0));
                帧(60);
                return true;
            }
        }
        return false;
    }
    std::string 场景() { return 世界().active_scene(); }
    bool 等到(const std::function<bool()>& 条件, int 上限 = 900) {
        for (int i = 0; i < 上限 && !条件(); ++i) {
            帧(1);
        }
        return 条件();
    }
    // Waits for the result banner, reads it as a player would for half a second and clicks it away; its
    // dump section as it stood.
    nlohmann::json 点掉战果() {
        for (int i = 0; i < 600 && 世界().find_all<战果横幅>().empty(); ++i) {
            帧(1);
        }
        帧(30);
        const auto 战果 = app->dump()["战果"];
        点击({0, 0});
        return 战果;
    }
};

// The first two rows of the pool: ten cards, four clicks each.
void 拿四十张(关卡走查& 走) {
    for (const float y : {2.f, -2.5f}) {
        for (const float x : {-4.f, -1.3f, 1.4f, 4.1f, 6.8f}) {
            for (int i = 0; i < 4; ++i) {
                走.点击({x, y});
            }
        }
    }
}

constexpr eng::Vec2 k关卡按钮{0, 0.3f}, k开始按钮{-6.9f, -4.4f};

// From the title into the battle of 1-1: its conversation clicked through and a deck of forty built.
void 从标题进一一(关卡走查& 走) {
    走.帧(30);
    走.点击(k关卡按钮, 150);
    ASSERT_EQ(走.场景(), "自选卡");
    ASSERT_NE(走.对话(), nullptr);
    EXPECT_EQ(走.对话()->段落, "1-1开头");
    EXPECT_GE(走.点完对话(), 7) << "every one of the seven lines took its click";
    EXPECT_EQ(走.世界().find("立绘_村民"), nullptr) << "the portraits left with the conversation";
    拿四十张(走);
    ASSERT_EQ(背景::构筑.size(), 40u);
    走.点击(k开始按钮, 240);
    ASSERT_EQ(走.场景(), "战斗");
}

// The battle at rest with the pointer over the board, shot twice in the same frame, with its hand and with
// the hand hidden: every cell's centre and both heroes' health read the same in both.
void 棋盘一览无遗(关卡走查& 走, const std::string& 名) {
    走.移到({0, 1});
    走.帧(40);
    const 测试::截图 静止 = 测试::拍进构建目录(*走.app, 名 + ".png");
    const auto 手牌 = 角色卡牌(走.世界(), 牌克隆体::手牌);
    ASSERT_GE(手牌.size(), 3u);
    for (牌克隆体* 牌 : 手牌) {
        牌->object().set_active(false);
    }
    const 测试::截图 无手牌 = 测试::拍进构建目录(*走.app, 名 + "_no_hand.png");
    for (牌克隆体* 牌 : 手牌) {
        牌->object().set_active(true);
    }
    const auto& 相机 = 走.世界().camera();
    const auto 点区 = [&](eng::Vec2 点, int 半边) -> 测试::像素区 {
        const eng::Vec2 p = 相机.world_to_screen(点);
        return {int(p.x) - 半边, int(p.y) - 半边, 2 * 半边 + 1, 2 * 半边 + 1};
    };
    for (int 格 = 0; 格 < 棋盘::格子数; ++格) {
        EXPECT_LT(静止.不同比例(无手牌, 点区(棋盘::格子中心(格).xy(), 4), 8), 0.01) << 名 << ": cell " << 格;
    }
    for (const eng::Vec2 数 : {eng::Vec2{5.3f, -1.7f}, eng::Vec2{5.3f, 3.3f}}) {
        EXPECT_LT(静止.不同比例(无手牌, 点区(数, 12), 8), 0.01) << 名 << ": a hero's health at " << 数.y;
    }
    EXPECT_GT(静止.不同比例(无手牌, 测试::屏幕像素区(相机, {-6, -4.55f}, {6, -5}), 8), 0.3)
        << 名 << ": the hand peeks from the bottom edge";
}

// A unit card of the hand pointed at where it peeks, pulled up out of the strip and dropped on the cell.
void 放到格上(关卡走查& 走, const std::string& 名, int 格) {
    for (牌克隆体* 牌 : 角色卡牌(走.世界(), 牌克隆体::手牌)) {
        if (牌->名字 == 名) {
            const float x = 牌->object().transform.position().x;
            走.移到({x, 手牌布局::带顶 - 0.6f});
            走.帧(40);
            走.世界().input().push(eng::InputEvent::press(0));
            走.帧(2);
            走.移到({x, 0.5f});
            走.帧(10);
            走.移到(棋盘::格子中心(格).xy());
            走.帧(10);
            走.世界().input().push(eng::InputEvent::release(0));
            走.帧(120);
            return;
        }
    }
    ADD_FAILURE() << "no " << 名 << " in the hand";
}

constexpr eng::Vec2 k铃铛{-8.1f, 0.3f}, k标题试炼{0, -0.8f};

} // namespace

TEST(LevelWalk, OneOneTalkedThroughBuiltWonAndOneTwoWaitsWithItsTalkAlsoAfterARestart) {
    TempDir d;
    {
        关卡走查 走(d);
        ASSERT_NO_FATAL_FAILURE(从标题进一一(走));
        // The enemy hero falls as a finishing card leaves it, and the rules take it from there.
        牌本体::敌方本体血量 = 0;
        MessageCenter::Broadcast(消息::本体血量变化, false);
        const auto 战果 = 走.点掉战果();
        EXPECT_EQ(战果["标题"], "胜利！");
        EXPECT_EQ(
            战果["行"],
            nlohmann::json({"通过关卡：1-1", "解锁关卡：1-2",
                            "解锁卡牌：旗帜僵尸、橄榄球僵尸、双重射手、高坚果、咖啡豆、会记豆、逃脱树根"}));
        走.帧(200);
        ASSERT_EQ(走.场景(), "自选卡");
        EXPECT_EQ(背景::进度, 102);
        ASSERT_NE(走.对话(), nullptr);
        EXPECT_EQ(走.对话()->段落, "1-2开头");
    }
    关卡走查 再(d);
    再.帧(30);
    EXPECT_EQ(背景::进度, 102) << "the won level was stored";
    再.点击(k关卡按钮, 150);
    ASSERT_NE(再.对话(), nullptr);
    EXPECT_EQ(再.对话()->段落, "1-2开头");
}

TEST(LevelWalk, TheLevelWithoutADeckIsSolvedWithItsStoryCards) {
    TempDir d;
    ASSERT_TRUE(eng::write_file_atomic(d.file("prefs.json"), R"({"进度": 110})"));
    关卡走查 走(d);
    走.帧(30);
    走.点击(k关卡按钮, 150);
    ASSERT_NE(走.对话(), nullptr);
    EXPECT_EQ(走.对话()->段落, "1-10开头");
    走.按住Esc();
    走.点击(k开始按钮, 300);
    ASSERT_EQ(走.场景(), "战斗") << "an empty deck is enough here";
    const std::pair<const char*, const char*> 组合[] = {{"爱丽丝", "有生命的卡牌"},
                                                        {"村民", "有生命的卡牌"},
                                                        {"村民", "卡牌的效果"},
                                                        {"爱丽丝", "破局的关键"}};
    for (const auto& [先, 后] : 组合) {
        ASSERT_TRUE(走.打出(先)) << 先;
        ASSERT_TRUE(走.打出(后)) << 后;
        ASSERT_NE(走.对话(), nullptr) << 先 << "+" << 后;
        EXPECT_EQ(走.对话()->段落, std::string(先) + "+" + 后);
        const size_t 手牌数 = 角色卡牌(走.世界(), 牌克隆体::手牌).size();
        走.打出(先);
        EXPECT_EQ(角色卡牌(走.世界(), 牌克隆体::手牌).size(), 手牌数) << "the talk holds the hand back";
        走.点完对话();
    }
    ASSERT_TRUE(走.打出("谣言烛"));
    EXPECT_EQ(走.点掉战果()["行"].front(), "通过关卡：1-10");
    走.帧(200);
    ASSERT_EQ(走.场景(), "自选卡");
    EXPECT_EQ(背景::进度, 111);
    ASSERT_NE(走.对话(), nullptr);
    EXPECT_EQ(走.对话()->段落, "1-11开头");
    EXPECT_EQ(背景::boss名, "黑森林");
}

TEST(LevelWalk, ScreenshotsOfAConversationAndOfTheRoomPanel) {
    TempDir d;
    {
        关卡走查 走(d, "自选卡");
        走.帧(60);
        走.点击({0, 0});
        走.点击({0, 0}, 60); // 村民 answers: two portraits, 你 grey on the left
        ASSERT_TRUE(走.app->screenshot(d.file("talk.png")));
        const auto 导出 = 走.app->dump();
        EXPECT_EQ(导出["对话"]["段落"], "1-1开头");
        EXPECT_EQ(导出["对话"]["当前索引"], 1);
        EXPECT_EQ(导出["对话"]["条目数"], 7);
        EXPECT_EQ(导出["对话"]["说话者"], "村民");
        EXPECT_EQ(导出["对话"]["正在打字"], false);
        EXPECT_EQ(导出["对话"]["可见文字"], "嘿！小画家，你可算翻开它了！");
        EXPECT_EQ(导出["背景"]["全卡解锁"], 0);
    }
    const 测试::截图 谈(d.file("talk.png"));
    ASSERT_GT(谈.宽(), 0);
    // The bubble is a white plate in the lower right; the left portrait's grey body stands lower left.
    EXPECT_GT(谈.比例({800, 495, 320, 45}, [](测试::颜色 c) { return c.亮度() > 235; }), 0.8);
    EXPECT_LT(谈.平均亮度({250, 450, 150, 150}), 140) << "the silent speaker is dimmed";
    {
        关卡走查 走(d, "选关");
        走.帧(150);
        ASSERT_TRUE(走.app->screenshot(d.file("rooms.png")));
    }
    const 测试::截图 房(d.file("rooms.png"));
    EXPECT_GT(房.比例({480, 90, 320, 440}, [](测试::颜色 c) { return c.r > 200 && c.g > 190; }), 0.4)
        << "the panel's paper in the middle";
}

// The walk a new player takes: 1-1 from the title, a turn played for real (a unit placed, the bell rung,
// the computer's turn followed in the log), the board in sight at rest and the banner at the end; then a
// run's first battle, in sight at rest too, ending on its banner with the paper scraps.
TEST(LevelWalk, FromTheTitleThroughOneOneAndARunBattleTheBoardStaysInSight) {
    TempDir d;
    {
        关卡走查 走(d);
        ASSERT_NO_FATAL_FAILURE(从标题进一一(走));
        ASSERT_TRUE(走.等到([] { return 牌本体::回合阶段 == 1; }));
        走.帧(200);
        放到格上(走, "普通僵尸", 17);
        EXPECT_EQ(走.app->dump()["战斗"]["场上单位"], nlohmann::json({"普通僵尸", "普通僵尸"}));
        棋盘一览无遗(走, "walk_level_rest");
        走.点击(k铃铛, 10);
        EXPECT_EQ(牌本体::回合阶段, 2) << "the bell hands the turn over";
        ASSERT_TRUE(走.等到([] { return 牌本体::回合阶段 == 1; }, 1200)) << "the computer's turn ends";
        走.帧(120);
        EXPECT_EQ(走.app->dump()["战斗"]["战报"],
                  nlohmann::json({"敌方打出普通僵尸", "—— 第1回合 你的回合 ——", "我方打出普通僵尸",
                                  "—— 对方回合 ——", "敌方打出路障僵尸", "—— 第2回合 你的回合 ——"}));
        棋盘一览无遗(走, "walk_level_after_computer");
        牌本体::敌方本体血量 = 0;
        MessageCenter::Broadcast(消息::本体血量变化, false);
        const auto 战果 = 走.点掉战果();
        EXPECT_EQ(战果["标题"], "胜利！");
        EXPECT_EQ(战果["行"].front(), "通过关卡：1-1");
    }
    关卡走查 走(d, "", {{"--run-seed", "7"}});
    走.帧(60);
    走.点击(k标题试炼, 150);
    ASSERT_EQ(走.场景(), "初始卡组");
    走.点击({-2, 1}, 150); // starter deck 1
    ASSERT_EQ(走.场景(), "后续卡组");
    走.点击({-6, 1}, 90);
    走.点击({0, 3.5f}, 200);
    const auto 节点 = [&]() -> 地图端点* {
        for (地图端点* 点 : 走.世界().find_all<地图端点>()) {
            if (点->理论位置.x == -3 && 点->理论位置.y == 1 && 点->可到达) {
                return 点;
            }
        }
        return nullptr;
    };
    ASSERT_TRUE(走.等到([&] { return 节点() && !走.世界().find("转场"); }));
    走.点击(节点()->object().transform.position().xy(), 240);
    ASSERT_EQ(走.场景(), "战斗");
    ASSERT_TRUE(走.等到([] { return 牌本体::回合阶段 == 1; }));
    走.帧(200);
    棋盘一览无遗(走, "walk_run_rest");
    牌本体::敌方本体血量 = -3;
    MessageCenter::Broadcast(消息::本体血量变化, false);
    const auto 战果 = 走.点掉战果();
    EXPECT_EQ(战果["标题"], "胜利！");
    EXPECT_EQ(战果["行"],
              nlohmann::json({"获得纸片：3片", "现有纸片：3片",
                              "本体血量：" + std::to_string(背景::我方本体血量) + "（带入之后的战斗）"}));
    走.帧(120);
    EXPECT_EQ(走.场景(), "新增卡牌");
}
