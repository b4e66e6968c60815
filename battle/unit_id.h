// 单位编号: how units are numbered. A unit's id is a whole number held in a float (every whole number below
// 2^24 is exact); online, a unit that mirrors one of the opponent's carries the opponent's id plus 镜像偏移,
// and the ids on the wire are the whole numbers themselves.
#pragma once

#include <cmath>

namespace 单位编号 {

inline constexpr long long 镜像偏移 = 100000;

// The whole number a unit's id holds.
inline long long 整数(float 单位ID) {
    return std::llround(单位ID);
}
// Whether a unit's id is the whole number `编号`.
inline bool 是(float 单位ID, long long 编号) {
    return 整数(单位ID) == 编号;
}

} // namespace 单位编号
