// Level mode from the title as a player goes through it, frame by frame on the real game: 1-1 with its
// opening conversation clicked through, a deck built, the battle won and its result banner read and clicked
// away, and 1-2 waiting in the deck builder with its own conversation, also after a restart; level 1-10
// solved with its story cards; and the screenshots of a conversation over the deck builder and of the room
// choice panel.
#include "app/game_registry.h"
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
#include "tests/support/battle_statics.h"
#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct 关卡走查 {
    std::unique_ptr<eng::App> app;

    explicit 关卡走查(const TempDir& d, const std::string& 场景 = "") {
        测试::重置战斗静态();
        eng::AppOptions o;
        o.headless = true;
        o.seed = 1;
        o.data_dir = d.path;
        o.scene = 场景;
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

} // namespace

TEST(LevelWalk, OneOneTalkedThroughBuiltWonAndOneTwoWaitsWithItsTalkAlsoAfterARestart) {
    TempDir d;
    {
        关卡走查 走(d);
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
