/*
 * Turns script text into commands with parse_script and plays them through a ScriptPlayer, with
 * lambdas in place of the screen, the program's state and the clock. Parsing gives either commands
 * or one ScriptError holding a line number and a message. A player is stepped by hand:
 * before_first_frame once, then after_frame at the end of each frame, which queues the next
 * frame's input and calls the hooks. The hooks capture locals by reference, so a test can change
 * the state or the clock between two steps and then read back the shots, failures and quit.
 */
#include "engine/script.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(Script, BadLinesAreReportedWithTheirLineNumber) {
    struct Case {
        const char* source;
        int line;
        const char* fragment;
    };
    for (Case c :
         {Case{"wait 3\nfly 1 2\n", 2, "unknown command 'fly'"},
          Case{"# comment\n\nmove 1\n", 3, "'move' takes 2"}, Case{"click a b\n", 1, "bad coordinates"},
          Case{"key Banana\n", 1, "unknown key 'Banana'"}, Case{"down 2\n", 1, "button must be 0 or 1"},
          Case{"wait -1\n", 1, "frame count"}, Case{"text abc\n", 1, "quoted string"},
          Case{"until /a/b true\n", 1, "'until' takes 3"}, Case{"until a/b true 5\n", 1, "JSON pointer"},
          Case{"until /a true x\n", 1, "frame count"}, Case{"until /a true s\n", 1, "seconds"},
          Case{"until /a true -1s\n", 1, "seconds"}, Case{"until /a true 3xs\n", 1, "seconds"}}) {
        // Declared inside the loop so that an error left by one case cannot pass for the next
        // one's.
        std::optional<ScriptError> err;
        auto cmds = parse_script(c.source, err);
        ASSERT_TRUE(err) << c.source;
        EXPECT_EQ(err->line, c.line) << c.source;
        EXPECT_NE(err->message.find(c.fragment), std::string::npos) << err->message;
        EXPECT_TRUE(cmds.empty());
    }
}

TEST(Script, AHugeLineIsQuotedOnlyInPart) {
    const std::string huge(10 << 20, 'x');
    // 10 << 20 is 10 MiB. The four sources put the long word where a verb, a frame count, a
    // coordinate and a key name are expected, since each of these messages quotes its word.
    for (const std::string& source : {huge, "wait " + huge, "move 1 " + huge, "key " + huge}) {
        std::optional<ScriptError> err;
        parse_script("wait 1\n" + source + "\n", err);
        ASSERT_TRUE(err);
        EXPECT_EQ(err->line, 2);
        // 197 bytes of message plus the three bytes of "…" in UTF-8 make 200.
        EXPECT_EQ(err->message.size(), 200u) << err->message.substr(0, 300);
        EXPECT_TRUE(err->message.ends_with("…")) << err->message;
    }
    // 17 bytes of "unknown command '", one "a", then three-byte characters: the cut at 197 bytes would
    // split one, so it moves back to where that character starts.
    std::string verb = "a", kept = "a";
    for (int i = 0; i < 100; ++i) {
        verb += "中";
        // 17 + 1 + 59 * 3 = 195 bytes; a 60th character would end at 198, past the cut at 197, so
        // 59 are kept.
        kept += i < 59 ? "中" : "";
    }
    std::optional<ScriptError> err;
    parse_script(verb + "\n", err);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->message, "unknown command '" + kept + "…");
}

TEST(Script, PlaysInputOnTheRightFramesAndShotsAfterTheFrame) {
    std::optional<ScriptError> err;
    auto cmds = parse_script(
        "move 1 2\nclick 0 0\nwait 2\nkey Space\ntext \"你好\\n\"\nwait 1\nshot a.png\nquit\nwait 5\n", err);
    ASSERT_FALSE(err);
    std::vector<std::string> shots;
    bool quit = false;
    // The hooks are given by position, so this list must follow the order of the members of Hooks.
    ScriptPlayer p(std::move(cmds), {[](Vec2 w) {
                                         return Vec2{w.x * 10, w.y * 10};
                                     },
                                     [&](const std::string& f) { shots.push_back(f); }, nullptr,
                                     [&] { quit = true; }, nullptr, nullptr});
    Input in;
    std::vector<std::string> frames;
    // Plays the commands up to the first wait for a frame, so the click's press is already there
    // when frame 0 begins.
    p.before_first_frame(in);
    for (int f = 0; f < 8 && !quit; ++f) {
        in.begin_frame();
        std::string s;
        if (in.button_down(0)) {
            s += "down ";
        }
        if (in.button_up(0)) {
            s += "up ";
        }
        if (in.key_down(Key::Space)) {
            s += "space ";
        }
        s += in.text();
        frames.push_back(s + "@" + std::to_string(int(in.pointer_screen().x)));
        p.after_frame(in);
    }
    // The pointer's x is 0 from the first frame on although "move 1 2" maps to 10, because the
    // click that follows brings its own position. The press shows on frame 0 and the release on
    // frame 1. The text shows on the fifth frame, and the shot and the quit come in the
    // after_frame that ends it.
    EXPECT_EQ(frames, (std::vector<std::string>{"down @0", "up @0", "@0", "space @0", "你好\n@0"}));
    EXPECT_EQ(shots, (std::vector<std::string>{"a.png"}));
    EXPECT_TRUE(quit);
    EXPECT_TRUE(p.finished()) << "nothing runs after quit";
}

