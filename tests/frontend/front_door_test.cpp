// The title screen and the settings screen driven through real pointer input on a headless game.
#include "app/game_registry.h"
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "core/pref_keys.h"
#include "engine/app.h"
#include "engine/platform.h"
#include "engine/prefs.h"
#include "engine/text_label.h"
#include "frontend/changelog_panel.h"
#include "frontend/leave_button.h"
#include "frontend/scene_basics.h"
#include "frontend/settings.h"
#include "frontend/title_screen.h"
#include "frontend/toast.h"
#include "run/starter_deck_icon.h"
#include "run/starter_decks.h"

#include "tests/support/subscription.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Shared by the tests in this file, so a test empties it before it subscribes; otherwise toasts
// recorded by an earlier test would be compared too.
std::vector<std::string> 收到的提示;
void 记下提示(const 消息数据& d) {
    收到的提示.push_back(转文字(d));
}

// A headless game on its own data folder, started like the real program.
struct 游戏 {
    std::unique_ptr<eng::App> app;
    // The option flags are statics that outlive a game, so they are cleared before start_game;
    // whatever is set afterwards was read from the data folder. The first frames run here, two
    // unless a test wants to look at the very first one.
    explicit 游戏(const std::string& 数据目录, int 起始帧数 = 2) {
        背景::更大词条图标 = 背景::异画 = 背景::费用25倍 = 背景::二次确认 = false;
        背景::大号文字 = 背景::减少晃动 = 背景::色觉辅助 = false;
        eng::AppOptions o;
        o.headless = true;
        o.data_dir = 数据目录;
        app = std::make_unique<eng::App>(o);
        register_game(*app);
        start_game(*app);
        帧(起始帧数);
    }
    eng::World& 世界() { return app->world(); }
    void 帧(int n) {
        for (int i = 0; i < n; ++i) {
            app->frame();
        }
    }
    // Takes world coordinates and turns them into screen ones through the camera, as real pointer
    // input would arrive. Like the press and the release it only queues an event; a frame has to
    // run before the game reacts.
    void 移到(eng::Vec2 p) { 世界().input().push(eng::InputEvent::move(世界().camera().world_to_screen(p))); }
    void 按下() { 世界().input().push(eng::InputEvent::press(0)); }
    void 松开() { 世界().input().push(eng::InputEvent::release(0)); }
    // Press and release get a frame each, so the game sees the button held for one frame before it
    // comes up.
    void 点击(eng::Vec2 p) {
        移到(p);
        按下();
        帧(1);
        松开();
        帧(1);
    }
    // Runs frames until the scene is open (or gives up).
    bool 等到场景(const std::string& 名, int 最多 = 600) {
        // The limit keeps a scene that never opens from hanging the test: 600 frames are ten
        // seconds at 60 frames a second. The result is compared afresh after the loop, so an
        // arrival on the last frame still counts.
        for (int i = 0; i < 最多 && 世界().active_scene() != 名; ++i) {
            帧(1);
        }
        return 世界().active_scene() == 名;
    }
    // Scrolls the list up by one wheel notch (the actions sit above the settings) and says where the option
    // at 位置 then is.
    eng::Vec2 翻到选项(int 位置) {
        世界().input().push(eng::InputEvent::scroll(1));
        帧(5);
        // Position 3 lies at height 0 while the list is unscrolled, and each further position is
        // one row higher. The offset is read after the five frames, because the scroll event
        // changes it only once frames run; a later scroll makes the returned point stale.
        return {0, (位置 - 3) * 设置选项::行间距 + 设置选项::设置偏移};
    }
    // Searches by the option's position, not by its order in the world, and gives null when no
    // option has it.
    设置选项* 选项(int 位置) {
        for (auto* o : 世界().find_all<设置选项>()) {
            if (o->位置 == 位置) {
                return o;
            }
        }
        return nullptr;
    }
};
} // namespace

