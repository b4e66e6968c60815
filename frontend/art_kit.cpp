// The drawing kit of the generated art (see art_kit.h).
#include "frontend/art_kit.h"

#include <array>
#include <cmath>

namespace 美术 {

uint64_t 名字哈希(std::string_view 名) {
    uint64_t h = 14695981039346656037ull;
    // Read as unsigned, so that bytes from 0x80 up, as in UTF-8 Chinese names, do not sign-extend
    // into the upper bits of the hash.
    for (const unsigned char ch : 名) {
        h ^= ch;
        h *= 1099511628211ull;
    }
    return h;
}

// The state moves by a fixed step and the result is a scrambled copy of it, so an added draw
// shifts the values of all draws after it.
uint64_t 随机::下一个() {
    uint64_t z = (状态_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float 随机::小数() {
    // 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding cannot reach 1.
    return float(下一个() >> 40) * (1.f / 16777216.f);
}

float 随机::区间(float 低, float 高) {
    return 低 + (高 - 低) * 小数();
}

int 随机::整数(int 低, int 高) {
    // An empty or reversed range uses up no draw and never reaches the modulo, which would divide
    // by zero.
    if (高 <= 低) {
        return 低;
    }
    return 低 + int(下一个() % uint64_t(高 - 低));
}

namespace {
float 平滑(float t) {
    return t * t * (3 - 2 * t);
}
} // namespace

// Works out each pixel's lattice column and smoothed weight once. With a scale of 30, pixel 45
// lies at 1.5: column 1, weight 0.5. Neither scale may be zero.
平滑噪声::平滑噪声(int 宽, float 横尺度, float 竖尺度, uint32_t 种子)
    : 竖尺度_(竖尺度), 种子_(种子), 格_(size_t(std::max(1, 宽))), 权_(格_.size()) {
    for (size_t x = 0; x < 格_.size(); ++x) {
        const float f = float(x) / 横尺度;
        格_[x] = int(std::floor(f));
        权_[x] = 平滑(f - float(格_[x]));
    }
    // 取 reads columns i and i + 1, hence the two extra: a last pixel in column 3 needs columns 0
    // to 4.
    上_.resize(size_t(格_.back()) + 2);
    下_.resize(上_.size());
}

// 取 answers for the row last passed here, and gives 0 before the first call. Rows may come in any
// order, as nothing carries over between them.
void 平滑噪声::到行(int y) {
    const float f = float(y) / 竖尺度_;
    const int 行 = int(std::floor(f));
    竖权_ = 平滑(f - float(行));
    for (size_t i = 0; i < 上_.size(); ++i) {
        上_[i] = 颗粒(int(i), 行, 种子_);
        下_[i] = 颗粒(int(i), 行 + 1, 种子_);
    }
}

float 纸纹(float x, float y, uint32_t 种子) {
    constexpr int kTile = 256;
    // Computed once: paper covers most pictures and the noise is the costliest part of it.
    static const std::vector<float> 瓦 = [] {
        std::vector<float> t(size_t(kTile) * kTile);
        for (int j = 0; j < kTile; ++j) {
            for (int i = 0; i < kTile; ++i) {
                // Wrapping lattice (256 / 16) so the tile repeats without a seam.
                const float fx = float(i) / 16.f, fy = float(j) / 16.f;
                const int ix = int(fx), iy = int(fy);
                float tx = fx - float(ix), ty = fy - float(iy);
                tx = tx * tx * (3 - 2 * tx);
                ty = ty * ty * (3 - 2 * ty);
                auto v = [](int a, int b) { return 颗粒(a & 15, b & 15, 77); };
                const float top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * tx;
                const float bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * tx;
                t[size_t(j) * kTile + size_t(i)] = top + (bottom - top) * ty;
            }
        }
        return t;
    }();
    // The seed's low byte shifts the tile across and the next byte shifts it down; higher bits
    // have no effect. The mask wraps the sum, so x = 250 with a shift of 10 reads column 4.
    const int i = (int(x) + int(种子 & 255)) & (kTile - 1),
              j = (int(y) + int((种子 >> 8) & 255)) & (kTile - 1);
    return 瓦[size_t(j) * kTile + size_t(i)];
}

// ---------------------------------------------------------------------------------------------------------
遮罩::遮罩(int 宽, int 高)
    : 宽_(std::max(1, 宽)), 高_(std::max(1, 高)), 值_(size_t(宽_) * 高_, 0.f), x0_(宽_), y0_(高_), x1_(0),
      y1_(0) {}

// An untouched mask has an inverted box (x0 = width, x1 = 0), so the first shape sets it exactly.
// Nothing is clipped here: callers pass coordinates already inside the mask.
void 遮罩::扩(int x0, int y0, int x1, int y1) {
    x0_ = std::min(x0_, x0);
    y0_ = std::min(y0_, y0);
    x1_ = std::max(x1_, x1);
    y1_ = std::max(y1_, y1);
}

void 遮罩::设(int x, int y, float v) {
    if (x < 0 || y < 0 || x >= 宽_ || y >= 高_) {
        return;
    }
    值_[size_t(y) * 宽_ + x] = v;
    扩(x, y, x + 1, y + 1);
}

// Zeroing the box is enough because each method that writes coverage outside it also calls 扩. On
// an untouched mask the loop does not run, so the negative width is never used.
void 遮罩::清() {
    for (int y = y0_; y < y1_; ++y) {
        std::fill_n(&值_[size_t(y) * 宽_ + x0_], x1_ - x0_, 0.f);
    }
    x0_ = 宽_;
    y0_ = 高_;
    x1_ = y1_ = 0;
}

void 遮罩::乘(float k) {
    for (int y = y0_; y < y1_; ++y) {
        for (int x = x0_; x < x1_; ++x) {
            值_[size_t(y) * 宽_ + x] *= k;
        }
    }
}

void 遮罩::相交(const 遮罩& 另) {
    for (int y = y0_; y < y1_; ++y) {
        for (int x = x0_; x < x1_; ++x) {
            // 取 does not check its arguments, so pixels beyond a smaller mask must be caught here;
            // they become 0.
            const bool 在内 = x < 另.宽() && y < 另.高();
            值_[size_t(y) * 宽_ + x] *= 在内 ? 另.取(x, y) : 0.f;
        }
    }
}

// Edges sorted by their top enter an active list, each sub-scanline sorts its crossings, and the
// spans between them add up in a row buffer that is then merged into the mask. The path closes
// itself; fewer than three points draw nothing.
void 遮罩::多边形(const 路径& 形) {
    if (形.size() < 3) {
        return;
    }
    // Stored from top to bottom: x0 is the x at y0, 斜 the change of x per unit of y, and 向 tells
    // whether the path ran down (1) or up (-1).
    struct 边 {
        float y0, y1, x0, 斜;
        int 向;
    };
    std::vector<边> 边表;
    边表.reserve(形.size());
    float 左 = 形[0].x, 右 = 形[0].x;
    for (size_t i = 0; i < 形.size(); ++i) {
        const 点 a = 形[i], b = 形[(i + 1) % 形.size()];
        左 = std::min(左, a.x);
        右 = std::max(右, a.x);
        // A level edge crosses no scanline and would divide by zero in the slope.
        if (a.y == b.y) {
            continue;
        }
        const bool 下行 = b.y > a.y;
        const 点 上 = 下行 ? a : b, 下 = 下行 ? b : a;
        边表.push_back({上.y, 下.y, 上.x, (下.x - 上.x) / (下.y - 上.y), 下行 ? 1 : -1});
    }
    if (边表.empty()) {
        return;
    }
    // In this order one cursor, 下一条, can feed the active list without ever going back.
    std::sort(边表.begin(), 边表.end(), [](const 边& p, const 边& q) { return p.y0 < q.y0; });
    float 上沿 = 边表.front().y0, 下沿 = 边表.front().y1;
    for (const 边& e : 边表) {
        下沿 = std::max(下沿, e.y1);
    }
    const int rx0 = std::max(0, int(std::floor(左))), rx1 = std::min(宽_, int(std::ceil(右)) + 1);
    const int ry0 = std::max(0, int(std::floor(上沿))), ry1 = std::min(高_, int(std::ceil(下沿)) + 1);
    if (rx1 <= rx0 || ry1 <= ry0) {
        return;
    }
    struct 交点 {
        float x;
        int 向;
    };
    std::vector<float> 行(size_t(rx1 - rx0) + 1);
    std::vector<交点> 交;
    std::vector<const 边*> 活动;
    size_t 下一条 = 0;
    // Adds one sub-scanline's span, worth at most a quarter per pixel. From 2.5 to 5.25, pixel 2
    // gets 0.125, pixels 3 and 4 get 0.25 each and pixel 5 gets 0.0625.
    auto 铺 = [&](float xa, float xb) {
        xa = std::clamp(xa, float(rx0), float(rx1));
        xb = std::clamp(xb, float(rx0), float(rx1));
        if (xb <= xa) {
            return;
        }
        const int ia = int(xa), ib = int(xb);
        if (ia == ib) {
            行[size_t(ia - rx0)] += 0.25f * (xb - xa);
            return;
        }
        行[size_t(ia - rx0)] += 0.25f * (float(ia + 1) - xa);
        for (int i = ia + 1; i < ib; ++i) {
            行[size_t(i - rx0)] += 0.25f;
        }
        if (ib < rx1) {
            行[size_t(ib - rx0)] += 0.25f * (xb - float(ib));
        }
    };
    for (int y = ry0; y < ry1; ++y) {
        std::fill(行.begin(), 行.end(), 0.f);
        bool 有 = false;
        for (int k = 0; k < 4; ++k) {
            const float ys = float(y) + (float(k) + 0.5f) / 4.f;
            // An edge counts from its top up to but not including its bottom, so a vertex on the
            // sample line, where one edge ends and the next begins, is not counted twice.
            while (下一条 < 边表.size() && 边表[下一条].y0 <= ys) {
                活动.push_back(&边表[下一条++]);
            }
            std::erase_if(活动, [&](const 边* e) { return e->y1 <= ys; });
            交.clear();
            for (const 边* e : 活动) {
                交.push_back({e->x0 + (ys - e->y0) * e->斜, e->向});
            }
            std::sort(交.begin(), 交.end(), [](const 交点& p, const 交点& q) { return p.x < q.x; });
            // A span opens when the winding leaves zero and closes when it returns: directions 1,
            // 1, -1, -1 give 1, 2, 1, 0 and a single span, so overlapping parts stay filled.
            int 绕 = 0;
            float 起 = 0;
            for (const 交点& c : 交) {
                const int 前 = 绕;
                绕 += c.向;
                if (前 == 0 && 绕 != 0) {
                    起 = c.x;
                } else if (前 != 0 && 绕 == 0) {
                    铺(起, c.x);
                    有 = true;
                }
            }
        }
        if (!有) {
            continue;
        }
        for (int x = rx0; x < rx1; ++x) {
            const float v = std::min(1.f, 行[size_t(x - rx0)]);
            float& d = 值_[size_t(y) * 宽_ + x];
            d = std::max(d, v);
        }
        扩(rx0, y, rx1, y + 1);
    }
}

void 遮罩::圆(点 心, float 半径) {
    const int x0 = std::max(0, int(std::floor(心.x - 半径 - 1))),
              x1 = std::min(宽_, int(std::ceil(心.x + 半径 + 1)));
    const int y0 = std::max(0, int(std::floor(心.y - 半径 - 1))),
              y1 = std::min(高_, int(std::ceil(心.y + 半径 + 1)));
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float dx = float(x) + 0.5f - 心.x, dy = float(y) + 0.5f - 心.y;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Coverage falls from 1 to 0 over one pixel around the rim: it is 0.5 at exactly the
            // radius and 0 from half a pixel beyond it.
            const float v = std::clamp(半径 - d + 0.5f, 0.f, 1.f);
            float& m = 值_[size_t(y) * 宽_ + x];
            m = std::max(m, v);
        }
    }
    扩(x0, y0, x1, y1);
}

void 遮罩::胶囊(点 a, 点 b, float 半宽甲, float 半宽乙) {
    const float r = std::max(半宽甲, 半宽乙) + 1;
    const int x0 = std::max(0, int(std::floor(std::min(a.x, b.x) - r)));
    const int x1 = std::min(宽_, int(std::ceil(std::max(a.x, b.x) + r)));
    const int y0 = std::max(0, int(std::floor(std::min(a.y, b.y) - r)));
    const int y1 = std::min(高_, int(std::ceil(std::max(a.y, b.y) + r)));
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    const 点 d = b - a;
    const float 长方 = d.x * d.x + d.y * d.y;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const 点 p{float(x) + 0.5f, float(y) + 0.5f};
            // The nearest point of the segment, as a fraction from a to b. Clamping it gives the
            // round ends; a segment of no length takes t = 0 and becomes a disc.
            float t = 长方 > 0 ? ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / 长方 : 0;
            t = std::clamp(t, 0.f, 1.f);
            const float hw = 半宽甲 + (半宽乙 - 半宽甲) * t;
            const float ex = p.x - a.x - d.x * t, ey = p.y - a.y - d.y * t;
            const float 外 = std::max(hw, 0.5f) + 0.5f;
            if (ex * ex + ey * ey >= 外 * 外) {
                continue;
            }
            const float dist = std::sqrt(ex * ex + ey * ey);
            // Lines thinner than a pixel keep a pixel's footprint but fade, so they do not vanish.
            const float 有效 = std::max(hw, 0.5f);
            // A stroke 0.5 wide has hw = 0.25 and peaks at 0.5 on its centre line; a width of 0
            // leaves no coverage.
            const float v = std::clamp(有效 - dist + 0.5f, 0.f, 1.f) * std::min(1.f, 2 * hw);
            float& m = 值_[size_t(y) * 宽_ + x];
            m = std::max(m, v);
        }
    }
    扩(x0, y0, x1, y1);
}

