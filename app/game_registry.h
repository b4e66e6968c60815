// Registers every scene and template of the game with the application, then opens the first scene.
#pragma once

namespace eng {
class App;
}

#include <string>
#include <vector>

// The game's own command-line options (each takes one value).
std::vector<std::string> game_option_names();
void register_game(eng::App& app);
void start_game(eng::App& app);
