// One frame of a full battle: 20 units with their keyword icons on every cell and 20 cards in the hand,
// the world's update followed by the picking query the pointer makes each frame, or followed by drawing
// it in software; and a whole battle played to its end.
#include "battle/bell.h"
#include "battle/template_names.h"
#include "battle/unit.h"
#include "bench/headless_battle.h"
#include "core/background.h"
#include "core/startup_scene.h"
#include "engine/app.h"
#include "engine/render.h"
#include "engine/world.h"
#include "frontend/art.h"
#include "frontend/battle_scene.h"
#include "hand/battle_body.h"
#include "hand/card.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace {

using 基准::无头战斗;

// Names with two or three keywords each, so every unit carries icons.
constexpr const char* 单位名[] = {"双重射手", "橄榄球僵尸", "三胞向日葵", "探险家僵尸", "坚果"};

struct 满场战斗 : 无头战斗 {
    满场战斗() : 无头战斗("paperduel_battle_bench") {
        eng::World& w = 世界();
        // The bell's setup would clear the board this benchmark builds.
        w.register_template(模板名::铃铛, [](eng::GameObject&) {});
        启动();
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
};

void BM_BattleFrameUpdateAndPicking(benchmark::State& state) {
    满场战斗 s;
    eng::World& w = s.世界();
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

void BM_BattleFrameSoftwareRender(benchmark::State& state) {
    满场战斗 s;
    eng::World& w = s.世界();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    w.render(r, 1280, 720); // textures are made on first use
    for (auto _ : state) {
        w.step(1.0 / 60);
        w.render(r, 1280, 720);
        SDL_RenderFlush(r);
    }
    eng::retire_renderer(r);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_BattleFrameSoftwareRender)->Unit(benchmark::kMillisecond);

// A whole run battle, headless: the bell sets it up and the computer plays; each player turn every player
// unit pushes one row up (moving or striking) and the bell is pressed, until a hero falls.
struct 整局战斗 : 无头战斗 {
    整局战斗() : 无头战斗("paperduel_whole_battle") {
        启动();
        背景::构筑.assign(20, "普通僵尸");
        背景::构筑.insert(背景::构筑.end(), 20, "路障僵尸");
        背景::关卡模式 = false;
        背景::玩家位置.y = 5;
        背景::我方本体血量 = 30;
        世界().load_scene(战斗场景名);
    }
    // The frames it took.
    long long 打到底() {
        eng::World& w = 世界();
        long long 帧数 = 0;
        int 上回合 = 0;
        for (; 帧数 < 200000 && !(牌本体::回合阶段 == 0 && 牌本体::回合数 > 0); ++帧数) {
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
        return 帧数;
    }
};

void BM_WholeBattleSimulation(benchmark::State& state) {
    整局战斗().打到底(); // draws the battle's pictures
    long long 总帧 = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto 局 = std::make_unique<整局战斗>();
        state.ResumeTiming();
        总帧 += 局->打到底();
        state.PauseTiming();
        局.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(double(总帧), benchmark::Counter::kAvgIterations);
    state.counters["fps"] = benchmark::Counter(double(总帧), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeBattleSimulation)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
