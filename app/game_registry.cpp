#include "app/game_registry.h"

#include "engine/app.h"
#include "engine/check_scene.h"

void register_game(eng::App& app) {
    eng::register_check_scene(app.world());
}

void start_game(eng::App& app) {
    const auto& scene = app.options().scene;
    app.world().load_scene(scene.empty() ? eng::kCheckSceneName : scene);
}
