// The drawing kit of the generated art: colours, a deterministic random source seeded from picture names,
// coverage masks with anti-aliased polygons, discs and strokes, and a canvas that composites them as
// graphite lines, crayon fills and notebook paper. Everything works on the CPU in pixel coordinates
// (x right, y down, pixel centres at +0.5), so a picture is the same on every run and needs no renderer.
#pragma once

#include "engine/picture.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace 美术 {

inline constexpr float kPi = 3.14159265f;

struct 颜色 {
    float r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB.
constexpr 颜色 色(uint32_t rgb, float a = 1) {
    return {float((rgb >> 16) & 255) / 255.f, float((rgb >> 8) & 255) / 255.f, float(rgb & 255) / 255.f, a};
}
constexpr 颜色 混合(颜色 甲, 颜色 乙, float t) {
    return {甲.r + (乙.r - 甲.r) * t, 甲.g + (乙.g - 甲.g) * t, 甲.b + (乙.b - 甲.b) * t,
            甲.a + (乙.a - 甲.a) * t};
}
constexpr 颜色 透明度(颜色 c, float a) {
    c.a = a;
    return c;
}

inline constexpr 颜色 石墨 = 色(0x3B3B3B);
inline constexpr 颜色 纸色 = 色(0xF4EBD9);

struct 点 {
    float x = 0, y = 0;
    friend 点 operator+(点 a, 点 b) { return {a.x + b.x, a.y + b.y}; }
    friend 点 operator-(点 a, 点 b) { return {a.x - b.x, a.y - b.y}; }
    friend 点 operator*(点 a, float s) { return {a.x * s, a.y * s}; }
};
using 路径 = std::vector<点>;

// FNV-1a over the bytes of the name: stable across builds and library versions, unlike std::hash.
uint64_t 名字哈希(std::string_view 名);

// splitmix64; every picture draws its wobble and variation from one of these seeded by its name.
class 随机 {
  public:
    explicit 随机(uint64_t 种子) : 状态_(种子) {}
    uint64_t 下一个();
    float 小数(); // [0, 1)
    float 区间(float 低, float 高);
    int 整数(int 低, int 高); // [低, 高)
    bool 掷(float 概率) { return 小数() < 概率; }

  private:
    uint64_t 状态_;
};

// Per-pixel coverage in [0, 1]. Shapes are united (the larger coverage wins) and only the rectangle
// that was touched is walked when the mask is painted or cleared.
class 遮罩 {
  public:
    遮罩(int 宽, int 高);
    int 宽() const { return 宽_; }
    int 高() const { return 高_; }
    float 取(int x, int y) const { return 值_[size_t(y) * 宽_ + x]; }
    void 设(int x, int y, float v);
    void 清();
    bool 空() const { return x1_ <= x0_ || y1_ <= y0_; }
    // The touched rectangle [x0, x1) × [y0, y1).
    int x0() const { return x0_; }
    int y0() const { return y0_; }
    int x1() const { return x1_; }
    int y1() const { return y1_; }

    // Non-zero winding, four sub-scanlines per row with exact horizontal coverage.
    void 多边形(const 路径& 形);
    void 圆(点 心, float 半径);
    // A round-capped stroke; widths may differ per point (same length as the path, or empty for 宽).
    void 线(const 路径& 线路, float 宽, bool 闭合 = false, const std::vector<float>& 各宽 = {});
    void 乘(float k);
    // Keeps only what also lies under the other mask (for clipping fills to a sheet).
    void 相交(const 遮罩& 另);

  private:
    void 扩(int x0, int y0, int x1, int y1);
    void 胶囊(点 a, 点 b, float 半宽甲, float 半宽乙);
    int 宽_, 高_;
    std::vector<float> 值_;
    int x0_, y0_, x1_, y1_;
};

enum class 质感 {
    实色, // flat
    铅笔, // grainy graphite
    蜡笔, // flat colour with a light diagonal hatch and grain
};

// Premultiplied RGBA floats; turned into an engine picture (straight alpha, RGBA32 bytes) at the end.
class 画布 {
  public:
    画布(int 宽, int 高);
    // A canvas that starts as a kept layer (see 存底).
    画布(int 宽, int 高, const std::vector<uint32_t>& 底);
    int 宽() const { return 宽_; }
    int 高() const { return 高_; }
    // Scratch masks of the canvas size, cleared; reused so painters do not allocate per shape. Two,
    // for a shape clipped by another.
    遮罩& 草稿();
    遮罩& 副稿();

