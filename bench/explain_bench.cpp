// What the battle's explanations cost: the tooltip text of the longest skill text of the card file, the
// panel laid out for the card with the most to explain, and one advisor evaluation of the whole pool on
// a full board. Each must stay well inside a frame.
#include "battle/tooltip_text.h"
#include "core/background.h"
#include "engine/platform.h"
#include "engine/render.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "frontend/tooltip.h"
#include "hand/advisor.h"
#include "tests/support/battle_statics.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

// The card file of the game in 背景, once for the process.
void 载入卡牌() {
    static const bool 已载 = [] {
        测试::清空背景();
        const auto 文 = eng::read_file(eng::default_asset_dir() + "/卡牌数据文件.txt");
        if (!文 || 背景::载入卡牌数据(*文)) {
            return false;
        }
        背景::构建卡池();
        return true;
    }();
    if (!已载) {
        std::abort();
    }
}

const std::string& 最长技能() {
    载入卡牌();
    return *std::ranges::max_element(背景::技能列表, {}, &std::string::size);
}

void BM_TooltipTextOfTheLongestSkillText(benchmark::State& state) {
    const std::string& 原 = 最长技能();
    size_t 长 = 0;
    for (auto _ : state) {
        const auto 文 = 悬浮提示文字(原);
        长 = 文 ? 文->size() : 0;
        benchmark::DoNotOptimize(长);
    }
    state.counters["in_bytes"] = double(原.size());
    state.counters["out_bytes"] = double(长);
}
BENCHMARK(BM_TooltipTextOfTheLongestSkillText)->Unit(benchmark::kMicrosecond);

// The panel of the card whose explanation is the longest, from its text to its columns and plate.
void BM_TooltipPanelForTheLongestExplanation(benchmark::State& state) {
    载入卡牌();
    const auto 最长 = std::ranges::max_element(
        背景::技能列表, {}, [](const std::string& t) { return 悬浮提示文字(t).value_or("").size(); });
    eng::World 世界;
    世界.create("置顶文字").add<eng::Canvas>();
    for (auto _ : state) {
        悬浮提示* p = 打开悬浮提示(世界, *最长);
        benchmark::DoNotOptimize(p);
        state.PauseTiming();
        p->object().destroy();
        世界.step(1.0 / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TooltipPanelForTheLongestExplanation)->Unit(benchmark::kMicrosecond);

// Ten units a side and a hand: every pool card is scored against it and the three picks are made.
void BM_AdvisorOverTheWholePoolOnAFullBoard(benchmark::State& state) {
    载入卡牌();
    参谋::局势 势;
    for (int i = 0; i < 10; ++i) {
        势.敌方单位血量.push_back(1 + i % 7);
        势.我方名.emplace_back(i % 2 ? "豌豆射手" : "舞王僵尸");
    }
    势.我方数 = 势.敌方数 = 10;
    势.费用 = 12;
    势.我方血量 = 18;
    势.敌方血量 = 25;
    势.牌库 = 20;
    势.回合 = 6;
    势.手牌 = 5;
    势.敌方攻击 = 24;
    势.我方攻击 = 20;
    size_t 选数 = 0;
    for (auto _ : state) {
        const auto 选 = 参谋::推荐(势);
        选数 = 选.size();
        benchmark::DoNotOptimize(选数);
    }
    state.counters["pool"] = double(背景::卡池.size());
    state.counters["picks"] = double(选数);
}
BENCHMARK(BM_AdvisorOverTheWholePoolOnAFullBoard)->Unit(benchmark::kMicrosecond);

} // namespace