TEST(Title, LevelButtonLabelFollowsProgress) {
    struct Case {
        int 进度;
        const char* 标签;
    };
    // The progress number holds the chapter in its hundreds and the level in the rest: 112 is
    // chapter 1, level 12, and 201 starts chapter 2. The values from 109 to 112 cover the step to
    // two-digit levels.
    for (Case c : {Case{101, "1-1"}, Case{109, "1-9"}, Case{110, "1-10"}, Case{111, "1-11"},
                   Case{112, "1-12"}, Case{201, "2-1"}}) {
        EXPECT_EQ(标题按钮::标签(0, c.进度), c.标签) << c.进度;
    }
    EXPECT_EQ(标题按钮::标签(-4, 101), "设置");
    EXPECT_EQ(标题按钮::标签(-5, 101), "记录");
    EXPECT_FLOAT_EQ(标题按钮::纵坐标(-4), -4.1f);
}

TEST(Title, TheFirstFrameShowsEveryButtonInPlace) {
    // Declared before the game, so it is destroyed after it: the folder outlives everything that
    // may still use it.
    TempDir d;
    游戏 g(d.path, 1);
    ASSERT_EQ(g.世界().active_scene(), "开始界面");
    const auto 按钮们 = g.世界().find_all<标题按钮>();
    ASSERT_EQ(按钮们.size(), 6u);
    for (const 标题按钮* b : 按钮们) {
        const auto& t = b->object().transform;
        // Button -5 stands off to the side at x = 6.2, the others in the middle column. Position
        // and scale are compared exactly after a single frame, so a button that first slid or grew
        // into place would fail.
        const eng::Vec3 位置{b->按钮类型 == -5 ? 6.2f : 0, 标题按钮::纵坐标(b->按钮类型), 0};
        EXPECT_EQ(t.local_position, 位置) << b->按钮类型;
        EXPECT_EQ(t.local_scale, (eng::Vec3{5, 5, 1})) << b->按钮类型;
        ASSERT_NE(b->文字, nullptr);
        EXPECT_EQ(b->文字->text, 标题按钮::标签(b->按钮类型, 背景::进度)) << b->按钮类型;
    }
}

TEST(Title, PressReleasedElsewhereStillLeavesForTheButtonsScene) {
    TempDir d;
    游戏 g(d.path);
    ASSERT_EQ(g.世界().active_scene(), "开始界面");
    g.帧(30);
    g.移到({0, 标题按钮::纵坐标(-4)});
    g.按下();
    g.帧(1);
    // The move and the release are queued without a frame between them, so the release already
    // finds the pointer away from the button. Leaving must therefore follow from the press alone.
    g.移到({6, 3}); // nowhere near any button
    g.松开();
    EXPECT_TRUE(g.等到场景("设置"));
}

TEST(Settings, SwitchesSurviveARestartAndADragTogglesNothing) {
    TempDir d;
    {
        游戏 g(d.path);
        g.帧(30);
        g.点击({0, 标题按钮::纵坐标(-4)});
        ASSERT_TRUE(g.等到场景("设置"));
        g.帧(5);
        auto* 卡牌异画 = g.选项(1);
        ASSERT_NE(卡牌异画, nullptr);
        const eng::Vec2 在 = {0, (1 - 3) * 设置选项::行间距};

        // A press, a drag of more than 0.15 units and a release over the same option: a scroll only.
        g.移到(在);
        g.按下();
        g.帧(1);
        // The drag is sideways by 0.5, well over the limit, while the height stays the same, so
        // the pointer can end over the same row and only the distance tells it from a click.
        g.移到({在.x + 0.5f, 在.y});
        g.帧(1);
        g.松开();
        g.帧(2);
        EXPECT_FALSE(背景::异画);

        // The height is worked out again with the current offset, since the drag may have scrolled
        // the list.
        g.点击({0, (1 - 3) * 设置选项::行间距 + 设置选项::设置偏移});
        EXPECT_TRUE(背景::异画);
    }
    // Still true from the first game in this process; cleared so that a true value below can only
    // have come from disk.
    背景::异画 = false;
    游戏 again(d.path);
    EXPECT_TRUE(背景::异画) << "the flag comes back from the preference store";
}

