/*
 * Parses input scripts into a flat command list and plays that list back frame by frame.
 * parse_script hands each line that is not blank or a comment to a LineParser, which checks the
 * words and appends one or more commands; the first error discards the whole list. ScriptPlayer
 * then runs commands in a burst until one of them waits, queuing input events and calling hooks on
 * the way. Its position next_ and its countdown wait_ carry the state between frames, so the
 * caller must report the start once and then the end of every frame.
 */
#include "engine/script.h"

#include "engine/platform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <sstream>

namespace eng {

namespace {
using Op = ScriptCommand::Op;

// Splits on whitespace and knows nothing of quotes, so commands with a quoted string go back to
// the raw line for it.
std::vector<std::string> split_words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) {
        out.push_back(w);
    }
    return out;
}

bool parse_float(const std::string& s, float& v) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    // The whole word must be a number: "12px" parses as 12 but stops early and is refused.
    return ec == std::errc() && p == end;
}

// A value too large for long long comes back as an error code, so it is refused instead of
// wrapping.
bool parse_int(const std::string& s, long long& v) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    return ec == std::errc() && p == end;
}

// Reads a quoted string after the command word; \" and \\ escape, \n is a line feed.
std::optional<std::string> quoted(const std::string& line, size_t from) {
    const size_t q = line.find('"', from);
    if (q == std::string::npos) {
        return std::nullopt;
    }
    std::string out;
    // Returns at the first unescaped quote and ignores what follows it. Reaching the end of the
    // line means the string was not closed, which the caller reports as an error.
    for (size_t i = q + 1; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            const char n = line[++i];
            out += n == 'n' ? '\n' : n;
        } else if (line[i] == '"') {
            return out;
        } else {
            out += line[i];
        }
    }
    return std::nullopt;
}

