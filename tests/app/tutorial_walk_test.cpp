// A newcomer's first walk, scripted as a player would click it: title → settings → 新手教程 → the tutorial
// battle played to victory → back at the title with level 1-1 still to play. The seed fixes where the
// tutorial's enemy stands.
#include "app/game_registry.h"
#include "engine/app.h"
#include "engine/platform.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {
// Drags the pointer from one world point to another with the button held, like a hand would.
std::string 拖(const char* 从, const char* 到) {
    return std::string("move ") + 从 + "\ndown\nwait 40\nmove " + 到 + "\nwait 10\nup\nwait 120\n";
}

std::string 教程脚本(const TempDir& d) {
    const std::string 出牌 =
        "move 0 -4.2\ndown\nwait 10\nmove 0 -2\nwait 10\nmove 0 -3.75\nwait 10\nup\nwait 120\n";
    const std::string 铃铛 = "click -8.1 0.3\n";
    return "wait 30\nshot " + d.file("title.png") + "\nclick 0 -4.1\nwait 90\nwheel 5\nwait 30\nshot " +
           d.file("settings.png") + "\nclick 0 4.05\nwait 900\n" + 出牌 + 拖("0 -3.75", "0 -1.25") +
           "wait 1500\n" + 铃铛 + "wait 600\n" + 出牌 + 拖("0 -3.75", "0 -1.25") + 拖("0 -1.25", "0 1.25") +
           "wait 180\nshot " + d.file("battle.png") + "\n" + 铃铛 + "wait 700\n" + 拖("0 -1.25", "0 1.25") +
           "wait 300\nquit\n";
}
} // namespace

TEST(TutorialWalk, SettingsToTheTutorialAndOnToVictoryAndBackToTheTitle) {
    TempDir d;
    ASSERT_TRUE(eng::write_file_atomic(d.file("walk.txt"), 教程脚本(d)));
    eng::AppOptions o;
    o.headless = true;
    o.seed = 1;
    o.data_dir = d.path;
    o.script = d.file("walk.txt");
    o.dump = d.file("end.json");
    {
        eng::App app(o);
        register_game(app);
        start_game(app);
        ASSERT_EQ(app.run(), 0);
    }
    const auto end = nlohmann::json::parse(*eng::read_file(o.dump));
    const auto& 战斗 = end["战斗"];
    EXPECT_EQ(战斗["回合阶段"], 0) << "the battle is over";
    EXPECT_LE(战斗["敌方本体血量"].get<int>(), 0) << "and the tutor's hero fell";
    EXPECT_GT(战斗["我方本体血量"].get<int>(), 0);
    EXPECT_EQ(end["scene"], "开始界面") << "the tutorial leads back to the title, not on to the deck builder";
    EXPECT_EQ(end["背景"]["进度"], 101) << "the tutorial is no level: 1-1 is still to play";
    const auto 偏好 = nlohmann::json::parse(eng::read_file(d.file("prefs.json")).value_or("{}"));
    EXPECT_FALSE(偏好.contains("进度")) << 偏好.dump();
    for (const char* shot : {"title.png", "settings.png", "battle.png"}) {
        EXPECT_TRUE(eng::file_exists(d.file(shot))) << shot;
    }
}