// Each added option in its place: what it shows, the value the game runs with and what the store keeps.
TEST(Settings, TextMotionAndSpeedOptionsShowStoreAndComeBack) {
    TempDir d;
    const auto 标签 = [](游戏& g, int 位置) { return g.选项(位置)->文字->text; };
    {
        游戏 g(d.path);
        g.世界().load_scene("设置");
        g.帧(3);
        EXPECT_EQ(标签(g, 4), "大号文字：关");
        EXPECT_EQ(标签(g, 5), "减少晃动：关");
        EXPECT_EQ(标签(g, 7), "色觉辅助：关");
        const eng::Vec2 速度处 = {0, (6 - 3) * 设置选项::行间距};
        // The speed starts at 1 and wraps after 3. The fourth click leaves it at 2, a value other
        // than the starting one, so the check after the restart proves that it was stored.
        for (int 期望 : {2, 3, 1, 2}) {
            g.点击(速度处);
            g.帧(2);
            EXPECT_EQ(g.app->speed(), 期望);
            EXPECT_EQ(标签(g, 6), "动画速度：" + std::to_string(期望) + "×");
            // A second store opened on the same folder reads what is on disk while the game still
            // runs, so saving only on exit would fail here.
            EXPECT_EQ(eng::Preferences(d.path).get_int(偏好键::动画速度), 期望) << "saved at once";
        }
        // The text size has three steps, 0, 1 and 2. This click takes it to 1, and the one after
        // the other two switches takes it to 2.
        g.点击({0, (4 - 3) * 设置选项::行间距});
        g.帧(2);
        g.点击({0, (5 - 3) * 设置选项::行间距});
        g.帧(2);
        g.点击({0, (7 - 3) * 设置选项::行间距});
        g.帧(2);
        EXPECT_EQ(标签(g, 4), "大号文字：开");
        EXPECT_EQ(背景::大号文字, 1);
        g.点击({0, (4 - 3) * 设置选项::行间距});
        g.帧(2);
        EXPECT_EQ(标签(g, 4), "大号文字：特大") << "the second step";
        EXPECT_EQ(背景::大号文字, 2);
        EXPECT_EQ(eng::Preferences(d.path).get_int(偏好键::大号文字), 2);
        EXPECT_EQ(标签(g, 7), "色觉辅助：开");
        EXPECT_TRUE(背景::大号文字 && 背景::减少晃动 && 背景::色觉辅助);
        EXPECT_EQ(eng::Preferences(d.path).get_int(偏好键::色觉辅助), 1);
    }
    背景::色觉辅助 = false;
    背景::大号文字 = 0;
    游戏 again(d.path);
    EXPECT_EQ(背景::大号文字, 2);
    EXPECT_TRUE(背景::减少晃动 && 背景::色觉辅助);
    EXPECT_EQ(again.app->speed(), 2) << "the speed comes back from the store";
}

