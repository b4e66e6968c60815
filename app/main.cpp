// paperduel: starts the game in a window, or headless for tests and tools.
#include "app/game_registry.h"
#include "app/usage.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/platform.h"

#include <cstdio>
#include <string_view>

namespace {
int usage_error(const std::string& error) {
    std::fprintf(stderr, "paperduel: %s\nTry 'paperduel --help' for the options.\n", error.c_str());
    return 2;
}

// --help and --version answer wherever they stand, before anything else is checked.
bool asks_for(int argc, char** argv, std::string_view option) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == option) {
            return true;
        }
    }
    return false;
}
} // namespace

int main(int argc, char** argv) {
    if (asks_for(argc, argv, "--help")) {
        std::fputs(usage_text().c_str(), stdout);
        return 0;
    }
    if (asks_for(argc, argv, "--version")) {
        std::puts("paperduel " PD_VERSION);
        return 0;
    }
    std::string error;
    auto options = eng::parse_options(argc, argv, error, game_option_names(), game_flag_names());
    if (options && !options->script.empty()) {
        options = eng::parse_options(eng::with_script_options(argc, argv, options->script), error,
                                     game_option_names(), game_flag_names());
    }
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