void 遮罩::线(const 路径& 线路, float 宽, bool 闭合, const std::vector<float>& 各宽) {
    const size_t n = 线路.size();
    if (n == 0) {
        return;
    }
    // 各宽 counts only when it has one entry per point; otherwise the single width applies
    // throughout.
    auto 半宽 = [&](size_t i) { return (各宽.size() == n ? 各宽[i] : 宽) / 2; };
    if (n == 1) {
        圆(线路[0], 半宽(0));
        return;
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        胶囊(线路[i], 线路[i + 1], 半宽(i), 半宽(i + 1));
    }
    if (闭合) {
        胶囊(线路[n - 1], 线路[0], 半宽(n - 1), 半宽(0));
    }
}

// ---------------------------------------------------------------------------------------------------------
画布::画布(int 宽, int 高) : 宽_(std::max(1, 宽)), 高_(std::max(1, 高)), 像素_(size_t(宽_) * 高_ * 4, 0.f) {}

画布::画布(int 宽, int 高, const std::vector<uint32_t>& 底) : 宽_(std::max(1, 宽)), 高_(std::max(1, 高)) {
    static const std::array<float, 256> 级 = [] {
        std::array<float, 256> t{};
        for (size_t i = 0; i < t.size(); ++i) {
            t[i] = float(i) / 255.f;
        }
        return t;
    }();
    像素_.resize(size_t(宽_) * 高_ * 4);
    // A short 底 leaves the remaining pixels transparent, and surplus entries are ignored.
    const size_t n = std::min(底.size(), size_t(宽_) * 高_);
    for (size_t i = 0; i < n; ++i) {
        const uint32_t v = 底[i];
        float* p = &像素_[i * 4];
        p[0] = 级[v & 255];
        p[1] = 级[(v >> 8) & 255];
        p[2] = 级[(v >> 16) & 255];
        p[3] = 级[v >> 24];
    }
}