TEST(Settings, DeletingTheSaveTakesASecondPressWithinThreeSeconds) {
    TempDir d;
    const std::string 纸鹤 = "名字：纸鹤\n费用：1\n攻击力：1\n血量：1\n技能：无";
    {
        // The store is filled and closed before the game starts, so the game loads the run and the
        // card as if an earlier session had left them.
        eng::Preferences 偏好(d.path);
        偏好.set_string(偏好键::存档, "某个存档");
        偏好.set_string(偏好键::DIY卡牌, 纸鹤);
        ASSERT_TRUE(偏好.save());
    }
    // What the store on disk holds: the run, the player-made cards.
    const auto 盘上 = [&] {
        // Opened anew on each call, so it shows the current state of the disk and not a copy read
        // earlier.
        const eng::Preferences 偏好(d.path);
        return std::pair{偏好.get_string(偏好键::存档), 偏好.get_string(偏好键::DIY卡牌)};
    };
    const auto 原样 = std::pair{std::string("某个存档"), 纸鹤};
    收到的提示.clear();
    const 测试::订阅 提示订阅(消息::提示文字, 消息处理(记下提示));
    {
        游戏 g(d.path);
        g.世界().load_scene("设置");
        g.帧(3);
        const eng::Vec2 删除存档 = g.翻到选项(8);

        g.点击(删除存档);
        EXPECT_EQ(收到的提示, std::vector<std::string>{"再次点击以确认删除存档！"});
        EXPECT_EQ(盘上(), 原样);
        // Waits five frames past the confirmation time, counted at 60 frames a second, so the next
        // press counts as a first one again.
        g.帧(int(设置选项::删除确认秒数 * 60) + 5);
        g.点击(删除存档);
        EXPECT_EQ(收到的提示.size(), 2u);
        EXPECT_EQ(收到的提示.back(), "再次点击以确认删除存档！") << "after three seconds it asks again";
        EXPECT_EQ(盘上(), 原样);
        EXPECT_EQ(背景::DIY卡牌, std::vector<std::string>{"纸鹤"});

        // 150 frames are 2.5 seconds, still inside the three, so this press confirms the previous
        // one. The card must then be gone from memory as well as from the store.
        g.帧(150);
        g.点击(删除存档);
        EXPECT_EQ(收到的提示.back(), "已删除！");
        EXPECT_EQ(盘上(), (std::pair{std::string(), std::string()}));
        EXPECT_TRUE(背景::DIY卡牌.empty());
    }
    MessageCenter::Unsubscribe(消息::提示文字, 消息处理(记下提示));
}

TEST(Settings, TheListScrollsBetweenItsClampsWithTwelveOptions) {
    TempDir d;
    游戏 g(d.path);
    g.世界().load_scene("设置");
    g.帧(3);
    // The limit below depends on this count: the top option lies eight rows above the middle, at
    // 1.35 × 8 = 10.8, and 10.8 - 6.75 = 4.05 is 0.95 under the view's edge at 5. Adding an option
    // moves the limit.
    ASSERT_EQ(g.世界().find_all<设置选项>().size(), 12u);
    // The lowest offset leaves the top option 0.95 below the top of the view: 5 - 0.95 - 1.35 * 8.
    const float 下限 = -6.75f;
    // A positive wheel lowers the offset towards the limit, a negative one raises it back to 0.
    // The order matters, as the check after the loop expects the list to end at the top.
    for (float wheel : {5.f, -5.f}) {
        g.世界().input().push(eng::InputEvent::scroll(wheel));
        g.帧(2);
        EXPECT_GE(设置选项::设置偏移, 下限 - 1e-4f);
        EXPECT_LE(设置选项::设置偏移, 0.f);
    }
    EXPECT_NEAR(设置选项::设置偏移, 0, 1e-4) << "scrolling up stops at the top";
    g.世界().input().push(eng::InputEvent::scroll(5));
    g.帧(2);
    EXPECT_NEAR(设置选项::设置偏移, 下限, 1e-4) << "and scrolling down at the last option";
}

TEST(Settings, TheChangelogOpensOnceGrowsUnderThePointerAndFoldsAwayOnAPress) {
    TempDir d;
    游戏 g(d.path);
    g.世界().load_scene("设置");
    g.帧(3);
    const eng::Vec2 日志选项 = g.翻到选项(10);
    g.点击(日志选项);
    g.帧(3);
    g.点击(日志选项);
    g.帧(3);
    const auto 面板 = g.世界().find_all<更新日志与待办事项>();
    ASSERT_EQ(面板.size(), 1u) << "the second press opens no second panel";
    // Reads the live transform at each call through the pointer found above, so it may be used
    // only while the panel exists; the last check asks the world again instead.
    const auto 比例 = [&] { return 面板.front()->object().transform.local_scale; };

    g.移到({-3, -1});
    // Two seconds let the scale settle: 15 under the pointer, 14 away from it.
    g.帧(120);
    EXPECT_NEAR(比例().x, 15, 0.01) << "a little larger under the pointer";
    g.移到({8.5f, -4.8f});
    g.帧(120);
    EXPECT_NEAR(比例().y, 14, 0.01);

    g.点击({-3, -1});
    // Ten frames catch the fold halfway, when the panel is wider than its hover size and flatter
    // than its resting one.
    g.帧(10);
    ASSERT_EQ(g.世界().find_all<更新日志与待办事项>().size(), 1u) << "folding, not gone at once";
    EXPECT_GT(比例().x, 15) << "stretched sideways";
    EXPECT_LT(比例().y, 14) << "and flattened";
    g.帧(120);
    EXPECT_TRUE(g.世界().find_all<更新日志与待办事项>().empty());
}

