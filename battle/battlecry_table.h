// 战吼表: the per-name battlecries of entering units, split from the rules that repeat and extend them
// (battle/battlecry.cpp).
#pragma once

class 单位;

namespace 战吼表 {

// The first row that names the unit runs; a player-made card runs its "打出" text; other names do nothing.
void 执行(单位& u);
// The unit takes that cell: a living unit standing there leaves the board, then the unit is moved in.
void 占据(单位& u, int 格子);

} // namespace 战吼表
