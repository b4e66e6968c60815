// Colour as a viewer sees it: WCAG 2.x relative luminance and contrast ratio, CIE L*a*b* and the CIEDE2000
// difference, and dichromat simulations (protanopia and deuteranopia after Machado 2009 at severity 1,
// tritanopia after Brettel 1997) and plain greyscale, all from 8-bit sRGB.
#pragma once

#include "tests/support/screenshot.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace 测试 {

// Channels in linear light, 0 to 1 when they come from 线性. A simulated colour can leave that
// range, and it is clamped only when 伽马化 encodes it.
struct 线性色 {
    double r = 0, g = 0, b = 0;
};

inline double 线性化(int 值) {
    const double c = 值 / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
// The clamp comes first because the simulation matrices have negative entries. Pure red under 红色盲
// gives a linear blue of -0.003882, which becomes 0.
inline int 伽马化(double c) {
    c = std::clamp(c, 0.0, 1.0);
    const double v = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return int(std::lround(v * 255));
}
inline 线性色 线性(颜色 c) {
    return {线性化(c.r), 线性化(c.g), 线性化(c.b)};
}

inline double 相对亮度(颜色 c) {
    const 线性色 l = 线性(c);
    return 0.2126 * l.r + 0.7152 * l.g + 0.0722 * l.b;
}
// Takes two luminances in either order. The 0.05 keeps the divisor above zero for black: white on
// black gives 1.05 / 0.05 = 21.
inline double 对比度(double 亮甲, double 亮乙) {
    return (std::max(亮甲, 亮乙) + 0.05) / (std::min(亮甲, 亮乙) + 0.05);
}

enum class 色觉 { 红色盲, 绿色盲, 蓝色盲, 灰度 };

using 矩阵 = std::array<double, 9>;
// The matrix is stored row by row, one row for each output channel.
inline 线性色 乘(const 矩阵& m, 线性色 c) {
    return {m[0] * c.r + m[1] * c.g + m[2] * c.b, m[3] * c.r + m[4] * c.g + m[5] * c.b,
            m[6] * c.r + m[7] * c.g + m[8] * c.b};
}

inline 颜色 模拟(色觉 类, 颜色 c) {
    static constexpr 矩阵 k红{0.152286, 1.052583,  -0.204868, 0.114503, 0.786281,
                              0.099216, -0.003882, -0.048116, 1.051998};
    static constexpr 矩阵 k绿{0.367322, 0.860646,  -0.227968, 0.280085, 0.672501,
                              0.047413, -0.011820, 0.042940,  0.968881};
    // Brettel's two half-planes for the tritan confusion lines, in linear sRGB.
    static constexpr 矩阵 k蓝一{1.01277, 0.13548, -0.14826, -0.01243, 0.86812,
                                0.14431, 0.07589, 0.80500,  0.11911};
    static constexpr 矩阵 k蓝二{0.93678, 0.18979,  -0.12657, 0.06154, 0.81526,
                                0.12320, -0.37562, 1.12767,  0.24796};
    const 线性色 l = 线性(c);
    线性色 o;
    switch (类) {
    case 色觉::红色盲:
        o = 乘(k红, l);
        break;
    case 色觉::绿色盲:
        o = 乘(k绿, l);
        break;
    case 色觉::蓝色盲:
        // The sign tells which side of the dividing plane the colour lies on: pure red gives
        // 0.03901 and takes k蓝一, pure blue gives -0.01113 and takes k蓝二. Greys lie on the plane,
        // where rounding may pick either, but the rows of both matrices sum to about 1, so a grey
        // stays grey.
        o = 乘(0.03901 * l.r - 0.02788 * l.g - 0.01113 * l.b >= 0 ? k蓝一 : k蓝二, l);
        break;
    case 色觉::灰度: {
        const double y = 0.2126 * l.r + 0.7152 * l.g + 0.0722 * l.b;
        o = {y, y, y};
        break;
    }
    }
    return {伽马化(o.r), 伽马化(o.g), 伽马化(o.b)};
}

struct 实验室色 {
    double L = 0, a = 0, b = 0;
};

inline 实验室色 转实验室(颜色 c) {
    const 线性色 l = 线性(c);
    const double X = (0.4124 * l.r + 0.3576 * l.g + 0.1805 * l.b) / 0.95047;
    const double Y = 0.2126 * l.r + 0.7152 * l.g + 0.0722 * l.b;
    const double Z = (0.0193 * l.r + 0.1192 * l.g + 0.9505 * l.b) / 1.08883;
    // The straight piece near zero replaces the cube root for very dark colours. Black gives 16 /
    // 116 on all three axes, so L, a and b come out as 0.
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
}

inline double 色差2000(实验室色 p, 实验室色 q) {
    constexpr double 度 = 3.14159265358979323846 / 180;
    const double C1 = std::hypot(p.a, p.b), C2 = std::hypot(q.a, q.b), Cm = (C1 + C2) / 2;
    // G nears 0.5 for almost neutral pairs, stretching a by up to half, and fades towards 0 as
    // chroma grows.
    const double G = 0.5 * (1 - std::sqrt(std::pow(Cm, 7) / (std::pow(Cm, 7) + std::pow(25.0, 7))));
    const double a1 = (1 + G) * p.a, a2 = (1 + G) * q.a;
    const double c1 = std::hypot(a1, p.b), c2 = std::hypot(a2, q.b);
    const auto 色相 = [](double b, double a) {
        const double h = std::atan2(b, a) / 度;
        return h < 0 ? h + 360 : h;
    };
    const double h1 = 色相(p.b, a1), h2 = 色相(q.b, a2);
    double dh = h2 - h1;
    // A grey has no hue, so it adds no hue difference. Otherwise the turn takes the short way
    // round: from 350 to 10 degrees, -340 becomes 20.
    if (c1 * c2 == 0) {
        dh = 0;
    } else if (dh > 180) {
        dh -= 360;
    } else if (dh < -180) {
        dh += 360;
    }
    const double dL = q.L - p.L, dC = c2 - c1, dH = 2 * std::sqrt(c1 * c2) * std::sin(dh / 2 * 度);
    const double Lm = (p.L + q.L) / 2, cm = (c1 + c2) / 2;
    double hm = h1 + h2;
    if (c1 * c2 != 0) {
        // The mean must lie on the short arc too: 350 and 20 give (370 - 360) / 2 = 5, not 185.
        // With a grey, hm stays the plain sum.
        hm = std::abs(h1 - h2) > 180 ? (h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2)
                                     : (h1 + h2) / 2;
    }
    const double T = 1 - 0.17 * std::cos((hm - 30) * 度) + 0.24 * std::cos(2 * hm * 度) +
                     0.32 * std::cos((3 * hm + 6) * 度) - 0.20 * std::cos((4 * hm - 63) * 度);
    const double SL = 1 + 0.015 * (Lm - 50) * (Lm - 50) / std::sqrt(20 + (Lm - 50) * (Lm - 50));
    const double SC = 1 + 0.045 * cm, SH = 1 + 0.015 * cm * T;
    // RT multiplies c * h below, so dC and dH must keep their signs.
    const double RT = -2 * std::sqrt(std::pow(cm, 7) / (std::pow(cm, 7) + std::pow(25.0, 7))) *
                      std::sin(60 * std::exp(-std::pow((hm - 275) / 25, 2)) * 度);
    const double l = dL / SL, c = dC / SC, h = dH / SH;
    return std::sqrt(l * l + c * c + h * h + RT * c * h);
}

// The mean colour of 区 as 类 sees it, in L*a*b* (the simulation runs pixel by pixel, before the mean).
inline 实验室色 所见平均(const 截图& 图, 像素区 区, const 色觉* 类) {
    实验室色 和;
    int n = 0;
    // The area is clipped to the picture. If nothing is left, the result is all zeros, the same as
    // black. A null 类 averages the unsimulated colours.
    for (int y = std::max(区.y, 0); y < std::min(区.y + 区.h, 图.高()); ++y) {
        for (int x = std::max(区.x, 0); x < std::min(区.x + 区.w, 图.宽()); ++x) {
            const 实验室色 c = 转实验室(类 ? 模拟(*类, 图.at(x, y)) : 图.at(x, y));
            和.L += c.L, 和.a += c.a, 和.b += c.b;
            ++n;
        }
    }
    return n ? 实验室色{和.L / n, 和.a / n, 和.b / n} : 和;
}

} // namespace 测试
