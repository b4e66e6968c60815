// Timed sequences: resume order, waits, stopping and dying with the owner.
#include "engine/world.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {
constexpr double kFrame = 1.0 / 60;

struct Host final : Component {};

// The tag is taken by value because a coroutine keeps its parameters across suspensions; a
// reference to the caller's temporary would dangle after the first wait. The log is only pointed
// to and must outlive the sequence.
Sequence frames_then_mark(std::vector<std::string>* log, std::string tag, int frames) {
    log->push_back(tag + ":begin");
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame{};
        log->push_back(tag + ":" + std::to_string(i + 1));
    }
}

// Notes the number of the frame it resumes in, leaving the caller's value untouched until then.
Sequence wait_seconds(double s, long long* woke_at, World* w) {
    co_await Seconds{s};
    *woke_at = w->time().frame;
}

Sequence until_flag(bool* flag, bool* done) {
    co_await Until{[flag] { return *flag; }};
    *done = true;
}

Sequence parent_of(std::vector<std::string>* log) {
    // Awaiting another sequence holds this one back until the child has run to its end.
    co_await frames_then_mark(log, "child", 2);
    log->push_back("parent:after");
}

// The world is declared first because the host is created in it and belongs to it.
struct World1 {
    World w;
    Host& host = w.create("host").add<Host>();
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            w.step(kFrame);
        }
    }
};
} // namespace

TEST(Sequences, RunToFirstWaitThenOncePerFrameInStartOrder) {
    World1 f;
    std::vector<std::string> log;
    f.host.start_sequence(frames_then_mark(&log, "a", 2));
    f.host.start_sequence(frames_then_mark(&log, "b", 1));
    // No frame has been stepped yet: starting a sequence runs it at once up to its first wait.
    EXPECT_EQ(log, (std::vector<std::string>{"a:begin", "b:begin"}));
    f.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:begin", "b:begin", "a:1", "b:1"}));
    f.frames(3);
    EXPECT_EQ(log.back(), "a:2");
    // Two begins, a:1, b:1 and a:2; the spare frames add nothing once both have ended.
    EXPECT_EQ(log.size(), 5u);
}

TEST(Sequences, SecondsWaitWakesOnTheFrameTheTimeIsReached) {
    struct Case {
        double seconds;
        long long frame;
    };
    // At 60 frames a second, 0.5 s is 30 frames. 0.01 s is shorter than one frame and still waits
    // for the first. Sixty steps of 1/60 may miss 1.0 by a rounding error, which must not push the
    // wake to frame 61.
    for (Case c : {Case{0.5, 30}, Case{1.0, 60}, Case{0.25, 15}, Case{0.01, 1}}) {
        World1 f;
        long long woke = -1;
        f.host.start_sequence(wait_seconds(c.seconds, &woke, &f.w));
        // Five frames to spare, so that a late wake shows its frame number instead of -1.
        f.frames(int(c.frame) + 5);
        EXPECT_EQ(woke, c.frame) << c.seconds << " s";
    }
}

TEST(Sequences, UntilChecksEachFrameAndAwaitingAChildWaitsForIt) {
    World1 f;
    bool flag = false, done = false;
    f.host.start_sequence(until_flag(&flag, &done));
    f.frames(3);
    EXPECT_FALSE(done);
    flag = true;
    f.frames(1);
    EXPECT_TRUE(done);

    std::vector<std::string> log;
    f.host.start_sequence(parent_of(&log));
    f.frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"child:begin", "child:1", "child:2", "parent:after"}));
}

TEST(Sequences, StopByHandleStopAllAndDeathOfTheOwner) {
    World1 f;
    std::vector<std::string> log;
    SequenceHandle a = f.host.start_sequence(frames_then_mark(&log, "a", 10));
    f.host.start_sequence(frames_then_mark(&log, "b", 10));
    f.frames(1);
    f.host.stop_sequence(a);
    // The handle reports the stop at once, without waiting for a frame.
    EXPECT_FALSE(a.running());
    f.frames(1);
    EXPECT_EQ(log.back(), "b:2");
    f.host.stop_all_sequences();
    f.frames(2);
    EXPECT_EQ(log.back(), "b:2");

    log.clear();
    Host& other = f.w.create("other").add<Host>();
    SequenceHandle c = other.start_sequence(frames_then_mark(&log, "c", 10));
    // Destroyed before any frame is stepped, so the sequence has only logged its begin.
    other.object().destroy();
    f.frames(3);
    // The handle can still be asked after its owner is gone.
    EXPECT_FALSE(c.running());
    EXPECT_EQ(log, (std::vector<std::string>{"c:begin"})) << "a destroyed object's sequence never resumes";
}
