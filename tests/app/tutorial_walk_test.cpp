// A newcomer's first walk, scripted as a player would click it: title → settings → 新手教程 → the tutorial
// battle played to victory, its result banner read (with the computer's turn in the battle log) and clicked
// away → back at the title with level 1-1 still to play. The seed fixes where the tutorial's enemy stands.
#include "app/game_registry.h"
#include "engine/app.h"
#include "engine/platform.h"
#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {
// Drags the pointer from one world point to another with the button held, like a hand would.
std::string 拖(const char* 从, const char* 到) {
    // The waits spread press, movement and release over time, and the pause after the release lets
    // the drop play out before the next command.
    return std::string("move ") + 从 + "\ndown\nwait 40\nmove " + 到 + "\nwait 10\nup\nwait 120\n";
}

// Builds the input script for three player turns, split by two bell clicks. Clicks land on fixed
// world points, so the script relies on layout and on each wait outlasting the animation before
// it.
std::string 教程脚本(const TempDir& d) {
    // Lifts a card from the hand at y -4.6 up to -2, then drops it at -3.75, the point from which
    // the next drag picks the unit up.
    const std::string 出牌 =
        "move 0 -4.6\nwait 40\ndown\nwait 10\nmove 0 -2\nwait 10\nmove 0 -3.75\nwait 10\nup\nwait 120\n";
    const std::string 铃铛 = "click -8.1 0.3\n";
    // Each drag goes 2.5 units up, from -3.75 to -1.25 to 1.25. The banner is dumped before the
    // click at 0 0 because that click dismisses it.
    return "wait 30\nshot " + d.file("title.png") + "\nclick 0 -4.1\nwait 90\nwheel 5\nwait 30\nshot " +
           d.file("settings.png") + "\nclick 0 4.05\nwait 900\n" + 出牌 + 拖("0 -3.75", "0 -1.25") +
           "wait 1500\n" + 铃铛 + "wait 600\n" + 出牌 + 拖("0 -3.75", "0 -1.25") + 拖("0 -1.25", "0 1.25") +
           "wait 180\nshot " + d.file("battle.png") + "\n" + 铃铛 + "wait 700\n" + 拖("0 -1.25", "0 1.25") +
           "until /战果/标题 胜利！ 300\nwait 30\ndump " + d.file("banner.json") +
           "\nclick 0 0\nwait 200\nquit\n";
}
} // namespace

TEST(TutorialWalk, SettingsToTheTutorialAndOnToVictoryAndBackToTheTitle) {
    TempDir d;
    ASSERT_TRUE(eng::write_file_atomic(d.file("walk.txt"), 教程脚本(d)));
    eng::AppOptions o;
    o.headless = true;
    o.seed = 1;
    // Keeps saved preferences inside the temporary folder, where prefs.json is read back below.
    o.data_dir = d.path;
    o.script = d.file("walk.txt");
    o.dump = d.file("end.json");
    {
        // The inner scope destroys the app before its output files are examined.
        eng::App app(o);
        register_game(app);
        start_game(app);
        ASSERT_EQ(app.run(), 0);
    }
    const auto 横幅时 = nlohmann::json::parse(*eng::read_file(d.file("banner.json")));
    EXPECT_EQ(横幅时["战果"]["标题"], "胜利！");
    EXPECT_EQ(横幅时["战果"]["行"], nlohmann::json({"新手教程完成"}));
    EXPECT_EQ(横幅时["scene"], "战斗") << "the banner holds the board until the click";
    const auto& 战报 = 横幅时["战斗"]["战报"];
    EXPECT_NE(std::ranges::find(战报, "—— 对方回合 ——"), 战报.end()) << 战报.dump();
    // The killing blow takes 2 from 1 health and the result is not clamped at zero, so the later
    // check accepts anything at or below 0.
    EXPECT_NE(std::ranges::find(战报, "敌方本体血量：1 → -1"), 战报.end()) << 战报.dump();
    const auto end = nlohmann::json::parse(*eng::read_file(o.dump));
    const auto& 战斗 = end["战斗"];
    EXPECT_EQ(战斗["回合阶段"], 0) << "the battle is over";
    EXPECT_LE(战斗["敌方本体血量"].get<int>(), 0) << "and the tutor's hero fell";
    EXPECT_GT(战斗["我方本体血量"].get<int>(), 0);
    EXPECT_EQ(end["scene"], "开始界面") << "the tutorial leads back to the title, not on to the deck builder";
    EXPECT_EQ(end["背景"]["进度"], 101) << "the tutorial is no level: 1-1 is still to play";
    // A missing preferences file counts as an empty object, which also means no progress was
    // stored.
    const auto 偏好 = nlohmann::json::parse(eng::read_file(d.file("prefs.json")).value_or("{}"));
    EXPECT_FALSE(偏好.contains("进度")) << 偏好.dump();

    const 测试::截图 标题(d.file("title.png")), 设置(d.file("settings.png")), 对战(d.file("battle.png"));
    for (const 测试::截图* 图 : {&标题, &设置, &对战}) {
        ASSERT_EQ(图->宽() * 图->高(), 1280 * 720);
    }
    // Measures colourfulness as the gap between the strongest and weakest channel: 200, 100, 90
    // gives 110 and passes, while any grey gives 0.
    const auto 鲜艳 = [](测试::颜色 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 80; };
    const auto 墨 = [](测试::颜色 c) { return c.亮度() < 100; };
    const auto 木纹 = [](测试::颜色 c) { return c.r > c.g && c.g > c.b && c.r - c.b > 40 && c.亮度() < 200; };
    // Regions are left, top, width and height in pixels; this one spans 300 to 980, centred on the
    // 1280-wide screen.
    const 测试::像素区 名字带{300, 40, 680, 200};
    EXPECT_GT(标题.比例(名字带, 鲜艳), 0.05) << "the title's coloured name";
    EXPECT_GT(标题.比例({555, 310, 170, 370}, 墨), 0.02) << "the labels of the title's buttons";
    EXPECT_LT(设置.比例(名字带, 鲜艳), 0.01) << "the settings list replaced the title";
    EXPECT_GT(设置.比例({430, 30, 420, 660}, 墨), 0.02) << "the settings list's entries";
    EXPECT_GT(对战.比例({150, 20, 120, 150}, 木纹), 0.8) << "the battle's wooden table";
    EXPECT_LT(标题.比例({150, 20, 120, 150}, 木纹), 0.1) << "where the title has plain paper";
}
