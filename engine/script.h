// Timed input scripts: one command a line, "#" starts a comment.
//   wait N | move X Y | down [B] | up [B] | click X Y [B] | wheel D | key NAME | keydown NAME | keyup NAME
//   text "…" | clipboard "…" | drop "PATH" | shot FILE.png | dump FILE.json | quit
//   option --NAME [VALUE] (before every other command: a start option, as on the command line; a recorded
//   session starts with its seed and options this way)
//   until /JSON/POINTER VALUE FRAMES   wait until that value of the state dump reads VALUE (a string as it
//                                      is, anything else as JSON), for at most FRAMES frames: past them the
//                                      script fails.
//   until /JSON/POINTER VALUE Ns       the same, for at most N seconds of wall time (N may have a fraction):
//                                      how two programs that talk to each other meet, since a waiting
//                                      headless program runs thousands of frames while the other is
//                                      descheduled.
// Coordinates are world units; a script is checked whole before it runs.
#pragma once

#include "engine/input.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct ScriptCommand {
    enum class Op {
        Option,
        Wait,
        Move,
        Down,
        Up,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        Drop,
        Clipboard,
        Shot,
        Dump,
        Quit,
        Until
    };
    Op op;
    int line = 0;
    long long frames = 0;
    long long millis = -1; // the wall-time bound of an "until" in seconds; -1 when it counts frames
    Vec2 at{};
    int button = 0;
    float amount = 0;
    Key key = Key::A;
    std::string arg;
    std::string value; // of an option, or what "until" waits for
    bool flag = false; // an option without a value
};

struct ScriptError {
    int line;
    std::string message;
    std::string text() const { return "line " + std::to_string(line) + ": " + message; }
};

// Parses the whole script; the first bad line is the error. "click" and "key" expand into press,
// a one-frame wait and release.
std::vector<ScriptCommand> parse_script(const std::string& source, std::optional<ScriptError>& error);

// The start options of a script as command-line words ("--seed", "3", …), in their order.
std::vector<std::string> script_options(const std::vector<ScriptCommand>& commands);
// Writes `s` as a quoted script string that reads back as `s`.
std::string script_quoted(const std::string& s);

class ScriptPlayer {
  public:
    struct Hooks {
        std::function<Vec2(Vec2)> world_to_screen;
        std::function<void(const std::string&)> shot, dump;
        std::function<void()> quit;
        // The state dump's value at a JSON pointer as "until" compares it; a failed "until" reports here.
        std::function<std::string(const std::string&)> query;
        std::function<void(const std::string&)> fail;
        // The wall clock in milliseconds for the bounds in seconds; a steady clock when unset.
        std::function<uint64_t()> now_ms;
    };
    ScriptPlayer(std::vector<ScriptCommand> commands, Hooks hooks);
    // Input commands queue events for the next frame; shots and dumps see the last finished frame.
    // Call once before the first frame, then after every frame.
    void before_first_frame(Input& input);
    void after_frame(Input& input);
    bool finished() const { return next_ >= commands_.size() && wait_ == 0; }

  private:
    void advance(Input& input);
    std::vector<ScriptCommand> commands_;
    Hooks hooks_;
    bool until_met(const ScriptCommand& c);
    size_t next_ = 0;
    long long wait_ = 0;
    // Frames the current "until" may still wait (kept at its start for one in seconds); -1 when none waits.
    long long until_left_ = -1;
    uint64_t until_deadline_ = 0; // of an "until" in seconds, on now_ms
    uint64_t now_ms() const;
};

} // namespace eng
