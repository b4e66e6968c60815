// Registers every scene and template of the game with the application, then opens the first scene.
#pragma once

namespace eng {
class App;
}

void register_game(eng::App& app);
void start_game(eng::App& app);
