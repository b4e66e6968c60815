// The looping tunes (see sound_music.h). Each is composed from its seed the same way every time: a
// two-bar phrase, its answer, a contrasting phrase and the first one again, over a bass line.
#include "frontend/sound_music.h"

#include "frontend/art_kit.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using namespace 音;

struct 配置 {
    float 拍速;              // beats per minute
    int 小节;                // bars of four beats, a multiple of 8
    float 根频;              // the scale's root
    std::array<int, 5> 音阶; // semitones of the pentatonic scale
    uint64_t 种子;
    float 盒响, 芯响, 低响, 嘀响; // music box, chiptune doubling, bass, clock tick
    float 音长;                   // seconds a music-box note rings
};

配置 取配置(曲目 曲) {
    switch (曲) {
    case 曲目::战斗:
        return {112, 16, 293.66f, {0, 2, 4, 7, 9}, 31, 1, 0.18f, 0.45f, 0.05f, 1.2f};
    case 曲目::终末鸟:
        return {54, 8, 220.f, {0, 3, 5, 7, 10}, 47, 0.8f, 0, 0.6f, 0, 3.f};
    case 曲目::标题:
        break;
    }
    return {84, 8, 261.63f, {0, 2, 4, 7, 9}, 17, 1, 0, 0.4f, 0, 1.8f};
}

struct 音符 {
    int 起; // in eighths from the loop start
    int 长; // in eighths
    int 级; // scale degree, 0 = root, 5 = the octave above
};

// Two bars of melody: a rhythm from a few patterns and a walk over the scale that ends where asked.
std::vector<音符> 乐句(美术::随机& r, int 起, int 起级, int 终级) {
    static constexpr std::array<std::array<int, 8>, 4> 节奏{{
        {2, 2, 2, 2, 2, 2, 4, 0},
        {1, 1, 2, 2, 2, 4, 4, 0},
        {3, 1, 2, 2, 4, 2, 2, 0},
        {2, 1, 1, 2, 2, 2, 6, 0},
    }};
    const auto& 型 = 节奏[size_t(r.整数(0, 4))];
    std::vector<音符> 句;
    int t = 起, 级 = 起级;
    for (size_t i = 0; i < 型.size() && 型[i] > 0; ++i) {
        const bool 末 = i + 1 == 型.size() || 型[i + 1] == 0;
        句.push_back({t, 型[i], 末 ? 终级 : 级});
        t += 型[i];
        级 = std::clamp(级 + r.整数(-2, 3), 3, 12);
    }
    return 句;
}

std::vector<音符> 旋律(const 配置& c) {
    美术::随机 r(c.种子);
    std::vector<音符> 全;
    const auto A = 乐句(r, 0, 7, 9);
    for (int 段 = 0; 段 < c.小节 / 8; ++段) {
        const int 基 = 段 * 64;
        const auto 答 = 乐句(r, 16, 9, 7);
        const auto B = 乐句(r, 32, 10, 8);
        for (const 音符& n : A) {
            全.push_back({基 + n.起, n.长, n.级});
        }
        for (const auto* 句 : {&答, &B}) {
            for (const 音符& n : *句) {
                全.push_back({基 + n.起, n.长, n.级});
            }
        }
        // The first phrase once more, now coming home to the root.
        for (size_t i = 0; i < A.size(); ++i) {
            全.push_back({基 + 48 + A[i].起, A[i].长, i + 1 == A.size() ? 5 : A[i].级});
        }
    }
    return 全;
}

float 频率(const 配置& c, int 级) {
    const int 八度 = 级 >= 0 ? 级 / 5 : (级 - 4) / 5;
    return c.根频 * 半音(float(c.音阶[size_t(级 - 八度 * 5)] + 12 * 八度)) / 2;
}

} // namespace

音::样本 谱曲(曲目 曲) {
    const 配置 c = 取配置(曲);
    const float 八分 = 30.f / c.拍速;
    const size_t 循环 = 秒到样(八分 * 8.f * float(c.小节));
    样本 s(循环, 0.f);
    for (const 音符& n : 旋律(c)) {
        const size_t 起 = 秒到样(八分 * float(n.起));
        音盒(s, 起, 频率(c, n.级), c.盒响, c.音长);
        if (c.芯响 > 0) {
            三角(s, 起, 频率(c, n.级) / 2, c.芯响, 八分 * float(n.长) * 0.9f);
        }
    }
    // Bass: the root, the sixth, the fourth and the fifth, one bar each.
    static constexpr int 进行[] = {0, 9, 5, 7};
    for (int 小节 = 0; 小节 < c.小节; ++小节) {
        const float 根 = c.根频 / 4 * 半音(float(曲 == 曲目::终末鸟 ? (小节 % 2 ? -2 : 0) : 进行[小节 % 4]));
        const size_t 起 = 秒到样(八分 * 8.f * float(小节));
        if (曲 == 曲目::终末鸟) {
            // A drone that swells over each bar, the fifth above it, and a slow toll.
            三角(s, 起, 根, c.低响, 八分 * 9);
            三角(s, 起, 根 * 半音(7), c.低响 * 0.5f, 八分 * 9);
            扑(s, 起, 70, 38, 1.2f, 0.5f);
        } else {
            三角(s, 起, 根, c.低响, 八分 * 3.5f);
            三角(s, 起 + 秒到样(八分 * 4), 根 * 半音(7), c.低响 * 0.8f, 八分 * 3.5f);
        }
        for (int i = 0; c.嘀响 > 0 && i < 8; ++i) {
            扑(s, 起 + 秒到样(八分 * float(i)), 2600, 2000, 0.01f, i % 2 ? c.嘀响 * 0.6f : c.嘀响);
        }
    }
    折尾(s, 循环);
    归一(s, 0.22f);
    return s;
}
