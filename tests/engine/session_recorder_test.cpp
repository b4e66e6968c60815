// A session's recording read back by the script player: every event arrives at the frame that first took it
// in, with the same coordinates and text, and the start options come back as command-line words.
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/script.h"
#include "engine/session_recorder.h"
#include "tests/support/hostile_files.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

using namespace eng;

namespace {
// One event together with the number of the frame that was running when the input reported it.
struct 到达 {
    long long 帧;
    InputEvent 事件;
};

// Plays a script into an input the way the application does, and notes each event with its frame.
std::vector<到达> 重放(const std::vector<ScriptCommand>& 命令, long long& 停在) {
    Input in;
    long long 帧 = 0;
    std::vector<到达> 到;
    // The callback reads 帧 by reference at the moment the event is reported, so the counter has to
    // be right before begin_frame runs.
    in.on_event = [&](const InputEvent& e) { 到.push_back({帧, e}); };
    bool 停 = false;
    ScriptPlayer::Hooks h;
    h.world_to_screen = [](Vec2 w) { return w; };
    h.quit = [&] { 停 = true; };
    ScriptPlayer p(命令, h);
    p.before_first_frame(in);
    // The cap of 1000 frames ends the loop for a script that neither quits nor finishes.
    while (!停 && !p.finished() && 帧 < 1000) {
        // Counting first makes the first frame number 1, as in the recordings: what
        // before_first_frame queued is noted at frame 1, and what after_frame queues in frame n is
        // noted at n + 1.
        ++帧;
        in.begin_frame();
        p.after_frame(in);
    }
    // -1 tells a script that ran out, or hit the cap, from one that asked to quit.
    停在 = 停 ? 帧 : -1;
    return 到;
}

std::vector<ScriptCommand> 读脚本(const std::string& path) {
    std::optional<ScriptError> err;
    auto 命令 = parse_script(read_file(path).value_or(""), err);
    // The message is evaluated only when the check fails, so err is not dereferenced while it is
    // empty. A file that cannot be read counts as an empty script here, and the callers notice it
    // by the missing events.
    EXPECT_FALSE(err) << err->text();
    return 命令;
}
} // namespace

TEST(SessionRecorder, ARecordingPlaysEveryEventBackAtItsFrame) {
    TempDir d;
    // Quotes, a backslash and a line break would each end or split a quoted string in a script of
    // one command per line, so they come back only if they are escaped on writing and unescaped on
    // reading.
    const std::string 难字 = "说 \"你好\" \\ 再见\n第二行";
    {
        // The recorder lives in its own block, so it is finished and destroyed before the file is
        // read.
        SessionRecorder r({{"--seed", "9"}, {"--deck", "普通僵尸*2,\"引号\""}, {"--host", ""}});
        ASSERT_TRUE(r.add_file(d.file("r.txt"), size_t(1) << 20));
        // 0.123456724 comes back only from all nine significant digits.
        r.record(InputEvent::move({640, 360}), 1, {0.123456724f, -4.2f});
        r.record(InputEvent::press(0), 1, {});
        r.record(InputEvent::typed(难字), 4, {});
        r.record(InputEvent::key_press(Key::F12), 9, {});
        r.record(InputEvent::release(1), 9, {});
        r.record(InputEvent::dropped("/tmp/图 \"一\".png"), 10, {});
        r.record(InputEvent::composing("zhong"), 10, {});
        // Two frames pass after the last event, so stopping at 12 rather than 10 shows that the
        // idle end of the session is kept as well.
        r.finish(12);
    }
    const auto 命令 = 读脚本(d.file("r.txt"));
    EXPECT_EQ(script_options(命令),
              (std::vector<std::string>{"--seed", "9", "--deck", "普通僵尸*2,\"引号\"", "--host"}))
        << "an option without a value comes back without one";
    long long 停在 = 0;
    const auto 到 = 重放(命令, 停在);
    // Has to be an ASSERT: the loop below indexes 期望, which has six entries, by the size of 到.
    ASSERT_EQ(到.size(), 6u) << "a composition in progress is not acted on, so it is not kept";
    const std::pair<long long, InputEvent::Kind> 期望[] = {
        {1, InputEvent::Kind::PointerMove}, {1, InputEvent::Kind::ButtonDown},
        {4, InputEvent::Kind::Text},        {9, InputEvent::Kind::KeyDown},
        {9, InputEvent::Kind::ButtonUp},    {10, InputEvent::Kind::DroppedFile}};
    for (size_t i = 0; i < 到.size(); ++i) {
        EXPECT_EQ(到[i].帧, 期望[i].first) << i;
        EXPECT_EQ(到[i].事件.kind, 期望[i].second) << i;
    }
    // The position that comes back is the third argument of record, not the {640, 360} inside the
    // event. The replay's world_to_screen returns its argument unchanged, so the comparison can be
    // exact.
    EXPECT_EQ(到[0].事件.pointer, (Vec2{0.123456724f, -4.2f})) << "coordinates come back to the last bit";
    EXPECT_EQ(到[2].事件.text, 难字);
    EXPECT_EQ(到[3].事件.key, Key::F12);
    EXPECT_EQ(到[4].事件.button, 1);
    EXPECT_EQ(到[5].事件.text, "/tmp/图 \"一\".png") << "a dropped file picks a picture: it must come back";
    EXPECT_EQ(停在, 12) << "the replay stops after the session's last frame";
}