    void 涂(const 遮罩& m, 颜色 c, 质感 q = 质感::实色, float 种子 = 0);
    // Paints with a colour chosen per pixel (paper, gradients).
    template <class F> void 涂(const 遮罩& m, F&& 取色) {
        for (int y = m.y0(); y < m.y1(); ++y) {
            for (int x = m.x0(); x < m.x1(); ++x) {
                if (const float k = m.取(x, y); k > 0) {
                    叠(x, y, 取色(x, y), k);
                }
            }
        }
    }
    // Lowers the alpha under the mask (holes, torn-out bites).
    void 擦(const 遮罩& m);
    // Recolours every pixel of a rectangle through f (alternate art's night colours).
    template <class F> void 改色(int x0, int y0, int x1, int y1, F&& f) {
        for (int y = std::max(0, y0); y < std::min(高_, y1); ++y) {
            for (int x = std::max(0, x0); x < std::min(宽_, x1); ++x) {
                float* p = &像素_[(size_t(y) * 宽_ + x) * 4];
                if (p[3] <= 0) {
                    continue;
                }
                const 颜色 c = f(颜色{p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]});
                p[0] = c.r * p[3];
                p[1] = c.g * p[3];
                p[2] = c.b * p[3];
            }
        }
    }
    void 叠(int x, int y, 颜色 c, float 覆盖) {
        if (x < 0 || y < 0 || x >= 宽_ || y >= 高_) {
            return;
        }
        const float sa = std::clamp(c.a * 覆盖, 0.f, 1.f);
        float* p = &像素_[(size_t(y) * 宽_ + x) * 4];
        p[0] = c.r * sa + p[0] * (1 - sa);
        p[1] = c.g * sa + p[1] * (1 - sa);
        p[2] = c.b * sa + p[2] * (1 - sa);
        p[3] = sa + p[3] * (1 - sa);
    }
    颜色 取(int x, int y) const; // straight alpha
    // `每单位像素` sets the picture's world size: pictures the game enlarges carry more pixels.
    eng::PicturePtr 成图(const std::string& 名, float 每单位像素 = 100) const;
    // The pixels as premultiplied RGBA bytes: a quarter of the memory for layers that are kept to be
    // painted over again.
    std::vector<uint32_t> 存底() const;

  private:
    int 宽_, 高_;
    std::vector<float> 像素_;
    // Made on first use: most canvases of cards are painted over a kept sheet and need few masks.
    std::optional<遮罩> 草稿_, 副稿_;
};

// A value in [0, 1) that depends only on the pixel and the seed: the grain of paper, graphite and crayon.
inline float 颗粒(int x, int y, uint32_t 种子) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + 种子 * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return float(h >> 8) * (1.f / 16777216.f);
}
// Smooth 2D value noise in [0, 1) over a picture `宽` pixels wide, with features about 横尺度 pixels across
// and 竖尺度 down, read a row at a time: the lattice values a row needs are hashed once for the row, not
// four times at every pixel, so a full-screen texture costs little more than writing its pixels.
class 平滑噪声 {
  public:
    平滑噪声(int 宽, float 横尺度, float 竖尺度, uint32_t 种子);
    void 到行(int y);
    float 取(int x) const {
        const size_t i = size_t(格_[size_t(x)]);
        const float t = 权_[size_t(x)];
        const float 上 = 上_[i] + (上_[i + 1] - 上_[i]) * t, 下 = 下_[i] + (下_[i + 1] - 下_[i]) * t;
        return 上 + (下 - 上) * 竖权_;
    }

  private:
    float 竖尺度_;
    uint32_t 种子_;
    std::vector<int> 格_;        // the lattice column left of each pixel
    std::vector<float> 权_;      // and the smoothed weight of the one right of it
    std::vector<float> 上_, 下_; // the lattice values above and below the current row
    float 竖权_ = 0;
};
// The fibres of paper: smooth noise of about 14 pixels, read from a tile that is shifted by the seed.
float 纸纹(float x, float y, uint32_t 种子);

} // namespace 美术
