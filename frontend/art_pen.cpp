// Shapes and the pen of the generated art (see art_pen.h).
#include "frontend/art_pen.h"

#include <cmath>

namespace 美术 {

namespace {
// Builds outlines as point lists and turns them into marks on a canvas. The shape builders return
// plain geometry; resampling and normals then let 撕边 and 抖动 roughen it at an even spacing. The pen
// passes its colours through 调, rasterises a path into the canvas's scratch mask and paints that
// mask with a texture, finishing one mark before starting the next because the mask is shared.
// Wobble, shift and pressure draw from the pen's one random stream, so adding, removing or
// reordering such calls changes the look of what is drawn after them.
float 长度(点 v) {
    return std::hypot(v.x, v.y);
}

// Points every 步长 pixels along the path (its own corners kept), with the arc length of each.
void 重采样(const 路径& 原, bool 闭合, float 步长, 路径& 出, std::vector<float>& 弧长) {
    // An open path must have at least one point, since n - 1 is unsigned; the callers here return
    // early on shorter input.
    const size_t n = 原.size();
    const size_t 段数 = 闭合 ? n : n - 1;
    float s = 0;
    for (size_t i = 0; i < 段数; ++i) {
        const 点 a = 原[i], b = 原[(i + 1) % n];
        const float len = 长度(b - a);
        // Rounding up keeps the gaps at or below 步长: a 10-pixel edge at step 4 gets 3 pieces of
        // 3.33. The minimum of 1 keeps the corner of a zero-length edge.
        const int k = std::max(1, int(std::ceil(len / 步长)));
        for (int j = 0; j < k; ++j) {
            const float t = float(j) / float(k);
            出.push_back(a + (b - a) * t);
            弧长.push_back(s + len * t);
        }
        s += len;
    }
    // A closed path does not repeat its first point, so its last arc length stops short of the
    // full perimeter.
    if (!闭合) {
        出.push_back(原.back());
        弧长.push_back(s);
    }
}

// Turns the direction between the two neighbours by a quarter, so a corner gets the average of its
// sides. An open end uses itself as the missing neighbour, and coinciding neighbours give a zero
// normal, which leaves the point where it is.
点 法线(const 路径& p, size_t i, bool 闭合) {
    const size_t n = p.size();
    const 点 前 = i > 0 ? p[i - 1] : (闭合 ? p[n - 1] : p[i]);
    const 点 后 = i + 1 < n ? p[i + 1] : (闭合 ? p[0] : p[i]);
    const 点 d = 后 - 前;
    const float len = 长度(d);
    return len > 0 ? 点{-d.y / len, d.x / len} : 点{0, 0};
}
} // namespace

路径 圆形(点 心, float 半径) {
    return 椭圆形(心, 半径, 半径);
}

路径 椭圆形(点 心, float 横半径, float 竖半径, float 角) {
    // The point count follows the larger radius: 51 gives 45 points, while 10 would give 9 and is
    // raised to 14.
    const int n = std::clamp(int(std::max(横半径, 竖半径) * 0.9f), 14, 160);
    路径 p;
    p.reserve(size_t(n));
    const float c = std::cos(角), s = std::sin(角);
    for (int i = 0; i < n; ++i) {
        const float t = 2 * kPi * float(i) / float(n);
        const float x = std::cos(t) * 横半径, y = std::sin(t) * 竖半径;
        p.push_back({心.x + x * c - y * s, 心.y + x * s + y * c});
    }
    return p;
}

路径 矩形(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

路径 圆角矩形(float x0, float y0, float x1, float y1, float 圆角) {
    // The radius is held to half the shorter side so that neighbouring corners cannot overlap.
    const float r = std::min({圆角, (x1 - x0) / 2, (y1 - y0) / 2});
    if (r <= 0.5f) {
        return 矩形(x0, y0, x1, y1);
    }
    路径 p;
    // Corner centres run top right, bottom right, bottom left, top left, matching a0, which starts
    // at straight up and advances a quarter turn each time. Changing one order without the other
    // would cross the outline.
    const 点 角心[4] = {{x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}, {x0 + r, y0 + r}};
    const int 每角 = std::clamp(int(r / 2), 3, 16);
    for (int k = 0; k < 4; ++k) {
        const float a0 = -kPi / 2 + float(k) * kPi / 2;
        for (int i = 0; i <= 每角; ++i) {
            const float a = a0 + kPi / 2 * float(i) / float(每角);
            p.push_back({角心[k].x + std::cos(a) * r, 角心[k].y + std::sin(a) * r});
        }
    }
    return p;
}

路径 星形(点 心, float 外径, float 内径, int 角数, float 起角) {
    路径 p;
    for (int i = 0; i < 角数 * 2; ++i) {
        // Half steps put the inner points midway between the tips: 5 tips make 10 points, 36
        // degrees apart.
        const float a = 起角 + kPi * float(i) / float(角数);
        const float r = i % 2 == 0 ? 外径 : 内径;
        p.push_back({心.x + std::cos(a) * r, 心.y + std::sin(a) * r});
    }
    return p;
}

路径 心形(点 心, float 大小) {
    路径 p;
    const float k = 大小 / 17.f;
    for (int i = 0; i < 48; ++i) {
        const float t = 2 * kPi * float(i) / 48.f;
        const float x = 16 * std::pow(std::sin(t), 3.f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve has y up, so it is flipped here. Its tip is at y = -17, which the scale turns
        // into 大小; after the 0.1 lift it lies 0.9 大小 below 心.
        p.push_back({心.x + x * k, 心.y - y * k - 大小 * 0.1f});
    }
    return p;
}

路径 正多边形(点 心, float 半径, int 边数, float 起角) {
    路径 p;
    for (int i = 0; i < 边数; ++i) {
        const float a = 起角 + 2 * kPi * float(i) / float(边数);
        p.push_back({心.x + std::cos(a) * 半径, 心.y + std::sin(a) * 半径});
    }
    return p;
}

路径 弧(点 心, float 半径, float 起角, float 止角, int 段数) {
    // Without a given count, one segment covers about 4 pixels of arc: a half circle of radius 100
    // is 314 pixels long and gets 78. The absolute value lets arcs run backwards, as 月牙 needs.
    const int n = 段数 > 0 ? 段数 : std::clamp(int(std::abs(止角 - 起角) * 半径 / 4), 4, 120);
    路径 p;
    for (int i = 0; i <= n; ++i) {
        const float a = 起角 + (止角 - 起角) * float(i) / float(n);
        p.push_back({心.x + std::cos(a) * 半径, 心.y + std::sin(a) * 半径});
    }
    return p;
}

路径 二次曲线(点 甲, 点 控, 点 乙, int 段数) {
    路径 p;
    for (int i = 0; i <= 段数; ++i) {
        // Both ends are included, giving 段数 + 1 points; 段数 must be at least 1 because it divides
        // here.
        const float t = float(i) / float(段数), u = 1 - t;
        p.push_back(甲 * (u * u) + 控 * (2 * u * t) + 乙 * (t * t));
    }
    return p;
}

路径 三次曲线(点 甲, 点 控甲, 点 控乙, 点 乙, int 段数) {
    路径 p;
    for (int i = 0; i <= 段数; ++i) {
        const float t = float(i) / float(段数), u = 1 - t;
        p.push_back(甲 * (u * u * u) + 控甲 * (3 * u * u * t) + 控乙 * (3 * u * t * t) + 乙 * (t * t * t));
    }
    return p;
}

路径 月牙(点 心, float 半径) {
    // The outer arc round the left, then back along a smaller circle through both horns: the horns sit
    // at ±0.3π on the outer circle, and a circle centred 0.5 R to the right through them has radius 0.813 R.
    路径 p = 弧(心, 半径, 0.3f * kPi, 1.7f * kPi);
    // The horn at 0.3π is (0.588, 0.809) R; seen from the inner centre 0.5 R to the right it is
    // (0.088, 0.809) R.
    const float 角 = std::atan2(0.809f, 0.088f);
    const 路径 内 = 弧(心 + 点{半径 * 0.5f, 0}, 半径 * 0.813f, 2 * kPi - 角, 角);
    // The inner arc's ends coincide with the horns already in p, so they are left out to avoid
    // doubled points with poor normals.
    p.insert(p.end(), 内.begin() + 1, 内.end() - 1);
    return p;
}

路径 绕(路径 p, 点 心, float 角, float 缩放) {
    // The scale is folded into the sine and cosine, so one multiplication does both turn and
    // resize.
    const float c = std::cos(角) * 缩放, s = std::sin(角) * 缩放;
    for (点& q : p) {
        const 点 d = q - 心;
        q = {心.x + d.x * c - d.y * s, 心.y + d.x * s + d.y * c};
    }
    return p;
}

路径 平移(路径 p, 点 偏移) {
    for (点& q : p) {
        q = q + 偏移;
    }
    return p;
}

路径 撕边(const 路径& 原, float 幅度, 随机& r, float 步长) {
    if (原.size() < 3) {
        return 原;
    }
    路径 p;
    std::vector<float> 弧长;
    重采样(原, true, 步长, p, 弧长);
    路径 出 = p;
    for (size_t i = 0; i < p.size(); ++i) {
        // Mostly small bites with the odd deeper notch, always inward so the sheet keeps its size.
        const float 深 = r.掷(0.12f) ? r.区间(0.6f, 1.f) : r.区间(0, 0.45f);
        // Normals are read from p, not from 出, so a moved point does not tilt its neighbour's.
        // Inward holds for outlines ordered like 矩形; the reverse order would push outward. With 幅度
        // 10 a point moves up to 4.5 pixels, or 6 to 10 at a notch.
        出[i] = p[i] + 法线(p, i, true) * (深 * 幅度);
    }
    return 出;
}

路径 内缩(const 路径& 原, float 距离) {
    float 面积 = 0;
    for (size_t i = 0; i < 原.size(); ++i) {
        const 点 a = 原[i], b = 原[(i + 1) % 原.size()];
        // Sums twice the signed area: 矩形(0, 0, 10, 10) gives +200, and the same points reversed
        // give -200.
        面积 += a.x * b.y - b.x * a.y;
    }
    // With y pointing down, a positive area means the normal (−dy, dx) points inside.
    const float 向 = 面积 > 0 ? 1.f : -1.f;
    路径 出(原.size());
    for (size_t i = 0; i < 原.size(); ++i) {
        // 距离 is measured along each point's averaged normal, so a square's corner moves 10 pixels
        // diagonally while its sides move in only about 7.
        出[i] = 原[i] + 法线(原, i, true) * (距离 * 向);
    }
    return 出;
}

// Both outlines must be non-empty and wind the same way; walking the inner one backwards cancels
// the winding in the hole. Each loop is closed explicitly, so the bridge between them is crossed
// once in each direction and encloses nothing.
路径 环形(const 路径& 外, const 路径& 内) {
    路径 p = 外;
    p.push_back(外.front());
    p.insert(p.end(), 内.rbegin(), 内.rend());
    p.push_back(内.back());
    return p;
}

路径 抖动(const 路径& 原, float 幅度, 随机& r, bool 闭合, float 步长) {
    if (原.size() < 2 || 幅度 <= 0) {
        return 原;
    }
    路径 p;
    std::vector<float> 弧长;
    重采样(原, 闭合, 步长, p, 弧长);
    // Adds the gap from the last sample back to the first, which the arc lengths of a closed path
    // leave out.
    const float 全长 = 弧长.back() + (闭合 ? 长度(p.front() - p.back()) : 0);
    // A closed outline needs whole waves around it, or the line would jump where it started.
    auto 波长 = [&](float 目标) {
        if (!闭合) {
            return 目标;
        }
        // On a 400-pixel outline a target of 90 gives 4.44 waves, rounded to 4 of 100 pixels each;
        // at least one wave is kept on short outlines.
        const float 圈 = std::max(1.f, std::round(全长 / 目标));
        return 全长 / 圈;
    };
    const float λ[3] = {波长(r.区间(70, 130)), 波长(r.区间(26, 40)), 波长(r.区间(11, 16))};
    const float φ[3] = {r.区间(0, 2 * kPi), r.区间(0, 2 * kPi), r.区间(0, 2 * kPi)};
    const float 权[3] = {0.6f, 0.3f, 0.12f};
    路径 出 = p;
    for (size_t i = 0; i < p.size(); ++i) {
        float v = 0;
        for (int k = 0; k < 3; ++k) {
            v += 权[k] * std::sin(2 * kPi * 弧长[i] / λ[k] + φ[k]);
        }
        出[i] = p[i] + 法线(p, i, 闭合) * (v * 幅度);
    }
    return 出;
}

颜色 夜色(颜色 c) {
    const float 亮 = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    const float 饱 = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
    // Only colours both dark and nearly grey become silver. The rest are dimmed with blue kept
    // strongest: white becomes (0.48, 0.56, 0.86). Apply this once per colour, since a second pass
    // would darken the silver again.
    if (亮 < 0.33f && 饱 < 0.12f) {
        return {0.84f, 0.88f, 0.98f, c.a};
    }
    return {c.r * 0.42f + 0.06f, c.g * 0.48f + 0.08f, c.b * 0.62f + 0.24f, c.a};
}

// ---------------------------------------------------------------------------------------------------------
画笔::画笔(画布& 布_, uint64_t 种子, float 比例_)
    : 布(布_), 随(种子), 比例(比例_), 种子_(uint32_t(种子 ^ (种子 >> 32))) {}

void 画笔::描(const 路径& p, float 宽, 颜色 c, bool 闭合, float 抖, bool 重描) {
    if (p.size() < 2) {
        return;
    }
    const 颜色 用 = 调(c);
    const int 遍数 = 重描 ? 2 : 1;
    for (int 遍 = 0; 遍 < 遍数; ++遍) {
        // The second pass wobbles 1.8 times as far, so it separates visibly from the first.
        const 路径 q = 抖动(p, 抖 * 比例 * (遍 == 0 ? 1.f : 1.8f), 随, 闭合, 4.f * std::max(1.f, 比例));
        // Pressure: the line thickens and thins slowly along its length.
        std::vector<float> 各宽(q.size());
        const float φ = 随.区间(0, 6.283f), 频 = 随.区间(0.02f, 0.05f) / std::max(1.f, 比例);
        for (size_t i = 0; i < q.size(); ++i) {
            // The factor swings between 0.64 and 1.12, so a width of 3 at scale 1 varies from 1.92
            // to 3.36 pixels. The second pass is a little over half that.
            各宽[i] = 宽 * 比例 * (遍 == 0 ? 1.f : 0.55f) * (0.88f + 0.24f * std::sin(φ + float(i) * 4 * 频));
        }
        遮罩& m = 布.草稿();
        m.线(q, 宽 * 比例, 闭合, 各宽);
        布.涂(m, 遍 == 0 ? 用 : 透明度(用, 用.a * 0.45f), 质感::铅笔, float(种子_ + uint32_t(遍)));
    }
}

void 画笔::填(const 路径& p, 颜色 c, 质感 q) {
    if (p.size() < 3) {
        return;
    }
    // Crayon never quite follows the outline: a slight shift and its own wobble.
    const 点 偏{随.区间(-1.2f, 1.2f) * 比例, 随.区间(-1.2f, 1.2f) * 比例};
    const 路径 w = 平移(抖动(p, 0.8f * 比例, 随, true, 5.f * std::max(1.f, 比例)), 偏);
    遮罩& m = 布.草稿();
    m.多边形(w);
    布.涂(m, 调(c), q, float(种子_ % 1000));
}

void 画笔::画(const 路径& p, 颜色 填色, float 线宽, 颜色 线色) {
    填(p, 填色);
    if (线宽 > 0) {
        // The fill goes first so the outline stays on top. Lines of 2.5 or wider, including the
        // default 3, are gone over twice.
        描(p, 线宽, 线色, true, 1, 线宽 >= 2.5f);
    }
}

void 画笔::圆(点 心, float 半径, 颜色 填色, float 线宽, 颜色 线色) {
    画(圆形(心, 半径), 填色, 线宽, 线色);
}

// Uses no random numbers, so adding a dot leaves later wobble unchanged.
void 画笔::点点(点 心, float 半径, 颜色 c) {
    遮罩& m = 布.草稿();
    m.圆(心, 半径);
    布.涂(m, 调(c), 质感::实色);
}

void 画笔::纸(const 路径& 纸形, const 纸样& 样) {
    遮罩& m = 布.草稿();
    m.多边形(纸形);
    if (m.空()) {
        return;
    }
    const uint32_t s = 种子_;
    const float 线半 = 样.线宽 * 比例 / 2;
    const 颜色 底 = 调(样.底), 横 = 调(样.横线), 边 = 调(样.边线);
    // Ruled lines depend on the row only and the margin on the column only.
    std::vector<float> 行覆(size_t(m.y1()), 0.f), 列覆(size_t(m.x1()), 0.f);
    // Testing 行距 in the loop condition skips ruling for 0 and keeps the division below from seeing
    // it.
    for (int y = m.y0(); y < m.y1() && 样.行距 > 0; ++y) {
        const float fy = float(y) + 0.5f - 样.顶边;
        if (fy > 0) {
            const float d = fy - std::floor(fy / 样.行距) * 样.行距;
            // The nearer of the lines above and below counts, with a one-pixel soft edge. At a
            // line width of 2.4 and scale 1, a row centre 0.5 away is fully covered and one 1.5
            // away gets 0.2, then multiplied by the line's alpha.
            行覆[size_t(y)] = std::clamp(线半 - std::min(d, 样.行距 - d) + 0.5f, 0.f, 1.f) * 横.a;
        }
    }
    for (int x = m.x0(); x < m.x1() && 样.页边 >= 0; ++x) {
        列覆[size_t(x)] = std::clamp(线半 - std::abs(float(x) + 0.5f - 样.页边) + 0.5f, 0.f, 1.f) * 边.a;
    }
    const float 纹尺 = 1 / std::max(0.3f, 比例);
    布.涂(m, [&](int x, int y) {
        const float n = 纸纹(float(x) * 纹尺, float(y) * 纹尺, s) - 0.5f;
        const float g = 颗粒(x, y, s) - 0.5f;
        const float k = 1 + 样.纤维 * (0.05f * n + 0.015f * g);
        颜色 c{底.r * k, 底.g * k, 底.b * k, 底.a};
        if (const float 覆 = 行覆[size_t(y)]; 覆 > 0) {
            // 覆 already includes the line's alpha, so the line colour takes the paper's alpha
            // here; otherwise it would be weakened twice and alter the sheet's opacity.
            c = 混合(c, 透明度(横, c.a), 覆);
        }
        if (const float 覆 = 列覆[size_t(x)]; 覆 > 0) {
            c = 混合(c, 透明度(边, c.a), 覆);
        }
        return c;
    });
}

// Call this before painting the sheet itself, because it paints the whole shifted shape and not
// just the visible rim.
void 画笔::影(const 路径& 形, float 偏移, float 浓度) {
    // Two offsets give the shadow a soft outer rim.
    for (const float k : {1.f, 0.55f}) {
        遮罩& m = 布.草稿();
        m.多边形(平移(形, {偏移 * k, 偏移 * k}));
        布.涂(m, 调(色(0x2A2118, 浓度 * 0.55f)), 质感::实色);
    }
}

void 画笔::排线(const 路径& 形, float 间距, float 角, 颜色 c, float 宽) {
    if (形.size() < 3) {
        return;
    }
    // The clip shape needs the second scratch mask because the strokes occupy the first until the
    // two are intersected.
    遮罩& 区 = 布.副稿();
    区.多边形(形);
    if (区.空()) {
        return;
    }
    遮罩& m = 布.草稿();
    const 点 心{float(区.x0() + 区.x1()) / 2, float(区.y0() + 区.y1()) / 2};
    // Half the box's diagonal reaches its corners at any angle: a 100 by 60 box gives 58.3, plus 2
    // spare pixels for wobble.
    const float 半 = std::hypot(float(区.x1() - 区.x0()), float(区.y1() - 区.y0())) / 2 + 2;
    const 点 方向{std::cos(角), std::sin(角)}, 横{-std::sin(角), std::cos(角)};
    // 间距 times 比例 must be positive, or t would never reach the end.
    for (float t = -半; t <= 半; t += 间距 * 比例) {
        const 点 基 = 心 + 横 * t;
        const 路径 线{基 - 方向 * 半, 基 + 方向 * 半};
        m.线(抖动(线, 0.6f * 比例, 随, false, 8), 宽 * 比例);
    }
    m.相交(区);
    // All strokes are gathered in one mask and painted once, after clipping, so none spill outside
    // the shape.
    布.涂(m, 调(c), 质感::铅笔, float(种子_ + 3));
}

} // namespace 美术
