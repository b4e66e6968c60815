// The executable's contract as tools see it: options, headless frames, scripts, screenshots and dumps.
#include "app/game_registry.h"
#include "engine/app.h"
#include "engine/check_scene.h"
#include "engine/platform.h"
#include "engine/text_label.h"

#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

using namespace eng;
namespace fs = std::filesystem;

namespace {
// Runs the application inside the test process, without a window, and checks option parsing,
// pictures, scripts and stepping. The app tests share these base options, which point the data
// folder at a temporary directory and open the check scene. Each then builds an App, registers the
// game and starts it, in that order, before running frames. Results are read from the world, from
// the exit code or from files written to that directory.
AppOptions headless(const TempDir& d) {
    AppOptions o;
    o.headless = true;
    o.data_dir = d.path;
    o.scene = kCheckSceneName;
    return o;
}
} // namespace

TEST(CommandLine, OptionsAndTheirErrors) {
    const char* good[] = {"paperduel",    "--headless", "--frames",   "5",      "--scene",  "战斗",
                          "--seed",       "42",         "--data-dir", "/tmp/x", "--script", "s.txt",
                          "--screenshot", "a.png",      "--dump",     "d.json"};
    std::string error;
    auto o = parse_options(int(std::size(good)), good, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 5);
    EXPECT_EQ(o->scene, "战斗");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->dump, "d.json");

    const char* with_game[] = {"paperduel", "--deck", "普通僵尸*20", "--scene", "战斗"};
    // The last argument declares which extra options belong to the game; their values land in the
    // game map under the option's name. The same arguments without that declaration must fail.
    o = parse_options(int(std::size(with_game)), with_game, error, {"--deck"});
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->game.at("--deck"), "普通僵尸*20");
    EXPECT_FALSE(parse_options(int(std::size(with_game)), with_game, error)) << "undeclared game option";

    struct Bad {
        std::vector<const char*> args;
        const char* fragment;
    };
    for (const Bad& b :
         {Bad{{"p", "--frames"}, "--frames"}, Bad{{"p", "--frames", "x"}, "frame count"},
          Bad{{"p", "--seed", "1.5"}, "--seed"}, Bad{{"p", "--fly"}, "unknown option --fly"}}) {
        // Cleared so that a message left by the previous case cannot satisfy the search below.
        error.clear();
        EXPECT_FALSE(parse_options(int(b.args.size()), b.args.data(), error));
        EXPECT_NE(error.find(b.fragment), std::string::npos) << error;
    }
}

TEST(HeadlessApp, ScreenshotShowsTheChineseText) {
    TempDir d;
    const std::string with = d.file("with.png"), without = d.file("without.png");
    {
        AppOptions o = headless(d);
        o.frames = 5;
        App app(o);
        register_game(app);
        start_game(app);
        ASSERT_EQ(app.run(), 0);
        ASSERT_TRUE(app.screenshot(with));
        // No frame runs between the two pictures, so the emptied labels are the intended
        // difference and the pixels that differ are the text.
        for (auto* label : app.world().find_all<TextLabel>()) {
            label->text.clear();
        }
        ASSERT_TRUE(app.screenshot(without));
    }
    const 测试::截图 a(with), b(without);
    ASSERT_EQ(a.宽(), 1280);
    ASSERT_EQ(a.高(), 720);
    ASSERT_EQ(b.宽() * b.高(), 1280 * 720);
    // The rich-text label sits right of the centre in the upper half of the view.
    const int ink = a.比较(b, {640, 100, 600, 250}).数;
    EXPECT_GT(ink, 2000) << "the text label drew next to nothing";
}

TEST(HeadlessApp, ScriptDrivesFramesAndDumpsState) {
    TempDir d;
    const std::string script = d.file("s.txt"), dump = d.file("mid.json");
    // Only the waits advance the frame count: the first dump comes at frame 3, and two more frames
    // before quitting make 5 in the final dump.
    ASSERT_TRUE(
        write_file_atomic(script, "# a short visit\nwait 3\nmove 0 0\ndump " + dump + "\nwait 2\nquit\n"));
    AppOptions o = headless(d);
    o.script = script;
    o.dump = d.file("end.json");
    App app(o);
    register_game(app);
    start_game(app);
    EXPECT_EQ(app.run(), 0);
    auto mid = nlohmann::json::parse(*read_file(dump));
    EXPECT_EQ(mid["scene"], kCheckSceneName);
    EXPECT_EQ(mid["frame"], 3);
    auto end = nlohmann::json::parse(*read_file(o.dump));
    EXPECT_EQ(end["frame"], 5);
    bool found = false;
    for (auto& obj : end["objects"]) {
        // Comparing with 1.5 exactly is sound because binary floating point represents it without
        // rounding.
        found |= obj["name"] == "富文本" && obj["active"] == true && obj["position"][0] == 1.5;
    }
    EXPECT_TRUE(found);
}

TEST(HeadlessApp, BadScriptLineFailsWithExitCode2) {
    TempDir d;
    const std::string script = d.file("s.txt");
    ASSERT_TRUE(write_file_atomic(script, "wait 1\njump\n"));
    AppOptions o = headless(d);
    o.script = script;
    App app(o);
    register_game(app);
    start_game(app);
    EXPECT_EQ(app.run(), 2);
    EXPECT_NE(read_file(d.file("log.txt"))->find("s.txt:2: unknown command 'jump'"), std::string::npos);
}

// Speed N makes a presented frame N steps of the same 1/60 s: the game moves on N times as far while
// each step stands for a 1/N share of the wall clock, which the online turn timer counts.
TEST(HeadlessApp, SpeedRunsThatManyEqualStepsAFrame) {
    TempDir d;
    for (int 速度 : {1, 2, 3}) {
        SCOPED_TRACE(速度);
        AppOptions o = headless(d);
        o.speed = 速度;
        App app(o);
        register_game(app);
        start_game(app);
        app.frame();
        app.frame();
        // Two presented frames at speed 3 give 6 steps; each still has a delta of 1/60 s, but a
        // wall share of 1/180 s.
        EXPECT_EQ(app.world().time().frame, 2 * 速度);
        EXPECT_DOUBLE_EQ(app.world().time().delta, 1.0 / 60);
        EXPECT_DOUBLE_EQ(app.world().time().wall_delta, 1.0 / 60 / 速度);
    }
}