遮罩& 画布::草稿() {
    if (!草稿_) {
        草稿_.emplace(宽_, 高_);
    }
    // The same mask is handed out each time, so a shape must be painted before the next call wipes
    // it.
    草稿_->清();
    return *草稿_;
}

遮罩& 画布::副稿() {
    if (!副稿_) {
        副稿_.emplace(宽_, 高_);
    }
    副稿_->清();
    return *副稿_;
}

void 画布::涂(const 遮罩& m, 颜色 c, 质感 q, float 种子) {
    const auto s = uint32_t(种子);
    const 颜色 暗 = 混合(c, 色(0x000000, c.a), 0.1f);
    const 颜色 亮 = 混合(c, 色(0xFFFFFF, c.a), 0.25f);
    for (int y = m.y0(); y < m.y1(); ++y) {
        const float 波 = 3.f * std::sin(float(y) * 0.045f + 种子);
        for (int x = m.x0(); x < m.x1(); ++x) {
            float k = m.取(x, y);
            if (k <= 0) {
                continue;
            }
            颜色 用 = c;
            if (q == 质感::铅笔) {
                k *= 0.72f + 0.28f * 颗粒(x, y, s);
            } else if (q == 质感::蜡笔) {
                const float g = 颗粒(x, y, s + 7);
                // Darkens two of every nine diagonals, bent by the wave. 900 is a multiple of 9,
                // so it leaves the pattern in place but keeps the sum from going negative, where %
                // would give a negative remainder and count as dark.
                if ((x + y + int(波) + 900) % 9 < 2) {
                    用 = 暗;
                } else if (g > 0.94f) {
                    用 = 亮;
                }
                k *= 0.94f + 0.06f * g;
            }
            叠(x, y, 用, k);
        }
    }
}

