// Level 1-1 from the title as a player clicks it: the level button, forty cards taken from the pool one
// click at a time, the start button, the battle, and a surrender that loses it. Then a deck code from the
// clipboard, saved under a name, found again after a restart on the same data folder. And the codex
// from the title, searched and closed again.
#include "app/game_registry.h"
#include "engine/app.h"
#include "engine/platform.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

nlohmann::json 跑脚本(const TempDir& d, const std::string& 脚本, const std::string& 名) {
    const std::string 文件 = d.file(名 + ".txt");
    EXPECT_TRUE(eng::write_file_atomic(文件, 脚本));
    eng::AppOptions o;
    o.headless = true;
    o.seed = 1;
    o.data_dir = d.path;
    o.script = 文件;
    o.dump = d.file(名 + ".json");
    {
        eng::App app(o);
        register_game(app);
        start_game(app);
        EXPECT_EQ(app.run(), 0);
    }
    return nlohmann::json::parse(eng::read_file(o.dump).value_or("null"));
}

// The level's opening conversation ends when Escape is held half a second.
const std::string k跳过开场 = "keydown Escape\nwait 35\nkeyup Escape\nwait 2\n";

// The first two rows of the pool: ten cards, four clicks each.
std::string 四十次点击() {
    std::string s;
    for (const char* y : {"2", "-2.5"}) {
        for (const char* x : {"-4", "-1.3", "1.4", "4.1", "6.8"}) {
            for (int i = 0; i < 4; ++i) {
                s += std::string("click ") + x + " " + y + "\nwait 3\n";
            }
        }
    }
    return s;
}

} // namespace

TEST(DeckWalk, TitleToLevelOneWithAFortyCardDeckIntoTheBattleAndOut) {
    TempDir d;
    const std::string 脚本 = "wait 30\nclick 0 0.3\nwait 150\n" + k跳过开场 + 四十次点击() +
                             "wait 10\ndump " + d.file("built.json") + "\nshot " + d.file("builder.png") +
                             "\nclick -6.9 -4.4\nwait 240\ndump " + d.file("battle.json") +
                             "\nwait 300\nclick -7.6 -1.8\nwait 30\nclick -7.6 -1.8\nwait 400\nquit\n";
    const auto end = 跑脚本(d, 脚本, "walk");
    const auto built = nlohmann::json::parse(eng::read_file(d.file("built.json")).value_or("null"));
    ASSERT_EQ(built["scene"], "自选卡");
    EXPECT_EQ(built["自选卡"]["构筑"].size(), 40u);
    EXPECT_EQ(built["自选卡"]["文本"][0], "我的卡组[40/40]");
    const auto battle = nlohmann::json::parse(eng::read_file(d.file("battle.json")).value_or("null"));
    ASSERT_EQ(battle["scene"], "战斗");
    EXPECT_EQ(battle["战斗"]["玩家卡组"].size() + battle["战斗"]["手牌"].size(), 40u)
        << "the battle draws from the deck just built";
    EXPECT_EQ(end["scene"], "开始界面") << "the surrendered level ends at the title";
    EXPECT_EQ(end["背景"]["进度"], 101) << "a lost level is still to play";
}

TEST(DeckWalk, ADeckCodeFromTheClipboardIsSavedAndComesBackAfterARestart) {
    TempDir d;
    const std::string 导入 =
        "clipboard \"#卡组代码#&普通僵尸&普通僵尸&坚果\"\nwait 30\nclick 0 0.3\nwait 150\n" + k跳过开场 +
        "click -7.75 -3.65\nwait 5\nclick -7 3.1\nwait 3\nclick -7 3.1\nwait 3\n"
        "click -7.75 -3.65\nwait 5\ntext \"mine\"\nwait 2\nkey Return\nwait 5\nquit\n";
    const auto first = 跑脚本(d, 导入, "import");
    ASSERT_EQ(first["scene"], "自选卡");
    EXPECT_EQ(first["剪贴板"], "#卡组代码#&普通僵尸&普通僵尸&坚果");
    EXPECT_EQ(first["自选卡"]["已保存"],
              nlohmann::json::parse(R"([{"名": "mine", "牌": ["普通僵尸", "普通僵尸", "坚果"]}])"));

    const auto again = 跑脚本(d,
                              "wait 30\nclick 0 0.3\nwait 150\n" + k跳过开场 +
                                  "click -7 3.1\nwait 3\nclick -7 3.1\nwait 3\nquit\n",
                              "restart");
    ASSERT_EQ(again["scene"], "自选卡");
    EXPECT_EQ(again["自选卡"]["视图模式"], 2);
    EXPECT_EQ(again["自选卡"]["文本"], nlohmann::json::parse(R"(["保存的卡组[1]", "mine[3]"])"));
}

TEST(DeckWalk, TheTitlesCodexButtonOpensTheCollectionAndItsSearch) {
    TempDir d;
    ASSERT_TRUE(eng::write_file_atomic(d.file("prefs.json"), R"({"图鉴": "坚果&不是卡&普通僵尸"})"));
    const std::string 脚本 = "wait 30\nclick 0 -1.9\nwait 150\ndump " + d.file("codex.json") +
                             "\nkey F\nwait 3\ntext \"坚果\"\nwait 5\ndump " + d.file("search.json") +
                             "\nkey Backspace\nwait 2\nkey Backspace\nwait 5\nquit\n";
    const auto end = 跑脚本(d, 脚本, "codex");
    const auto codex = nlohmann::json::parse(eng::read_file(d.file("codex.json")).value_or("null"));
    ASSERT_EQ(codex["scene"], "图鉴");
    EXPECT_EQ(codex["图鉴"]["收集"], nlohmann::json({"坚果", "普通僵尸"}));
    EXPECT_EQ(codex["图鉴"]["列"], nlohmann::json({"普通僵尸", "坚果"}));
    const auto search = nlohmann::json::parse(eng::read_file(d.file("search.json")).value_or("null"));
    EXPECT_TRUE(search["图鉴"]["搜索中"]);
    EXPECT_EQ(search["图鉴"]["列"].at(0), "坚果");
    EXPECT_FALSE(end["图鉴"]["搜索中"]) << "erasing the text closes the box";
    EXPECT_EQ(end["图鉴"]["列"], codex["图鉴"]["列"]);
}
