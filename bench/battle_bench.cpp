// One frame of a full battle: 20 units with their keyword icons on every cell and 20 cards in the hand,
// the world's update followed by the picking query the pointer makes each frame.
#include "battle/bell.h"
#include "battle/template_names.h"
#include "battle/unit.h"
#include "core/background.h"
#include "core/startup_scene.h"
#include "engine/app.h"
#include "engine/world.h"
#include "frontend/battle_scene.h"
#include "hand/battle_body.h"
#include "hand/card.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

constexpr const char* 等待场景 = "基准等待";
// Names with two or three keywords each, so every unit carries icons.
constexpr const char* 单位名[] = {"双重射手", "橄榄球僵尸", "三胞向日葵", "探险家僵尸", "坚果"};

struct 满场战斗 {
    std::unique_ptr<eng::App> app;
    std::filesystem::path 目录 = std::filesystem::temp_directory_path() / "paperduel_battle_bench";

    满场战斗() {
        std::filesystem::create_directories(目录);
        eng::AppOptions o;
        o.headless = true;
        o.data_dir = 目录.string();
        app = std::make_unique<eng::App>(o);
        eng::World& w = app->world();
        注册战斗场景(w);
        // The bell's setup would clear the board this benchmark builds.
        w.register_template(模板名::铃铛, [](eng::GameObject&) {});
        w.register_scene(等待场景, [](eng::World&) {});
        注册启动场景(w, 等待场景);
        w.load_scene(启动场景名);
        帧(2);
        背景::构筑.assign(30, "普通僵尸");
        w.load_scene(战斗场景名);
        帧(2);
        for (int 格 = 0; 格 < 20; ++格) {
            const char* 名 = 单位名[格 % 5];
            const 卡牌数值 印 = 背景::查卡牌数值(名);
            牌本体::牌桌.push_back(格);
            生成单位(w, {名, 格, 格 < 10 ? 2 : 1, 印.费用, 印.攻击力, 印.血量, float(++背景::ID数)});
        }
        for (int i = 0; i < 20; ++i) {
            新手牌(w, i % 2 ? "路障僵尸" : "普通僵尸");
        }
        帧(600); // entrances and the hand's layout settle
    }
    ~满场战斗() {
        app.reset();
        std::filesystem::remove_all(目录);
    }
    void 帧(int n) {
        for (int i = 0; i < n; ++i) {
            app->world().step(1.0 / 60);
        }
    }
};

void BM_BattleFrameUpdateAndPicking(benchmark::State& state) {
    满场战斗 s;
    eng::World& w = s.app->world();
    float x = -8;
    for (auto _ : state) {
        w.step(1.0 / 60);
        x = x > 8 ? -8 : x + 0.37f;
        benchmark::DoNotOptimize(w.colliders_at({x, -1.2f}));
        benchmark::DoNotOptimize(w.collider_at({-x, 1.2f}));
    }
    state.counters["units"] = double(w.find_all<单位>().size());
    state.counters["cards"] = double(w.find_all<牌克隆体>().size());
}
BENCHMARK(BM_BattleFrameUpdateAndPicking)->Unit(benchmark::kMicrosecond);

// A whole run battle, headless: the bell sets it up and the computer plays; each player turn every player
// unit pushes one row up (moving or striking) and the bell is pressed, until a hero falls.
void BM_WholeBattleSimulation(benchmark::State& state) {
    long long 总帧 = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::path 目录 = std::filesystem::temp_directory_path() / "paperduel_whole_battle";
        std::filesystem::create_directories(目录);
        eng::AppOptions o;
        o.headless = true;
        o.data_dir = 目录.string();
        auto app = std::make_unique<eng::App>(o);
        eng::World& w = app->world();
        注册战斗场景(w);
        w.register_scene(等待场景, [](eng::World&) {});
        注册启动场景(w, 等待场景);
        w.load_scene(启动场景名);
        w.step(1.0 / 60);
        w.step(1.0 / 60);
        背景::构筑.assign(20, "普通僵尸");
        背景::构筑.insert(背景::构筑.end(), 20, "路障僵尸");
        背景::关卡模式 = false;
        背景::玩家位置.y = 5;
        背景::我方本体血量 = 30;
        w.load_scene(战斗场景名);
        state.ResumeTiming();
        int 上回合 = 0;
        for (int f = 0; f < 200000 && !(牌本体::回合阶段 == 0 && 牌本体::回合数 > 0); ++f, ++总帧) {
            w.step(1.0 / 60);
            if (牌本体::回合阶段 != 1 || !牌本体::动画队列.empty() || 牌本体::回合数 == 上回合) {
                continue;
            }
            上回合 = 牌本体::回合数;
            for (单位* u : w.find_all<单位>()) {
                if (u->活着() && u->阵营 == 1) {
                    u->执行命令(u->位置 - 5);
                }
            }
            for (铃铛* 铃 : w.find_all<铃铛>()) {
                铃->结束回合();
            }
        }
        state.PauseTiming();
        app.reset();
        std::filesystem::remove_all(目录);
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(double(总帧), benchmark::Counter::kAvgIterations);
    state.counters["fps"] = benchmark::Counter(double(总帧), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeBattleSimulation)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
