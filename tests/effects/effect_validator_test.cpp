// The editor's verdict on whole DIY card blocks, as typed.
#include "effects/effect_validator.h"

#include <gtest/gtest.h>

namespace {
const std::string k卡面 = "名字：小太阳\n费用：2\n攻击力：1\n血量：3\n技能：会发光\n";

struct 校验行 {
    std::string 块;
    const char* 期望;
};
} // namespace

TEST(EffectValidator, VerdictsOnWholeBlocks) {
    const 校验行 表[] = {
        {"", ""},
        {" \n\r\n\t", ""},
        {k卡面, "正确：无效果内容"},
        {k卡面 + "词条：闪击\n趣闻：会发光\n打出：  \n", "正确：无效果内容"},
        {k卡面 + "打出：抽牌", "正确：效果格式通过"},
        {k卡面 + "打出：抽牌\r\n亡语：召唤 豌豆射手 己方\r\n", "正确：效果格式通过"},
        {k卡面 + "回合开始：如果 手牌数 是偶数 那么 抽牌", "正确：效果格式通过"},
        {k卡面 + "回合开始：如果 手牌位置 大于 2 那么 抽牌", "警告：手牌位置将在游戏中计算"},
        // Names in action values wait for the action to run.
        {k卡面 + "打出：造成伤害 随机敌方单位 手牌位置+1", "正确：效果格式通过"},
        {k卡面 + "打出：造成伤害 随机敌方单位 未知+1", "正确：效果格式通过"},
        // Target combinations are read as the executor reads them, so a run that eats the value fails here.
        {k卡面 + "打出：造成伤害 敌方 前线 攻击力最高 3", "正确：效果格式通过"},
        {k卡面 + "打出：造成伤害 敌方 前线", "错误：造成伤害格式错误，应为：造成伤害 <目标> <数值>"},
        {k卡面 + "打出：如果 手牌数 大于 3", "错误：缺少 '那么' 后面的部分"},
        {k卡面 + "打出：如果 手牌数 + 1 大于 3 那么 抽牌",
         "错误：条件格式错误，应为 '左 比较符 右' 或 '左 一元比较符'"},
        {k卡面 + "打出：如果 手牌数 大于 3 那么 发现", "错误：发现格式错误，应为：发现 <选项1> <选项2> ..."},
        {k卡面 + "打出：如果 手牌数 大于 3 那么  抽牌", "正确：效果格式通过"}, // the action is trimmed
        // After " 那么 " all is one action: the else-part is words past its arguments.
        {k卡面 + "打出：如果 手牌数 大于 3 那么 抽牌 1 否则 攻击", "正确：效果格式通过"},
        {k卡面 + "打出：如果 手牌数 大于 3 那么 抽牌 否则 获得费用 1", "正确：效果格式通过"},
        // Without the leading "如果" the validator sees one action.
        {k卡面 + "打出：手牌数 大于 3 那么 抽牌", "错误：未知的动作名：手牌数"},
        {k卡面 + "打出：抽牌，，攻击 自己，抽牌 2", "错误：未知的动作名：攻击"},
        // Effect lines join into one effect: the first error across the lines is the verdict.
        {k卡面 + "打出：抽牌\n亡语：变形 自己\n法术：攻击", "错误：变形格式错误，应为：变形 <目标> <单位名>"},
        {k卡面 + "抽牌 2", "正确：效果格式通过"},                   // a line without a colon is effect text
        {k卡面 + "：抽牌", "错误：未知的动作名：：抽牌"},           // so is one that starts with it
        {k卡面 + " 名字 ：另一个名字", "正确：无效果内容"},         // labels are trimmed
        {k卡面 + "名字:小太阳", "错误：未知的动作名：名字:小太阳"}, // the ASCII colon is no label
        {k卡面 + "随便什么：抽牌 2：3", "正确：效果格式通过"},      // the first colon ends the label
        // An error that names 手牌位置 in any way is only a warning.
        {k卡面 + "打出：手牌位置", "警告：手牌位置将在游戏中计算"},
        // A cut-off character shows as the replacement character, one for each of its bytes.
        {k卡面 + "打出：攻击\xE4\xB8 自己", "错误：未知的动作名：攻击��"},
        {k卡面 + "打出：\xFF抽牌", "错误：未知的动作名：�抽牌"},
        // A number no battle can bring into 32 bits fails here as it would every time the action runs; names
        // may still bring a sum back, so only sums of numbers alone are judged.
        {k卡面 + "打出：造成伤害 敌方 2147483647", "正确：效果格式通过"},
        {k卡面 + "打出：造成伤害 敌方 2147483648", "错误：数值超出范围：2147483648"},
        {k卡面 + "打出：获得费用 +99999999999", "错误：数值超出范围：+99999999999"},
        {k卡面 + "打出：抽牌 费用+99999999999", "错误：数值超出范围：费用+99999999999"},
        {k卡面 + "打出：如果 手牌数 大于 1 那么 治疗 自己 2147483647+1", "错误：数值超出范围：2147483647+1"},
        {k卡面 + "打出：治疗 自己 -2147483648", "正确：效果格式通过"},
        {k卡面 + "打出：治疗 自己 -2147483647-2", "错误：数值超出范围：-2147483647-2"},
        {k卡面 + "打出：治疗 自己 2147483647+1-费用", "正确：效果格式通过"},
        {k卡面 + "打出：如果 费用 大于 99999999999 那么 抽牌", "错误：不认识这个对象：99999999999"},
    };
    for (const auto& [块, 期望] : 表) {
        EXPECT_EQ(验证语法(块), 期望) << "块：\n" << 块;
    }
}
