// 手牌布局: spacing, scroll limit, target x and fan angle of a hand card.
#include "hand/hand_layout.h"

#include <algorithm>

namespace 手牌布局 {

float 间距(int 手牌数) {
    return std::max(14.f / float(std::max(手牌数, 1)), 1.5f);
}

float 滚动上限(int 手牌数) {
    return std::max(0.f, (间距(手牌数) * float(std::max(手牌数 - 1, 0)) - 12.5f) / 2);
}

float 目标x(int 序号, int 手牌数, float 滚动X) {
    const float s = 间距(手牌数);
    const int d = std::max(手牌数, 1);
    return s * float(序号 - 1) - s * float(d - 1) / 2 + 滚动X;
}

// An empty hand still lays out a card that is on its way out, as if it were alone.
float 扇形角(int 序号, int 手牌数) {
    const int n = std::max(手牌数, 1);
    return float(n - 2 * 序号 + 1) * 30.f / float(n);
}

} // namespace 手牌布局