TEST(Script, UntilWaitsForTheStateAndFailsPastItsFrames) {
    std::optional<ScriptError> err;
    auto cmds = parse_script("until /联机/已连接 true 5\nshot a.png\nuntil /x 1 2\nshot b.png\n", err);
    ASSERT_FALSE(err);
    std::string value = "false";
    std::vector<std::string> shots, failures;
    ScriptPlayer::Hooks hooks;
    hooks.shot = [&](const std::string& f) { shots.push_back(f); };
    // The state is compared as text, and value is read at the time of the call, so the assignment
    // below changes what the waiting player sees.
    hooks.query = [&](const std::string& pointer) { return pointer == "/联机/已连接" ? value : "0"; };
    hooks.fail = [&](const std::string& why) { failures.push_back(why); };
    ScriptPlayer p(std::move(cmds), hooks);
    Input in;
    p.before_first_frame(in);
    for (int f = 0; f < 3; ++f) {
        p.after_frame(in);
    }
    EXPECT_TRUE(shots.empty()) << "still waiting";
    value = "true";
    // One call both sees the condition met and takes the shot that follows; the fourth check is
    // still inside the bound of 5 frames.
    p.after_frame(in);
    EXPECT_EQ(shots, std::vector<std::string>{"a.png"});
    // Five calls are more than the 2 frames the second until allows, so a failure reported again
    // on a later frame would show up as a second entry.
    for (int f = 0; f < 5; ++f) {
        p.after_frame(in);
    }
    EXPECT_EQ(failures, std::vector<std::string>{"line 3: until /x 1 timed out"});
    EXPECT_EQ(shots, std::vector<std::string>{"a.png"}) << "nothing runs after a failed until";
    EXPECT_TRUE(p.finished());
}

// A bound in seconds counts the wall clock, not frames: thousands of frames of a waiting program pass while
// the other is descheduled, and the wait holds until the clock passes the bound.
TEST(Script, UntilInSecondsWaitsForTheClockWhateverTheFrames) {
    std::optional<ScriptError> err;
    auto cmds = parse_script("until /a 1 2.5s\nshot a.png\nuntil /b 1 1s\nshot b.png\n", err);
    ASSERT_FALSE(err);
    uint64_t clock = 1000;
    std::string a = "0";
    std::vector<std::string> shots, failures;
    ScriptPlayer::Hooks hooks;
    hooks.shot = [&](const std::string& f) { shots.push_back(f); };
    hooks.query = [&](const std::string& pointer) { return pointer == "/a" ? a : "0"; };
    hooks.fail = [&](const std::string& why) { failures.push_back(why); };
    hooks.now_ms = [&] { return clock; };
    ScriptPlayer p(std::move(cmds), hooks);
    Input in;
    p.before_first_frame(in);
    // The clock stands at 1000 for all these frames, so a bound that counted frames would have run
    // out long before.
    for (int f = 0; f < 100000; ++f) {
        p.after_frame(in);
    }
    // The clock reads 3499, one millisecond short of 1000 + 2500.
    clock += 2499;
    p.after_frame(in);
    EXPECT_TRUE(failures.empty()) << "100000 frames and 2.499 s are inside 2.5 s";
    a = "1";
    p.after_frame(in);
    EXPECT_EQ(shots, std::vector<std::string>{"a.png"});
    // The clock has not moved since the first until was met, so the second one counts from 3499.
    // It still waits at 4498 and fails at 4499, when exactly 1000 ms have passed.
    p.after_frame(in);
    clock += 999;
    p.after_frame(in);
    EXPECT_TRUE(failures.empty());
    clock += 1;
    p.after_frame(in);
    EXPECT_EQ(failures, std::vector<std::string>{"line 3: until /b 1 timed out"});
    EXPECT_EQ(shots, std::vector<std::string>{"a.png"});
}
