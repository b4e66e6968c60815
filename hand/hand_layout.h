// 手牌布局: where each card of the hand fan goes, as numbers alone (hand index 1 is the leftmost card).
#pragma once

namespace 手牌布局 {

// The hand at rest sinks this far below its raised place: a straight card's upper edge stays under the
// centres of the support line's cells at the top of its bob, and its cost still shows.
inline constexpr float 沉下深度 = 2.1f;
// A sunk fan opens only this share of its angle, so that no corner of a tilted card reaches a cell.
inline constexpr float 沉下扇形比例 = 0.3f;
// The top of the hand's strip along the bottom edge, where the sunk cards peek: the pointer below it raises
// the hand, and a drag that began on a card scrolls the hand only as long as it stays below it.
inline constexpr float 带顶 = -4.0f;
// A raised hand stays up while the pointer is below this line (the top of its resting cards) or on a card.
inline constexpr float 抬起区顶 = -2.6f;

// World units between neighbouring cards: 14 / n, never closer than 1.5.
float 间距(int 手牌数);
// How far the hand may scroll either way: the part of the fan wider than 12.5, halved.
float 滚动上限(int 手牌数);
float 目标x(int 序号, int 手牌数, float 滚动X);
// The fan: the leftmost card turns most to the left (positive), the rightmost to the right.
float 扇形角(int 序号, int 手牌数);

} // namespace 手牌布局
