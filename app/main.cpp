// paperduel: starts the game in a window, or headless for tests and tools.
#include "app/game_registry.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/platform.h"

#include <cstdio>

namespace {
int usage_error(const std::string& error) {
    std::fprintf(stderr,
                 "paperduel: %s\n"
                 "usage: paperduel [--headless] [--frames N] [--scene NAME] [--seed N] [--data-dir DIR]\n"
                 "                 [--script FILE] [--screenshot FILE.png] [--dump FILE.json]\n"
                 "                 [--deck CARDS] [--enemy-deck CARDS --level N] [--boss NAME] [--row N] "
                 "[--hp N]\n"
                 "                 [--host | --join ADDRESS] [--port N]\n",
                 error.c_str());
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = eng::parse_options(argc, argv, error, game_option_names(), game_flag_names());
    if (!options) {
        return usage_error(error);
    }
    // Checked before the folder is used for the log: a data folder we cannot write would lose every save.
    if (!options->data_dir.empty() && !eng::usable_data_dir(options->data_dir, error)) {
        return usage_error("--data-dir " + error);
    }
    eng::App app(*options);
    register_game(app);
    if (auto wrong = command_line_error(app)) {
        return usage_error(*wrong);
    }
    start_game(app);
    return app.run();
}
