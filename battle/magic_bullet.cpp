// 魔弹曲线: shapes, hit test and the two lines of the curve.
#include "battle/magic_bullet.h"

#include "battle/unit.h"
#include "core/background.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Draws the curve and tests units against it from one formula, so what is shown and what is hit
// agree. The loaded shape lives in 背景::魔弹曲线类型, where a negative value means none: drawing then
// picks one, while the hit test answers false. The inner line is a child of the outer, and both
// lookup and removal start from the outer object's name.
constexpr const char* 曲线物体 = "魔弹曲线";
constexpr const char* 内层物体 = "魔弹内层";
constexpr float 命中距离 = 1.8f;
constexpr int 点数 = 200;

eng::LineRenderer& 加线(eng::GameObject& o, float 宽, eng::Color 起, eng::Color 终, int 序) {
    auto& 线 = o.add<eng::LineRenderer>();
    线.start_width = 线.end_width = 宽;
    线.start_color = 起;
    线.end_color = 终;
    线.sorting_layer = "卡组选卡";
    线.order_in_layer = 序;
    for (int i = 0; i < 点数; ++i) {
        // The step is 18/199, so the 200 points run from x = -9 to x = 9 with both ends included.
        // Changing 点数 means changing the step too.
        const float x = -9 + float(i) * 0.09045226f;
        线.points.push_back({x, 计算魔弹Y(背景::魔弹曲线类型, x), 0});
    }
    return 线;
}

void 清除曲线线条(eng::World& 世界) {
    if (eng::GameObject* 外 = 世界.find(曲线物体)) {
        外->destroy();
    }
}

} // namespace

float 计算魔弹Y(int 类型, float x) {
    switch (类型) {
    case 0:
        return 3.5f * std::sin(1.2f * x) - 2.5f;
    case 1:
        return 3.5f * std::cos(1.2f * x) - 2.5f;
    case 2:
        return 0.3f * x * x - 5;
    case 3:
        return 2.5f * std::sin(2.5f * x) - 2.5f;
    case 4:
        return 4.5f * std::cos(0.8f * x) - 2.5f;
    case 5:
        return 2 * std::sin(1.5f * x) + 1.5f * std::cos(3 * x) - 2.5f;
    case 6:
        return 0.6f * std::abs(x) - 5;
    case 7: {
        const float u = x + 9;
        // A sawtooth of period 2: x = -9 gives t = 0 and y = -7, x = -8 gives t = 1 and y = -2,
        // and y nears 3 just before x = -7 drops it back. The clamp holds rounding errors inside
        // the period.
        const float t = std::clamp(u - 2 * std::floor(u / 2), 0.f, 2.f);
        return 5 * (t - 1) - 2;
    }
    case 8:
        return 2 * std::sin(4 * x) - 3;
    case 9:
        return 2 * std::sin(1.5f * x) - 4.5f;
    default:
        return 0;
    }
}

std::string 魔弹曲线描述(int 类型) {
    static constexpr const char* 描述[] = {
        "正弦波：y = sin(1.2x) * 3.5 - 2.5",
        "余弦波：y = cos(1.2x) * 3.5 - 2.5",
        "抛物线：y = 0.3x² - 5",
        "高频正弦：y = sin(2.5x) * 2.5 - 2.5",
        "低频余弦：y = cos(0.8x) * 4.5 - 2.5",
        "叠加波：y = sin(1.5x)*2 + cos(3x)*1.5 - 2.5",
        "V 形线：y = |x|*0.6 - 5",
        "锯齿波：y = ((x+9) % 2 - 1) * 5 - 2",
        "超高频正弦：y = sin(4x) * 2 - 3",
        "低位正弦：y = sin(1.5x) * 2 - 4.5",
    };
    // The texts are indexed by shape number, so their order must match the cases of 计算魔弹Y.
    return 类型 >= 0 && 类型 < 10 ? 描述[类型] : "未知曲线";
}

bool 单位碰到魔弹曲线(const 单位& 单) {
    if (背景::魔弹曲线类型 < 0) {
        return false;
    }
    const eng::Vec3 p = 单.object().transform.position();
    // The distance is measured straight up or down at the unit's x, not to the nearest point of
    // the curve. For shape 6 at x = 5 the curve is at -2, so a unit is hit with y strictly between
    // -3.8 and -0.2.
    return std::abs(p.y - 计算魔弹Y(背景::魔弹曲线类型, p.x)) < 命中距离;
}

std::string 决定魔弹曲线类型(eng::Random& 随机) {
    // A new shape needs this bound raised together with the one in 魔弹曲线描述, besides its case and
    // text.
    背景::魔弹曲线类型 = 随机.range(0, 10);
    return 魔弹曲线描述(背景::魔弹曲线类型);
}

void 绘制魔弹曲线(eng::World& 世界) {
    if (背景::魔弹曲线类型 < 0) {
        决定魔弹曲线类型(世界.random());
    }
    // Old lines go first, because the objects are found by name and a second curve of the same
    // name would be ambiguous.
    清除曲线线条(世界);
    eng::GameObject& 外 = 世界.create(曲线物体);
    加线(外, 0.4f, {0.2f, 0.4f, 1, 0.9f}, {0.05f, 0.1f, 0.6f, 0.3f}, 500);
    eng::GameObject& 内 = 世界.create(内层物体, &外);
    加线(内, 0.06f, {0.6f, 0.8f, 1, 1}, {0.3f, 0.5f, 1, 0.8f}, 501);
}

void 清除曲线(eng::World& 世界) {
    清除曲线线条(世界);
    背景::魔弹曲线类型 = -1;
}

eng::Sequence 淡出魔弹曲线(eng::World& 世界, float 持续时间) {
    eng::GameObject* 外 = 世界.find(曲线物体);
    if (!外) {
        co_return;
    }
    std::vector<eng::LineRenderer*> 线条 = {外->get<eng::LineRenderer>()};
    if (eng::GameObject* 内 = 外->find_child(内层物体)) {
        线条.push_back(内->get<eng::LineRenderer>());
    }
    // The starting alphas are kept because each frame scales from them; scaling the current alpha
    // would compound the fade. A start of 0.9 is 0.45 at half time.
    std::vector<std::pair<float, float>> 原透明度;
    for (const auto* 线 : 线条) {
        原透明度.emplace_back(线->start_color.a, 线->end_color.a);
    }
    const double 起 = 世界.time().time;
    // A duration of zero or less skips the loop, and with it the division, and clears at once.
    // Until the loop ends the shape stays loaded, so the hit test still answers for it.
    for (float 过 = 0; 过 < 持续时间; 过 = float(世界.time().time - 起)) {
        for (size_t i = 0; i < 线条.size(); ++i) {
            线条[i]->start_color.a = 原透明度[i].first * (1 - 过 / 持续时间);
            线条[i]->end_color.a = 原透明度[i].second * (1 - 过 / 持续时间);
        }
        co_await eng::NextFrame{};
    }
    清除曲线(世界);
}
