/*
 * Builds the whole --help text in memory from two constant tables, one for start options and one
 * for script commands. Each table goes through the same layout function, which measures its left
 * column and pads every row to match; the results are then joined with fixed paragraphs on usage
 * and folders. The rows are only printed, so editing one changes the help and not what the program
 * accepts.
 */
#include "app/usage.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {
struct 用法行 {
    // Never null and ASCII only: its byte length is taken as its printed width.
    const char* 选项;
    // Printed last in the row, so it may hold Chinese text without shifting a column.
    const char* 说明;
};

// One line an option: a new option adds its own row.
constexpr 用法行 k选项[] = {
    {"--help", "print this text and stop"},
    {"--version", "print the version and stop"},
    {"--headless", "no window or sound, a fixed 1/60 s a frame, as fast as it can"},
    {"--frames N", "stop after N frames"},
    {"--scene NAME", "open this scene after the start-up: 设置, 战斗, 自选卡, 图鉴, 画廊, …"},
    {"--seed N", "the same seed and the same input give the same game"},
    {"--speed N", "animation speed 1, 2 or 3 for this session (the setting 动画速度 otherwise)"},
    {"--data-dir DIR", "keep settings, saves and the log in DIR"},
    {"--script FILE", "play timed input from FILE (commands below); a recording replays this way"},
    {"--record FILE", "write this session to FILE as a script that replays it"},
    {"--screenshot FILE.png", "save the last frame as a picture"},
    {"--dump FILE.json", "write the game's state at exit"},
    {"--deck CARDS", "with --scene 战斗: the player's deck, \"名字*N,名字\""},
    {"--enemy-deck CARDS", "with --level: the computer's deck"},
    {"--level N", "with --scene 战斗: a level battle of level N (102 is 1-2)"},
    {"--boss NAME", "with --scene 战斗: the battle's boss"},
    {"--row N", "with --scene 战斗: a run battle at map row N"},
    {"--hp N", "with --scene 战斗: the player's hero health"},
    {"--host", "open the online deck builder and create a room"},
    {"--join ADDRESS[:PORT]", "open the online deck builder and join the room at this IPv4 address or host name"},
    {"--port N", "with --host or --join ADDRESS: the port instead of 7777"},
    {"--run-seed N", "the seed of the next new run, for its map and every room (not 0; up to 4294967295 as "
                     "the map shows it); with --scene 地图 that run's map"},
};

// Measured apart from the options, so its descriptions start further right: the widest entry here
// has 36 characters, against 21 there.
constexpr 用法行 k脚本命令[] = {
    {"wait N", "let N frames pass"},
    {"move X Y", "move the pointer to world units X Y (the view is 17.8 x 10, centred on 0,0)"},
    {"down [B] / up [B]", "press / release button B (0 primary, 1 secondary)"},
    {"click X Y [B]", "move, press, one frame, release"},
    {"wheel D", "turn the wheel by D"},
    {"key NAME / keydown NAME / keyup NAME", "a key press and release, or one of them"},
    {"text \"...\"", "type text"},
    {"clipboard \"...\"", "set the clipboard"},
    {"drop \"PATH\"", "drop a file onto the window"},
    {"shot FILE.png / dump FILE.json", "save a picture / the state now"},
    {"option --NAME VALUE", "a start option, before every other command"},
    {"until /POINTER VALUE FRAMES", "wait until that value of the dump reads VALUE, at most FRAMES frames"},
    {"until /POINTER VALUE Ns", "the same, at most N seconds of wall time (for two programs that meet)"},
    {"quit", "stop"},
};

// The left column is as wide as its widest entry (all ASCII).
template <size_t N> std::string 排版(const 用法行 (&行)[N]) {
    // The full maximum is needed before any row is written; with it, the unsigned subtraction
    // below cannot wrap.
    size_t 宽 = 0;
    for (const auto& r : 行) {
        宽 = std::max(宽, std::strlen(r.选项));
    }
    std::string out;
    for (const auto& r : 行) {
        // Two spaces of indent, then at least two after the entry. With a width of 21, "--help"
        // (6) gets 21 + 2 - 6 = 17 spaces, and its description starts after 25 characters.
        out += "  " + std::string(r.选项) + std::string(宽 + 2 - std::strlen(r.选项), ' ') + r.说明 + "\n";
    }
    return out;
}
} // namespace

// Ends in its own newline, since main prints it with fputs, which adds none.
std::string usage_text() {
    return "usage: paperduel [OPTION VALUE]...\n\n" + 排版(k选项) +
           "\nScript commands, one a line (# starts a comment):\n" + 排版(k脚本命令) +
           "\nThe data folder (prefs.json, log.txt, 上次对局.txt: the last session's recording) is\n"
           "$XDG_DATA_HOME/paperduel, else ~/.local/share/paperduel, or --data-dir DIR.\n"
           "Assets: $PAPERDUEL_ASSETS, else assets/ beside the program or ../share/paperduel/assets from it\n"
           "(an install), else the source tree it was built from.\n";
}
