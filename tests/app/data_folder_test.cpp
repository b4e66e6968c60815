// The game started on a data folder whose prefs.json cannot be read: the player is told on the title, and
// nothing the game does in that run replaces the file.
#include "app/game_registry.h"
#include "core/background.h"
#include "engine/app.h"
#include "engine/platform.h"
#include "engine/text_label.h"
#include "frontend/toast.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(DataFolder, AnUnreadableSettingsFileIsToldOnTheTitleAndKept) {
    TempDir d;
    // A folder where the file should be fails the read as it does for anyone, root included.
    fs::create_directories(d.file("prefs.json/inside"));
    eng::AppOptions o;
    o.headless = true;
    o.data_dir = d.path;
    eng::App app(o);
    register_game(app);
    start_game(app);
    std::vector<std::string> 各帧文字;
    for (int i = 0; i < 60; ++i) {
        app.frame();
        for (auto* 显示 : app.world().find_all<显示文字>()) {
            各帧文字.push_back(显示->文字->text);
        }
    }
    EXPECT_EQ(app.world().active_scene(), "开始界面");
    EXPECT_NE(std::find(各帧文字.begin(), 各帧文字.end(), 背景::设置无法读取提示), 各帧文字.end())
        << "the title's toast display shows it";

    背景::写入存档(); // what a won battle or a settings switch does
    EXPECT_FALSE(app.prefs().save());
    EXPECT_TRUE(fs::is_directory(d.file("prefs.json/inside")));
    EXPECT_NE(eng::read_file(d.file("log.txt"))->find("设置文件无法读取"), std::string::npos);
}
