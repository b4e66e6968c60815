// The online line handler's throughput: a lobby's mix of lines (heartbeats, deck lists, bans, ready and
// unready, unknown kinds) handled one after another, in lines per second.
#include "core/background.h"
#include "engine/platform.h"
#include "online/online_state.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void BM_OnlineLineHandler(benchmark::State& state) {
    if (const auto 文 = eng::read_file(PD_SOURCE_DIR "/assets/卡牌数据文件.txt")) {
        (void)背景::载入卡牌数据(*文);
    }
    std::string 构筑 = "D|";
    for (int i = 0; i < 40; ++i) {
        构筑 += i ? ",普通僵尸" : "普通僵尸";
    }
    const std::vector<std::string> 行 = {"P", 构筑, "B|豌豆射手", "B|", "R", "U", "X1", "P", "D|豌豆射手"};
    联机::断开并重置();
    联机::进入联机();
    for (auto _ : state) {
        for (const auto& l : 行) {
            联机::处理消息(l, "自选卡");
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(行.size()));
    联机::恢复初值();
}
BENCHMARK(BM_OnlineLineHandler)->Unit(benchmark::kMicrosecond);

} // namespace