TEST(FullScreen, F11TwiceReturnsToTheWindow) {
    TempDir d;
    游戏 g(d.path);
    EXPECT_FALSE(g.app->fullscreen());
    for (bool expected : {true, false}) {
        g.世界().input().push(eng::InputEvent::key_press(eng::Key::F11));
        g.帧(1);
        // The key is let go before the next round, so the second F11 arrives as a new press and
        // not as a key still held.
        g.世界().input().push(eng::InputEvent::key_release(eng::Key::F11));
        g.帧(1);
        EXPECT_EQ(g.app->fullscreen(), expected);
    }
}

TEST(LeaveButton, SettingsGoBackToTheTitleThroughTheCurtain) {
    EXPECT_TRUE(离开按钮::回到标题("设置"));
    EXPECT_TRUE(离开按钮::回到标题("图鉴"));
    EXPECT_FALSE(离开按钮::回到标题("商店")) << "a room of the run goes back to the map";
    EXPECT_FALSE(离开按钮::回到标题("新增卡牌"));

    TempDir d;
    游戏 g(d.path);
    g.世界().load_scene("设置");
    g.帧(3);
    auto* 按钮 = g.世界().find("离开按钮");
    ASSERT_NE(按钮, nullptr);
    // The position is copied before the click, because the button goes away with its scene.
    const eng::Vec3 在 = 按钮->transform.position();
    g.点击({在.x + 0.2f, 在.y - 0.2f});
    EXPECT_NE(g.世界().find("转场"), nullptr) << "the curtain is up";
    EXPECT_TRUE(g.等到场景("开始界面"));
}

TEST(Title, TrialOpensTheStarterDecks) {
    TempDir d;
    游戏 g(d.path);
    // Emptied after the game has started, so only toasts sent from the click onwards are compared.
    收到的提示.clear();
    {
        const 测试::订阅 提示订阅(消息::提示文字, 消息处理(记下提示));
        g.帧(30);
        g.点击({0, 标题按钮::纵坐标(-1)});
        ASSERT_TRUE(g.等到场景("初始卡组"));
        g.帧(2);
    }
    EXPECT_EQ(g.世界().find_all<初始卡组图标>().size(), size_t(初始卡组::槽数));
    EXPECT_EQ(收到的提示, (std::vector<std::string>{初始卡组::开场提示}));
}

TEST(Title, AScreenNotBuiltYetLeadsBackToTheTitleWithAToast) {
    TempDir d;
    游戏 g(d.path);
    const std::string 没有的页 = "还没有的一页";
    ASSERT_FALSE(g.世界().has_scene(没有的页));
    收到的提示.clear();
    {
        const 测试::订阅 提示订阅(消息::提示文字, 消息处理(记下提示));
        g.帧(30);
        // Leaves the title first, so the title found at the end must have been loaded anew and is
        // not the one the game started with.
        g.世界().load_scene("设置");
        g.帧(3);
        前往场景(g.世界(), 没有的页);
        g.帧(200);
    }
    EXPECT_EQ(g.世界().active_scene(), "开始界面");
    EXPECT_EQ(g.世界().find_all<标题按钮>().size(), 6u) << "a fresh title with its buttons";
    EXPECT_EQ(收到的提示, (std::vector<std::string>{未完成场景提示}));
    EXPECT_EQ(g.世界().find_all<显示文字>().size(), 1u) << "shown by the new title's toast display";
}
