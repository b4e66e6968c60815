// The effect language on a 20-segment effect text: the editor's check (run on every keystroke) and the
// run-time parse of every segment; then the check on ever longer texts, which must grow linearly.
#include "effects/effect_parser.h"
#include "effects/effect_text.h"
#include "effects/effect_validator.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
// Twenty segments parted by the full-width "，", with none after the last, so a caller that repeats
// the text has to add one itself.
const std::string k二十段 =
    "如果 手牌数 是偶数 那么 抽牌，造成伤害 随机敌方单位 3，治疗 所有己方单位 2，"
    "如果 己方本体血量 大于 敌方本体血量+5 那么 获得费用 1 否则 抽牌 2，"
    "召唤 豌豆射手 己方，设置单位属性 自己 攻击力 +2，获得词条 自己 闪击，"
    "加入卡组 坚果墙 顶部，设置手牌属性 随机手牌 费用 -1，如果 费用 小于 3 那么 获得费用 +1，"
    "发现 草坪中随机一项 花园中随机一项 豌豆射手，获取手牌 DIY中随机一项，"
    "设置敌方本体血量 -3，变形 随机敌方单位 普通僵尸，魅惑 随机敌方单位，"
    "如果 当前回合数 大于等于 3 那么 消灭 随机敌方单位，沉默 12，离场 自己，"
    "造成伤害 随机敌方单位 手牌数+1，如果 场上单位数 小于等于 4 那么 召唤 坚果墙 己方";
// Ends at the "打出：" label, so effect text appended to it becomes that label's value.
const std::string k卡面 = "名字：二十段\n费用：5\n攻击力：3\n血量：4\n技能：很多事\n打出：";

void BM_EffectValidate20Segments(benchmark::State& state) {
    const std::string 块 = k卡面 + k二十段;
    for (auto _ : state) {
        benchmark::DoNotOptimize(验证语法(块));
    }
}
BENCHMARK(BM_EffectValidate20Segments)->Unit(benchmark::kMicrosecond);

void BM_EffectParseAndValidate20Segments(benchmark::State& state) {
    const std::string 块 = k卡面 + k二十段;
    局面数值 局面;
    // With these numbers the text's first condition holds (4 is even), and so does the fourth
    // segment's: 30 is above 20+5, which selects 获得费用 1 over 抽牌 2.
    局面.手牌数 = 4;
    局面.我方本体血量 = 30;
    局面.敌方本体血量 = 20;
    for (auto _ : state) {
        benchmark::DoNotOptimize(验证语法(块));
        for (std::string_view 段 : 切分效果段(k二十段)) {
            benchmark::DoNotOptimize(解析效果段(段, 局面));
        }
    }
}
BENCHMARK(BM_EffectParseAndValidate20Segments)->Unit(benchmark::kMicrosecond);

void BM_EffectValidateLong(benchmark::State& state) {
    std::string 文;
    // Built before timing starts; 1024 copies make 20480 segments, with a separator left at the
    // end.
    for (int64_t i = 0; i < state.range(0); ++i) {
        文 += k二十段 + "，";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(验证语法(文));
    }
    // N counts copies, not bytes; each copy has the same length, so a linear fit means the same
    // for both.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EffectValidateLong)
    ->RangeMultiplier(4)
    ->Range(1, 1024)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);
} // namespace
