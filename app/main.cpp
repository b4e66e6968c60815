// paperduel: starts the game in a window, or headless for tests and tools.
#include "app/game_registry.h"
#include "engine/app.h"
#include "engine/log.h"

#include <cstdio>

int main(int argc, char** argv) {
    std::string error;
    auto options = eng::parse_options(argc, argv, error, game_option_names());
    if (!options) {
        std::fprintf(stderr,
                     "paperduel: %s\n"
                     "usage: paperduel [--headless] [--frames N] [--scene NAME] [--seed N] [--data-dir DIR]\n"
                     "                 [--script FILE] [--screenshot FILE.png] [--dump FILE.json]\n",
                     error.c_str());
        return 2;
    }
    eng::App app(*options);
    register_game(app);
    start_game(app);
    return app.run();
}