TEST(SessionRecorder, AFullFileStopsWithANoteAndStillPlays) {
    TempDir d;
    {
        SessionRecorder r({{"--seed", "1"}, {"--hp", "3"}});
        ASSERT_TRUE(r.add_file(d.file("r.txt"), 300));
        // One move on each frame from 1 on makes the number of events kept equal to the frame of
        // the last one, which the final check relies on.
        for (int f = 1; f <= 100; ++f) {
            r.record(InputEvent::move({1, 1}), f, {float(f), 0});
        }
        r.finish(200);
    }
    const std::string 文 = read_file(d.file("r.txt")).value_or("");
    // The limit holds for the recorded commands; the closing note may go past it, by 80 bytes at
    // most.
    EXPECT_LE(文.size(), 300u + 80);
    EXPECT_TRUE(文.ends_with("size limit.\n")) << 文;
    long long 停在 = 0;
    const auto 到 = 重放(读脚本(d.file("r.txt")), 停在);
    ASSERT_FALSE(到.empty());
    // If 15 moves fitted, the last must arrive at frame 15; a wait lost or cut in half at the
    // limit would shift it.
    EXPECT_EQ(到.back().帧, long(到.size())) << "what was written still lands on its frames";
}

// 上次对局.txt is written at every start: a FIFO there must not hang it, nor a link send it elsewhere.
TEST(SessionRecorder, AFifoOrALinkInPlaceOfTheRecordingIsRefusedWithALogLine) {
    TempDir d;
    测试::建管道(d.file("fifo.txt"));
    // The link's target has known content, so a write that followed the link would show at the end
    // of the test.
    ASSERT_TRUE(write_file_atomic(d.file("elsewhere"), "keep"));
    std::filesystem::create_symlink(d.file("elsewhere"), d.file("link.txt"));
    std::vector<std::string> 日志;
    // The sink writes into the local 日志, so it is taken off again once the loop is done.
    const int sink = add_log_sink([&](LogLevel, std::string_view m) { 日志.emplace_back(m); });
    for (const char* 名 : {"fifo.txt", "link.txt"}) {
        SCOPED_TRACE(名);
        SessionRecorder r({});
        EXPECT_FALSE(测试::限时(d.file(名), [&] { return r.add_file(d.file(名), 300); }));
        ASSERT_FALSE(日志.empty());
        EXPECT_TRUE(日志.back().starts_with("无法写出对局记录：" + d.file(名))) << 日志.back();
        // Recording and finishing go on after the refusal, as in a session whose file could not be
        // opened; neither call may reach the link's target.
        r.record(InputEvent::move({1, 1}), 1, {1, 1});
        r.finish(2);
    }
    remove_log_sink(sink);
    EXPECT_EQ(read_file(d.file("elsewhere")), "keep");
}

TEST(SessionRecorder, OptionsComeFirstInAScript) {
    std::optional<ScriptError> err;
    parse_script("option --seed 3\nwait 1\noption --hp 4\n", err);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->line, 3);
    parse_script("option --deck \"a,b\nwait 1\n", err);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->line, 1);
}