bool json_pointer_ok(const std::string& s) {
    // The library reports a malformed pointer, such as one without its leading slash, by throwing.
    // Trying it here turns that into a script error before anything plays.
    try {
        (void)nlohmann::json::json_pointer(s);
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

// Error messages quote the script's own words, and a line can be megabytes long: the log gets the start,
// at most this many bytes with the ellipsis.
constexpr size_t kMessageBytes = 200;
std::string shortened(std::string msg) {
    constexpr std::string_view ellipsis = "…";
    if (msg.size() <= kMessageBytes) {
        return msg;
    }
    size_t cut = kMessageBytes - ellipsis.size();
    // msg[cut] is the first byte to be dropped. While it is a continuation byte, its character
    // began earlier, so the cut moves back to that character's first byte and drops it whole. The
    // ellipsis takes three bytes in UTF-8, so the cut starts at 197.
    while (cut > 0 && (static_cast<unsigned char>(msg[cut]) & 0xC0) == 0x80) {
        --cut; // never in the middle of a UTF-8 character
    }
    msg.resize(cut);
    return msg.append(ellipsis);
}

// Handles one line. The references belong to parse_script: w lasts for this line, while out and
// error are shared by the whole parse. A method that returns false has already set error.
struct LineParser {
    int line;
    const std::vector<std::string>& w;
    std::vector<ScriptCommand>& out;
    std::optional<ScriptError>& error;

    // Returns false so that a check can report and give up in one statement.
    bool fail(std::string msg) {
        error = ScriptError{line, shortened(std::move(msg))};
        return false;
    }
    ScriptCommand cmd(Op op) const {
        ScriptCommand c{};
        c.op = op;
        c.line = line;
        return c;
    }
    bool args(size_t min, size_t max) {
        // w[0] is the command itself and is not counted.
        if (w.size() - 1 < min || w.size() - 1 > max) {
            return fail("'" + w[0] + "' takes " + std::to_string(min) +
                        (min == max ? "" : " to " + std::to_string(max)) + " arguments");
        }
        return true;
    }
    // Reads two words without a bounds check, so args() must have passed first; callers rely on
    // the short-circuit order for that.
    bool point(size_t i, Vec2& p) {
        if (!parse_float(w[i], p.x) || !parse_float(w[i + 1], p.y)) {
            return fail("bad coordinates '" + w[i] + " " + w[i + 1] + "'");
        }
        return true;
    }
    bool button(size_t i, int& b) {
        long long v = 0;
        // A missing word is accepted and leaves v at 0, which makes button 0 the default.
        if (i < w.size() && (!parse_int(w[i], v) || v < 0 || v > 1)) {
            return fail("button must be 0 or 1, not '" + w[i] + "'");
        }
        b = int(v);
        return true;
    }
    bool key(const std::string& name, Key& k) {
        auto found = key_from_name(name);
        if (!found) {
            return fail("unknown key '" + name + "'");
        }
        k = *found;
        return true;
    }
    void push(ScriptCommand c) { out.push_back(std::move(c)); }
    // Separates a press from its release, so that the two are queued for different frames.
    void one_frame() {
        auto c = cmd(Op::Wait);
        c.frames = 1;
        push(c);
    }

    // "6000" frames or "30s" / "2.5s" of wall time.
    static bool until_bound(const std::string& word, ScriptCommand& c) {
        if (word.size() > 1 && word.back() == 's') {
            float seconds = 0;
            // Written as a negated comparison so that "nan", which from_chars accepts, is refused
            // along with negative values. The upper limit keeps the conversion to milliseconds
            // well inside long long: "2.5s" becomes 2500.
            if (!parse_float(word.substr(0, word.size() - 1), seconds) || !(seconds >= 0) || seconds > 1e6f) {
                return false;
            }
            c.millis = (long long)(seconds * 1000);
            return true;
        }
        // millis keeps its default of -1 here, which is how until_met tells a frame bound from a
        // time bound.
        return parse_int(word, c.frames) && c.frames >= 0;
    }

    bool pointer_command(Op op) {
        auto c = cmd(op);
        if (!args(0, 1) || !button(1, c.button)) {
            return false;
        }
        push(c);
        return true;
    }
    bool click() {
        auto move = cmd(Op::Move);
        auto down = cmd(Op::Down);
        // Everything is checked before the first push. "click 10 20" then becomes Move, Down with
        // button 0, Wait of 1 frame and Up.
        if (!args(2, 3) || !point(1, move.at) || !button(3, down.button)) {
            return false;
        }
        auto up = cmd(Op::Up);
        up.button = down.button;
        push(move);
        push(down);
        one_frame();
        push(up);
        return true;
    }
    bool key_command(const std::string& verb) {
        Key k{};
        if (!args(1, 1) || !key(w[1], k)) {
            return false;
        }
        auto down = cmd(Op::KeyDown);
        auto up = cmd(Op::KeyUp);
        down.key = up.key = k;
        // The three verbs share one sequence: "key" pushes the press, the wait and the release,
        // "keydown" the press alone and "keyup" the release alone.
        if (verb != "keyup") {
            push(down);
        }
        if (verb == "key") {
            one_frame();
        }
        if (verb != "keydown") {
            push(up);
        }
        return true;
    }
    bool file_command(Op op) {
        if (!args(1, 1)) {
            return false;
        }
        auto c = cmd(op);
        // Taken from the split words, so a file name cannot contain spaces.
        c.arg = w[1];
        push(c);
        return true;
    }
    bool option(const std::string& raw, bool options_allowed) {
        if (!options_allowed) {
            return fail("'option' comes before every other command");
        }
        if (w.size() < 2 || w[1].rfind("--", 0) != 0) {
            return fail("option takes --NAME and a value");
        }
        auto c = cmd(Op::Option);
        c.arg = w[1];
        if (w.size() == 2) {
            c.flag = true; // an option that takes no value, as --host
        } else if (w[2].front() != '"') {
            // The word count is checked for a bare value only, since a quoted one may contain
            // spaces and split into many words.
            if (!args(2, 2)) {
                return false;
            }
            // The search for the opening quote starts after the option's name in the raw line.
            c.value = w[2];
        } else if (auto s = quoted(raw, raw.find(w[1]) + w[1].size())) {
            c.value = *s;
        } else {
            return fail("option value opens a quote it never closes");
        }
        push(c);
        return true;
    }
    bool run(const std::string& raw) {
        const std::string& verb = w[0];
        if (verb == "option") {
            // out holds the commands of the earlier lines too, so this asks whether anything but
            // options came before; an empty list passes.
            return option(raw, std::ranges::all_of(out, [](const auto& c) { return c.op == Op::Option; }));
        }
        if (verb == "wait") {
            auto c = cmd(Op::Wait);
            if (!args(1, 1) || !parse_int(w[1], c.frames) || c.frames < 0) {
                // If args() failed, its message is kept and w[1] is not touched, since it may not
                // exist. An error set here belongs to this line, because parsing stops at the
                // first one.
                return error ? false : fail("wait takes a frame count, not '" + w[1] + "'");
            }
            push(c);
        } else if (verb == "move") {
            auto c = cmd(Op::Move);
            if (!args(2, 2) || !point(1, c.at)) {
                return false;
            }
            push(c);
        } else if (verb == "down") {
            return pointer_command(Op::Down);
        } else if (verb == "up") {
            return pointer_command(Op::Up);
        } else if (verb == "click") {
            return click();
        } else if (verb == "wheel") {
            auto c = cmd(Op::Wheel);
            if (!args(1, 1) || !parse_float(w[1], c.amount)) {
                return error ? false : fail("wheel takes a number, not '" + w[1] + "'");
            }
            push(c);
        } else if (verb == "key" || verb == "keydown" || verb == "keyup") {
            return key_command(verb);
        } else if (verb == "text" || verb == "clipboard" || verb == "drop") {
            auto c = cmd(verb == "text" ? Op::Text : verb == "drop" ? Op::Drop : Op::Clipboard);
            // Starts after the command word, and uses the raw line because splitting would lose
            // the spacing inside the quotes.
            auto s = quoted(raw, raw.find(verb) + verb.size());
            if (!s) {
                return fail(verb + " takes a quoted string");
            }
            c.arg = *s;
            push(c);
        } else if (verb == "shot") {
            return file_command(Op::Shot);
        } else if (verb == "dump") {
            return file_command(Op::Dump);
        } else if (verb == "until") {
            auto c = cmd(Op::Until);
            // The bound is parsed straight into c, filling either frames or millis.
            if (!args(3, 3) || !until_bound(w[3], c)) {
                return error ? false
                             : fail("until takes a pointer, a value and a frame count or seconds (30s)");
            }
            if (!json_pointer_ok(w[1])) {
                return fail("until needs a JSON pointer, not '" + w[1] + "'");
            }
            c.arg = w[1];
            c.value = w[2];
            push(c);
        } else if (verb == "quit") {
            if (!args(0, 0)) {
                return false;
            }
            push(cmd(Op::Quit));
        } else {
            return fail("unknown command '" + verb + "'");
        }
        return true;
    }
};
} // namespace

std::vector<ScriptCommand> parse_script(const std::string& source, std::optional<ScriptError>& error) {
    std::vector<ScriptCommand> out;
    error.reset();
    std::istringstream in(source);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        // getline leaves the carriage return of a Windows line ending in place.
        if (!raw.empty() && raw.back() == '\r') {
            raw.pop_back();
        }
        const size_t first = raw.find_first_not_of(" \t");
        // A comment must be the first thing on its line. In "wait 5 # pause" the rest counts as
        // extra arguments, and the line is refused.
        if (first == std::string::npos || raw[first] == '#') {
            continue;
        }
        const auto words = split_words(raw);
        LineParser p{line, words, out, error};
        if (!p.run(raw)) {
            // Commands already parsed are dropped as well, so a faulty script does not run
            // halfway.
            return {};
        }
    }
    return out;
}

