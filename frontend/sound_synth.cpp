// The synthesiser behind the game's sounds (see sound_synth.h).
#include "frontend/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace 音 {

namespace {
constexpr float kPi = 3.14159265f;

// Only ever lengthens, filling with silence, so a short layer added after a long one doesn't cut
// it off.
void 确保长(样本& s, size_t n) {
    if (s.size() < n) {
        s.resize(n, 0.f);
    }
}

// Attack of a few milliseconds: enough to keep a struck sound from clicking.
float 起音(size_t i, size_t 长) {
    return i < 长 ? float(i) / float(长) : 1.f;
}
} // namespace

// Negative times count as zero and fractions of a sample are dropped: 0.004 s is 176.4 and gives
// 176.
size_t 秒到样(float 秒) {
    return size_t(std::max(0.f, 秒) * float(kRate));
}

float 噪声::下一个() {
    uint64_t z = (状态_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result can't round up to 1.
    return float(z >> 40) / 8388608.f - 1.f;
}

// Dividing by a0 here saves 过 a division per sample. The frequency must stay above zero and below
// half the sample rate, and q above zero; otherwise alpha is no longer positive and the filter
// doesn't settle.
template <class 分子> 滤波 滤波::二阶(float 频率, float q, 分子 取分子) {
    const float w = 2 * kPi * 频率 / float(kRate), c = std::cos(w), a = std::sin(w) / (2 * q), a0 = 1 + a;
    const auto [n0, n1, n2] = 取分子(c, a);
    滤波 f;
    f.b0 = n0 / a0;
    f.b1 = n1 / a0;
    f.b2 = n2 / a0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - a) / a0;
    return f;
}

滤波 滤波::低通(float 频率, float q) {
    return 二阶(频率, q, [](float c, float) { return std::tuple{(1 - c) / 2, 1 - c, (1 - c) / 2}; });
}

滤波 滤波::高通(float 频率, float q) {
    return 二阶(频率, q, [](float c, float) { return std::tuple{(1 + c) / 2, -(1 + c), (1 + c) / 2}; });
}

滤波 滤波::带通(float 频率, float q) {
    return 二阶(频率, q, [](float, float a) { return std::tuple{a, 0.f, -a}; });
}

// Copies the coefficients only. Assigning the whole filter would also clear the past samples and
// put a click at each step of a sweep.
void 滤波::移带(float 频率, float q) {
    const 滤波 新 = 带通(频率, q);
    b0 = 新.b0;
    b1 = 新.b1;
    b2 = 新.b2;
    a1 = 新.a1;
    a2 = 新.a2;
}

