// Random insertions into the draw pile, many at once as 玉米加农炮 and a run of "加入卡组 … 随机" make
// them: the time must grow linearly with the number of cards, not with its square.
#include "core/background.h"

#include "engine/random.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PileRandomInserts(benchmark::State& state) {
    eng::Random 随机(7);
    for (auto _ : state) {
        背景::玩家卡组.assign(30, "普通僵尸");
        背景::玩家卡组费.assign(30, 1);
        背景::玩家卡组攻.assign(30, 1);
        背景::玩家卡组血.assign(30, 2);
        背景::卡组随机插入("玉米导弹", 随机, int(state.range(0)));
        benchmark::DoNotOptimize(背景::玩家卡组.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PileRandomInserts)
    ->RangeMultiplier(4)
    ->Range(64, 262144)
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond);

} // namespace
