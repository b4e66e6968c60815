// 全屏切换.
#include "frontend/fullscreen_toggle.h"

#include "engine/app.h"
#include "engine/world.h"

// Flips the running app between full screen and window on F11, and does nothing while no app
// exists.
void 全屏切换::update() {
    if (world().input().key_down(eng::Key::F11) && eng::App::exists()) {
        auto& app = eng::App::current();
        app.set_fullscreen(!app.fullscreen());
    }
}

void 全屏切换::启动(eng::World& 世界) {
    世界.keep_one<全屏切换>("全屏切换");
}