float 滤波::过(float x) {
    const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

void 敲击(样本& 出, size_t 起, float 频率, float 响度, const std::vector<泛音>& 泛音们, float 长秒) {
    const size_t n = 秒到样(长秒);
    确保长(出, 起 + n);
    const size_t 起声 = 秒到样(0.004f);
    for (const 泛音& p : 泛音们) {
        const float f = 频率 * p.倍频;
        // A partial at or above half the sample rate would fold back as a false lower tone.
        if (f >= float(kRate) / 2) {
            continue;
        }
        // A rotating phasor: one multiply per sample instead of a sine, exact enough for a few seconds.
        const float dw = 2 * kPi * f / float(kRate);
        const float cr = std::cos(dw), sr = std::sin(dw);
        // The factor for one sample: after 衰减秒 the level has fallen to 1/e, about 37%.
        const float 衰 = std::exp(-1.f / (p.衰减秒 * float(kRate)));
        float re = 1, im = 0, 包 = 响度 * p.响度;
        for (size_t i = 0; i < n; ++i) {
            出[起 + i] += im * 包 * 起音(i, 起声);
            // The old re is still needed for im, hence the temporary.
            const float t = re * cr - im * sr;
            im = re * sr + im * cr;
            re = t;
            包 *= 衰;
        }
    }
}

void 音盒(样本& 出, size_t 起, float 频率, float 响度, float 长秒) {
    static const std::vector<泛音> 齿{
        {1, 1, 0.9f}, {2, 0.22f, 0.35f}, {2.76f, 0.16f, 0.2f}, {5.4f, 0.06f, 0.08f}};
    敲击(出, 起, 频率, 响度, 齿, 长秒);
}

void 三角(样本& 出, size_t 起, float 频率, float 响度, float 长秒) {
    const size_t n = 秒到样(长秒);
    确保长(出, 起 + n);
    // The release takes the last 0.25 s, or the whole note if that is shorter, so a 0.05 s blip
    // fades from its first sample.
    const size_t 起声 = 秒到样(0.03f), 收声 = std::min(n, 秒到样(0.25f));
    float 相 = 0;
    const float 步 = 频率 / float(kRate);
    for (size_t i = 0; i < n; ++i) {
        // Phase 0 gives +1 and phase 0.5 gives −1. The wave thus starts at its crest, and the
        // attack has to bring it in from silence.
        const float tri = 4 * std::abs(相 - 0.5f) - 1;
        const float 包 = 起音(i, 起声) * std::min(1.f, float(n - i) / float(std::max<size_t>(1, 收声)));
        出[起 + i] += tri * 响度 * 包;
        相 += 步;
        相 -= std::floor(相);
    }
}

void 沙沙(样本& 出, size_t 起, float 长秒, float 频始, float 频终, float q, float 响度, float 起声秒,
          uint64_t 种子) {
    const size_t n = 秒到样(长秒), 起声 = std::max<size_t>(1, 秒到样(起声秒));
    确保长(出, 起 + n);
    噪声 源(种子);
    滤波 f = 滤波::带通(频始, q);
    噪声 颗(种子 ^ 0x5A5A);
    for (size_t i = 0; i < n; ++i) {
        // New coefficients every 64 samples, about 1.5 ms, keep the glide smooth without
        // trigonometry for each sample.
        if (i % 64 == 0) {
            f.移带(频始 + (频终 - 频始) * float(i) / float(n), q);
        }
        const float 升 = std::min(1.f, float(i) / float(起声));
        // The fall is computed only once i has reached 起声, which is then below n, so the unsigned
        // difference can't wrap around.
        const float 降 = i < 起声 ? 1.f : std::pow(1 - float(i - 起声) / float(n - 起声 + 1), 2.f);
        // Paper crackles: the level jumps a little from grain to grain.
        const float 颗粒 = 0.75f + 0.25f * std::abs(颗.下一个());
        出[起 + i] += f.过(源.下一个()) * 响度 * 升 * 降 * 颗粒;
    }
}

void 扑(样本& 出, size_t 起, float 频始, float 频终, float 长秒, float 响度) {
    const size_t n = 秒到样(长秒);
    确保长(出, 起 + n);
    float 相 = 0;
    const size_t 起声 = 秒到样(0.002f);
    for (size_t i = 0; i < n; ++i) {
        const float t = float(i) / float(n);
        // The pitch falls by equal ratios: from 160 to 60 Hz it passes about 98 Hz halfway, not
        // 110. Both ends must be positive.
        const float f = 频始 * std::pow(频终 / 频始, t);
        出[起 + i] += std::sin(2 * kPi * 相) * 响度 * (1 - t) * (1 - t) * 起音(i, 起声);
        // Summing the phase keeps the wave unbroken while the frequency changes.
        相 += f / float(kRate);
        相 -= std::floor(相);
    }
}

void 归一(样本& s, float 峰值) {
    float m = 0;
    for (const float v : s) {
        m = std::max(m, std::abs(v));
    }
    // A silent or empty clip has no peak to divide by and stays as it is.
    if (m <= 0) {
        return;
    }
    for (float& v : s) {
        v *= 峰值 / m;
    }
}

// The modulo lets a tail longer than the loop wrap round more than once. 循环长 must not be zero if
// there is a tail. Folding adds samples together, so 谱曲 sets the peak afterwards.
void 折尾(样本& s, size_t 循环长) {
    for (size_t i = 循环长; i < s.size(); ++i) {
        s[i % 循环长] += s[i];
    }
    s.resize(循环长);
}

float 半音(float n) {
    return std::pow(2.f, n / 12.f);
}

} // namespace 音
