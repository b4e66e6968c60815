// The list screens and the frame loop at the sizes players reach: the codex with 239 cards of the game and
// 200 or 2,000 of the player's, a codex frame, the DIY list of 200, a gallery page turn and a world step
// over 2,000 objects. Each opening is a new game on a data folder whose picture cache an earlier opening
// filled, as a second start finds it.
#include "core/background.h"
#include "core/pref_keys.h"
#include "core/startup_scene.h"
#include "core/text_tools.h"
#include "engine/app.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "frontend/art.h"
#include "frontend/battle_scene.h"
#include "frontend/gallery.h"
#include "frontend/scene_table.h"
#include "online/online_state.h"
#include "tests/support/battle_statics.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string 玩家卡牌(int 张数) {
    std::string 块;
    for (int i = 1; i <= 张数; ++i) {
        块 += (i > 1 ? "," : "") + std::string("名字：手绘") + std::to_string(i) + "\n费用：" + std::to_string(i % 10) +
             "\n攻击力：" + std::to_string(i * 7 % 9 + 1) + "\n血量：" + std::to_string(i * 5 % 9 + 1) + "\n技能：无";
    }
    return 块;
}

// A game on its own data folder under the temporary folder, holding that many player-made cards, every card
// collected.
class 列表游戏 {
  public:
    列表游戏(const std::string& 文件夹, int 玩家张数) : 目录_(fs::temp_directory_path() / 文件夹) {
        fs::create_directories(目录_);
        eng::Preferences 偏好(目录_.string());
        偏好.set_string(偏好键::DIY卡牌, 玩家卡牌(玩家张数));
        偏好.save();
    }
    ~列表游戏() {
        app_.reset();
        fs::remove_all(目录_);
    }
    // A new process at the title, the codex's collection every card it knows.
    void 启动() {
        app_.reset();
        测试::重置战斗静态();
        联机::恢复初值();
        eng::AppOptions o;
        o.headless = true;
        o.seed = 1;
        o.data_dir = 目录_.string();
        app_ = std::make_unique<eng::App>(o);
        注册美术资源(世界().resources(), 按数据库查卡面, 目录_.string());
        注册画廊(世界());
        注册前台场景(世界());
        注册战斗场景(世界());
        注册启动场景(世界());
        世界().load_scene(启动场景名);
        帧(2);
        app_->prefs().set_string(偏好键::图鉴, 连接(背景::名字列表, "&"));
    }
    eng::World& 世界() { return app_->world(); }
    void 帧(int n) {
        for (int i = 0; i < n; ++i) {
            app_->frame();
        }
    }
    // The scene's load and the frames until its list has started.
    void 打开(const std::string& 场景) {
        世界().load_scene(场景);
        帧(3);
    }

  private:
    fs::path 目录_;
    std::unique_ptr<eng::App> app_;
};

void 计开场(benchmark::State& state, const char* 场景, int 玩家张数) {
    列表游戏 g("paperduel-bench-" + std::string(场景) + std::to_string(玩家张数), 玩家张数);
    g.启动();
    g.打开(场景); // fills the picture cache
    for (auto _ : state) {
        state.PauseTiming();
        g.启动();
        state.ResumeTiming();
        g.打开(场景);
    }
}

void BM_CodexOpening(benchmark::State& state) {
    计开场(state, "图鉴", int(state.range(0)));
}
BENCHMARK(BM_CodexOpening)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DiyListOpening(benchmark::State& state) {
    计开场(state, "DIY卡牌", 200);
}
BENCHMARK(BM_DiyListOpening)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CodexFrame(benchmark::State& state) {
    列表游戏 g("paperduel-bench-codex-frame", 2000);
    g.启动();
    g.打开("图鉴");
    g.帧(120); // the rows have reached their places
    for (auto _ : state) {
        g.帧(1);
    }
}
BENCHMARK(BM_CodexFrame)->Unit(benchmark::kMicrosecond);

void BM_GalleryPageTurn(benchmark::State& state) {
    列表游戏 g("paperduel-bench-gallery", 0);
    g.启动();
    g.打开("画廊");
    for (auto _ : state) {
        g.世界().input().push(eng::InputEvent::key_press(eng::Key::Space));
        g.帧(1);
        g.世界().input().push(eng::InputEvent::key_release(eng::Key::Space));
        g.帧(1);
    }
}
BENCHMARK(BM_GalleryPageTurn)->Unit(benchmark::kMillisecond)->Iterations(60);

// 2,000 objects as a list of 400 cards has them: one that moves each frame with four children that only
// hold data.
struct 移动 final : eng::Component {
    void update() override { object().transform.local_position.x += 0.001f; }
};
struct 数据 final : eng::Component {};

void BM_WorldStep2000(benchmark::State& state) {
    eng::World 世界;
    for (int i = 0; i < 400; ++i) {
        auto& 卡 = 世界.create("卡");
        卡.add<移动>();
        for (int k = 0; k < 4; ++k) {
            世界.create("字", &卡).add<数据>();
        }
    }
    世界.step(1.0 / 60);
    for (auto _ : state) {
        世界.step(1.0 / 60);
    }
}
BENCHMARK(BM_WorldStep2000)->Unit(benchmark::kMicrosecond);

} // namespace
