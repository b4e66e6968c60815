// The online snapshot of a full board: 20 units with two or three keywords each. How long this side
// takes to write it, and how long the waiting side takes to check and apply it once its board already
// mirrors the sender's (the usual case: most snapshots change one or two numbers); the text's size is
// reported as a counter.
#include "battle/outside_links.h"
#include "battle/template_names.h"
#include "battle/unit.h"
#include "battle/unit_id.h"
#include "bench/headless_battle.h"
#include "core/background.h"
#include "hand/battle_body.h"
#include "online/match_protocol.h"
#include "online/match_snapshot.h"
#include "online/online_state.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* 快照单位名[] = {"双重射手", "橄榄球僵尸", "三胞向日葵", "探险家僵尸", "坚果"};

struct 快照战斗 : 基准::无头战斗 {
    std::string 快照行;

    快照战斗() : 无头战斗("paperduel_snapshot_bench") {
        eng::World& w = 世界();
        w.register_template(模板名::铃铛, [](eng::GameObject&) {});
        启动();
        联机::恢复初值();
        联机对局::注册联机对局(w);
        战斗接口::联机模式 = 1;
        w.load_scene(战斗场景名);
        帧(2);
        // The host's own units on its half, mirrors of the joiner's on the other.
        for (int 格 = 0; 格 < 20; ++格) {
            const char* 名 = 快照单位名[格 % 5];
            const 卡牌数值 印 = 背景::查卡牌数值(名);
            const bool 己方 = 格 >= 10;
            牌本体::牌桌.push_back(格);
            单位* u = 生成单位(w, {名, 格, 己方 ? 1 : 2, 印.费用, 印.攻击力, 印.血量,
                                   float(己方 ? 格 : 50000 + 格 + 单位编号::镜像偏移)});
            u->幽灵 = !己方;
        }
        帧(600);
        快照行 = 联机快照::构建(w);
    }
    ~快照战斗() { 联机::恢复初值(); }

    // The joiner's board as the host's snapshot leaves it.
    void 换成接收方() {
        eng::World& w = 世界();
        for (单位* u : w.find_all<单位>()) {
            u->object().destroy();
        }
        帧(1);
        牌本体::牌桌.clear();
        牌本体::回合阶段 = 2;
        联机快照::应用(w, 联机快照::解析(快照行).值());
        帧(600);
    }
};

void BM_SnapshotBuild(benchmark::State& state) {
    快照战斗 s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(联机快照::构建(s.世界()));
    }
    state.counters["bytes"] = double(s.快照行.size());
    state.counters["units"] = double(s.世界().find_all<单位>().size());
}
BENCHMARK(BM_SnapshotBuild)->Unit(benchmark::kMicrosecond);

void BM_SnapshotParseAndApply(benchmark::State& state) {
    快照战斗 s;
    s.换成接收方();
    for (auto _ : state) {
        const auto 快 = 联机快照::解析(s.快照行);
        联机快照::应用(s.世界(), 快.值());
    }
    state.counters["bytes"] = double(s.快照行.size());
    state.counters["units"] = double(s.世界().find_all<单位>().size());
}
BENCHMARK(BM_SnapshotParseAndApply)->Unit(benchmark::kMicrosecond);

} // namespace
