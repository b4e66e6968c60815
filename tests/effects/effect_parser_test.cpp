// One segment to the action it asks for now: the condition picks the branch against the state of the moment.
#include "effects/effect_parser.h"

#include "effects_support.h"

#include <gtest/gtest.h>

namespace {
局面数值 手牌(int 张数) {
    局面数值 局面;
    局面.手牌数 = 张数;
    return 局面;
}
} // namespace

TEST(EffectSegmentParse, TheConditionPicksTheBranchAndOnlyThatOneIsParsed) {
    struct 行 {
        const char* 段;
        int 手牌数;
        const char* 期望;
    };
    const 行 表[] = {
        {"如果 手牌数 是偶数 那么 抽牌", 4, "抽牌 数值=1"},
        {"如果 手牌数 是偶数 那么 抽牌", 3, "（无动作）"},
        {"手牌数 是奇数 那么 抽牌", 3, "抽牌 数值=1"},
        {"如果 手牌数 大于 3 那么 抽牌 1 否则 获得费用 1", 4, "抽牌 数值=1"},
        {"如果 手牌数 大于 3 那么 抽牌 1 否则 获得费用 1", 3, "获得费用 数值=1"},
        {"如果 手牌数 大于 3 那么 否则 获得费用 1", 4, "（无动作）"},
        {"如果 手牌数 大于 3 那么 攻击 否则 获得费用 1", 3, "获得费用 数值=1"}, // the bad branch is not taken
        {"如果 手牌数 大于 3 那么 攻击 否则 获得费用 1", 4, "错误：未知的动作名：攻击"},
        {"如果 手牌数 大于 3 那么 抽牌 1 否则 攻击", 4, "抽牌 数值=1"},
        {"如果 手牌数 大于 未知 那么 抽牌", 4, "错误：不认识这个对象：未知"},
        {"如果 手牌数 + 1 大于 3 那么 抽牌", 4, "错误：条件格式错误，应为 '左 比较符 右' 或 '左 一元比较符'"},
        {"如果 手牌数 大于 3 否则 抽牌 那么 获得费用", 4, "错误：'否则' 不能出现在 '那么' 之前"},
        {"造成伤害 自己 手牌数", 4, "造成伤害 目标「自己」 数值式「手牌数」"}, // values wait for the action
        {"", 4, "（无动作）"},
    };
    for (const auto& [段, 张数, 期望] : 表) {
        EXPECT_EQ(测试::描述(解析效果段(段, 手牌(张数))), 期望) << "段：" << 段 << "，手牌数 " << 张数;
    }
}

TEST(EffectSegmentParse, TheHandPositionNeedsTheCard) {
    局面数值 有牌;
    有牌.手牌位置 = 2;
    EXPECT_EQ(测试::描述(解析效果段("如果 手牌位置 等于 2 那么 抽牌", 有牌)), "抽牌 数值=1");
    EXPECT_EQ(测试::描述(解析效果段("如果 手牌位置 等于 2 那么 抽牌", 局面数值{})),
              "错误：当前卡牌未传递，无法获取手牌位置");
}