std::vector<std::string> script_options(const std::vector<ScriptCommand>& commands) {
    std::vector<std::string> words;
    for (const auto& c : commands) {
        if (c.op == Op::Option) {
            words.push_back(c.arg);
            // A flag adds one word and an option with a value adds two, even when that value is
            // empty.
            if (!c.flag) {
                words.push_back(c.value);
            }
        }
    }
    return words;
}

std::string script_quoted(const std::string& s) {
    std::string out = "\"";
    for (const char ch : s) {
        // A line feed has to be escaped because the parser reads line by line. Doubling
        // backslashes keeps a literal backslash followed by n from reading back as a line feed.
        if (ch == '\n') {
            out += "\\n";
        } else {
            if (ch == '"' || ch == '\\') {
                out += '\\';
            }
            out += ch;
        }
    }
    return out + '"';
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, Hooks hooks)
    : commands_(std::move(commands)), hooks_(std::move(hooks)) {}

void ScriptPlayer::before_first_frame(Input& input) {
    advance(input);
}

void ScriptPlayer::after_frame(Input& input) {
    // "wait 3" sets the counter to 3: the next two calls return here, and the third brings it to 0
    // and goes on with the script.
    if (wait_ > 0 && --wait_ > 0) {
        return;
    }
    advance(input);
}