void 画布::擦(const 遮罩& m) {
    for (int y = m.y0(); y < m.y1(); ++y) {
        for (int x = m.x0(); x < m.x1(); ++x) {
            const float k = 1 - m.取(x, y);
            float* p = &像素_[(size_t(y) * 宽_ + x) * 4];
            for (int i = 0; i < 4; ++i) {
                p[i] *= k;
            }
        }
    }
}

颜色 画布::取(int x, int y) const {
    const float* p = &像素_[(size_t(y) * 宽_ + x) * 4];
    if (p[3] <= 0) {
        return {0, 0, 0, 0};
    }
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

eng::PicturePtr 画布::成图(const std::string& 名, float 每单位像素) const {
    std::vector<uint32_t> 像素(size_t(宽_) * 高_);
    for (size_t i = 0; i < 像素.size(); ++i) {
        const float* p = &像素_[i * 4];
        if (p[3] <= 0) {
            continue;
        }
        // Undoes the premultiplication and scales to bytes in one step: 0.25 red at alpha 0.5
        // gives 0.25 * 510 = 127.5, stored as 128.
        const float 倒 = 255.f / p[3];
        auto 字节 = [](float v) { return uint32_t(std::min(255.f, v) + 0.5f); };
        像素[i] = 字节(p[0] * 倒) | 字节(p[1] * 倒) << 8 | 字节(p[2] * 倒) << 16 | 字节(p[3] * 255.f) << 24;
    }
    return std::make_shared<eng::Picture>(名, 宽_, 高_, std::move(像素), 每单位像素);
}

std::vector<uint32_t> 画布::存底() const {
    std::vector<uint32_t> 底(size_t(宽_) * 高_);
    // The channels stay premultiplied, unlike in 成图, so the constructor that takes 底 can load them
    // as they are.
    auto 字节 = [](float v) { return uint32_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    for (size_t i = 0; i < 底.size(); ++i) {
        const float* p = &像素_[i * 4];
        底[i] = 字节(p[0]) | 字节(p[1]) << 8 | 字节(p[2]) << 16 | 字节(p[3]) << 24;
    }
    return 底;
}

} // namespace 美术
