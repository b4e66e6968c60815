// 启动场景: the program's first scene; it holds the persistent game data object 背景.
#include "core/startup_scene.h"

#include "core/background.h"
#include "engine/world.h"

void 注册启动场景(eng::World& 世界, std::string 首个场景) {
    世界.register_scene(启动场景名,
                        [首个场景](eng::World& w) { w.create("背景").add<背景>().首个场景 = 首个场景; });
}