uint64_t ScriptPlayer::now_ms() const {
    if (hooks_.now_ms) {
        return hooks_.now_ms();
    }
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Either the condition holds (and the script goes on) or the command stays current for one more frame, until
// its frames or seconds run out and the script ends as failed.
bool ScriptPlayer::until_met(const ScriptCommand& c) {
    // The condition is tested before the time limit, so a value that arrives just in time still
    // passes. Without a query hook it counts as not met.
    if (hooks_.query && hooks_.query(c.arg) == c.value) {
        until_left_ = -1;
        return true;
    }
    // First miss of this command: the budget starts now, not when the script was loaded. The -1
    // left by a successful "until" is what marks the next one as new.
    if (until_left_ < 0) {
        until_left_ = c.frames;
        until_deadline_ = now_ms() + uint64_t(std::max(c.millis, 0LL));
    }
    // With a bound of 2 frames, the misses find 2, 1 and then 0 left, so the third check fails
    // after two frames of waiting. A bound of 0 fails on the first miss.
    const bool out_of_time = c.millis >= 0 ? now_ms() >= until_deadline_ : until_left_ == 0;
    if (out_of_time) {
        if (hooks_.fail) {
            hooks_.fail("line " + std::to_string(c.line) + ": until " + c.arg + " " + c.value + " timed out");
        }
        // Skipping to the end makes finished() true, and the remaining commands do not run.
        next_ = commands_.size();
        return false;
    }
    if (c.millis < 0) {
        --until_left_;
    }
    // advance() has already stepped past this command, so step back to meet it again; the wait of
    // 1 ends the burst until the next frame is done.
    --next_;
    wait_ = 1;
    return false;
}

void ScriptPlayer::advance(Input& input) {
    // Commands without a wait between them run in the same burst, so their events are queued for
    // the same frame. Cases that continue have done their work already, while those that break
    // leave an event in e to be pushed below.
    while (wait_ == 0 && next_ < commands_.size()) {
        const ScriptCommand& c = commands_[next_++];
        InputEvent e{};
        switch (c.op) {
        case Op::Option:
            continue; // read before the program started
        case Op::Wait:
            // "wait 0" leaves the loop condition true, so the script goes on at once.
            wait_ = c.frames;
            continue;
        case Op::Shot:
            if (hooks_.shot) {
                hooks_.shot(c.arg);
            }
            continue;
        case Op::Dump:
            if (hooks_.dump) {
                hooks_.dump(c.arg);
            }
            continue;
        case Op::Clipboard:
            set_clipboard_text(c.arg);
            continue;
        case Op::Until:
            if (until_met(c)) {
                continue;
            }
            // until_met has already set up either the retry or the end of the script.
            return;
        case Op::Quit:
            if (hooks_.quit) {
                hooks_.quit();
            }
            next_ = commands_.size();
            return;
        case Op::Move:
            // Converted when played, not when parsed, so the mapping in force at that moment
            // applies. This hook must be set for a script that moves the pointer.
            e = InputEvent::move(hooks_.world_to_screen(c.at));
            break;
        case Op::Down:
            e = InputEvent::press(c.button);
            break;
        case Op::Up:
            e = InputEvent::release(c.button);
            break;
        case Op::Wheel:
            e = InputEvent::scroll(c.amount);
            break;
        case Op::KeyDown:
            e = InputEvent::key_press(c.key);
            break;
        case Op::KeyUp:
            e = InputEvent::key_release(c.key);
            break;
        case Op::Text:
            e = InputEvent::typed(c.arg);
            break;
        case Op::Drop:
            e = InputEvent::dropped(c.arg);
            break;
        }
        input.push(std::move(e));
    }
}

} // namespace eng
