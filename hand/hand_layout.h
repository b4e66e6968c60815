// 手牌布局: where each card of the hand fan goes, as numbers alone (hand index 1 is the leftmost card).
#pragma once

namespace 手牌布局 {

// World units between neighbouring cards: 14 / n, never closer than 1.5.
float 间距(int 手牌数);
// How far the hand may scroll either way: the part of the fan wider than 12.5, halved.
float 滚动上限(int 手牌数);
float 目标x(int 序号, int 手牌数, float 滚动X);
// The fan: the leftmost card turns most to the left (positive), the rightmost to the right.
float 扇形角(int 序号, int 手牌数);

} // namespace 手牌布局
