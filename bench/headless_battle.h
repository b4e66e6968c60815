// 无头战斗: a headless game for the benchmarks, on a fresh data folder with the game's pictures and its
// battle-wide state as a new process has it (the benchmark library runs a benchmark function several times
// in one process).
#pragma once

#include "core/startup_scene.h"
#include "engine/app.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "frontend/art.h"
#include "frontend/battle_scene.h"
#include "tests/support/battle_statics.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace 基准 {

inline constexpr const char* 等待场景 = "基准等待";
// The game's pictures, drawn once for the whole process as a warm picture cache gives them back, so the
// figures are the battle's own and not the drawing of its pictures.
inline eng::Resources& 画库() {
    static const auto 库 = [] {
        auto r = std::make_unique<eng::Resources>(eng::default_asset_dir());
        r->picture_budget_bytes = SIZE_MAX; // keeps all it drew, as the folder of kept pictures would
        注册美术资源(*r);
        return r;
    }();
    return *库;
}

// 文件夹 names the data folder under the system's temporary folder, removed again at the end.
struct 无头战斗 {
    std::filesystem::path 目录;
    std::unique_ptr<eng::App> app;

    explicit 无头战斗(const char* 文件夹) : 目录(std::filesystem::temp_directory_path() / 文件夹) {
        测试::重置战斗静态();
        std::filesystem::create_directories(目录);
        eng::AppOptions o;
        o.headless = true;
        o.data_dir = 目录.string();
        o.seed = 1; // every iteration plays the same battle
        app = std::make_unique<eng::App>(o);
        app->world().resources().add_picture_generator(
            [](const std::string& 名) { return 画库().picture(名); });
        注册战斗场景(app->world());
    }
    ~无头战斗() {
        app.reset();
        std::filesystem::remove_all(目录);
    }
    eng::World& 世界() { return app->world(); }
    void 启动() {
        世界().register_scene(等待场景, [](eng::World&) {});
        注册启动场景(世界(), 等待场景);
        世界().load_scene(启动场景名);
        帧(2);
    }
    void 帧(int n) {
        for (int i = 0; i < n; ++i) {
            世界().step(1.0 / 60);
        }
    }
};

} // namespace 基准
