// 全屏切换.
#include "frontend/fullscreen_toggle.h"

#include "engine/app.h"
#include "engine/world.h"

// Flips the window mode on F11 while an App exists; 启动 checks for the object by name, so repeated
// calls add no second toggle.
void 全屏切换::update() {
    if (world().input().key_down(eng::Key::F11) && eng::App::exists()) {
        auto& app = eng::App::current();
        app.set_fullscreen(!app.fullscreen());
    }
}

void 全屏切换::启动(eng::World& 世界) {
    if (世界.find("全屏切换")) {
        return;
    }
    auto& o = 世界.create("全屏切换");
    o.keep_across_scenes();
    o.add<全屏切换>();
}
