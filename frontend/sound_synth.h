// The small synthesiser behind the game's sounds: filtered noise for paper and pencil, decaying partials
// for music-box tines and bells, all mono at 44100 Hz and deterministic for a given seed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace 音 {

inline constexpr int kRate = 44100;

using 样本 = std::vector<float>;

size_t 秒到样(float 秒);

// White noise in [−1, 1).
class 噪声 {
  public:
    explicit 噪声(uint64_t 种子) : 状态_(种子) {}
    float 下一个();

  private:
    uint64_t 状态_;
};

// A biquad filter (the usual audio cookbook forms).
class 滤波 {
  public:
    static 滤波 低通(float 频率, float q = 0.707f);
    static 滤波 高通(float 频率, float q = 0.707f);
    static 滤波 带通(float 频率, float q);
    // Moves the band without losing the filter's state, for sweeps.
    void 移带(float 频率, float q);
    float 过(float x);

  private:
    // The three forms share their denominator; each supplies its numerator from cos(w) and alpha.
    template <class 分子> static 滤波 二阶(float 频率, float q, 分子 取分子);
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// One partial of a struck sound: a frequency ratio, a level and how fast it dies away.
struct 泛音 {
    float 倍频, 响度, 衰减秒;
};

// Adds a struck tone at 起 (samples): each partial a sine that starts at its level and decays
// exponentially; a few milliseconds of attack keep it from clicking.
void 敲击(样本& 出, size_t 起, float 频率, float 响度, const std::vector<泛音>& 泛音们, float 长秒);
// The tine of a music box.
void 音盒(样本& 出, size_t 起, float 频率, float 响度, float 长秒 = 1.6f);
// A soft triangle note with a gentle attack and release (bass lines, pads).
void 三角(样本& 出, size_t 起, float 频率, float 响度, float 长秒);
// A band of noise shaped by an envelope that rises over 起声秒 and falls over the rest: rustles,
// scratches and swishes. The band's centre glides from 频始 to 频终.
void 沙沙(样本& 出, size_t 起, float 长秒, float 频始, float 频终, float q, float 响度, float 起声秒,
          uint64_t 种子);
// A quick pitch drop: pops, taps and thumps.
void 扑(样本& 出, size_t 起, float 频始, float 频终, float 长秒, float 响度);

// Scales the clip so that its loudest sample is 峰值.
void 归一(样本& s, float 峰值);
// A loop made of notes that ring past its end: the tail is folded back onto the beginning.
void 折尾(样本& s, size_t 循环长);

// Semitones above a reference to a frequency factor.
float 半音(float n);

} // namespace 音
