// Registers every scene and template of the game with the application, then opens the first scene.
#pragma once

namespace eng {
class App;
}

#include <optional>
#include <string>
#include <vector>

// The game's own command-line options (each takes one value).
std::vector<std::string> game_option_names();
// Those that take no value.
std::vector<std::string> game_flag_names();
void register_game(eng::App& app);
// What the registered game cannot do of what the command line asks (an unknown scene, battle options
// without the battle); nullopt when it can.
std::optional<std::string> command_line_error(eng::App& app);
void start_game(eng::App& app);
