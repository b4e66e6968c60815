// 缓动: the per-frame approaches every battle animation is built from: each frame a value covers a fixed
// fraction of what remains to its target.
#pragma once

#include "engine/math.h"

#include <cmath>

namespace 缓动 {

inline float 趋近(float 值, float 目标, float 分数) {
    return 值 + (目标 - 值) * 分数;
}
inline eng::Vec3 趋近(eng::Vec3 值, eng::Vec3 目标, float 分数) {
    return 值 + (目标 - 值) * 分数;
}

// The x and y scale a fifteenth of the way to 目标 each frame: how buttons and options grow under the
// pointer and shrink back.
inline void 缩放趋近(eng::Vec3& 缩放, float 目标) {
    缩放.x += (目标 - 缩放.x) / 15;
    缩放.y += (目标 - 缩放.y) / 15;
}

// The signed difference to turn from 从 to 到 the short way round, in (−180, 180].
inline float 角度差(float 从, float 到) {
    float d = std::fmod(到 - 从, 360.f);
    if (d > 180) {
        d -= 360;
    } else if (d <= -180) {
        d += 360;
    }
    return d;
}
inline float 趋近角度(float 值, float 目标, float 分数) {
    return 值 + 角度差(值, 目标) * 分数;
}
inline eng::Vec3 趋近角度(eng::Vec3 值, eng::Vec3 目标, float 分数) {
    return {趋近角度(值.x, 目标.x, 分数), 趋近角度(值.y, 目标.y, 分数), 趋近角度(值.z, 目标.z, 分数)};
}
// An angle as an engine that stores rotations would read it back: in [0, 360).
inline float 读角度(float 角) {
    const float a = std::fmod(角, 360.f);
    return a < 0 ? a + 360 : a;
}

} // namespace 缓动

#include "engine/sequence.h"

#include <functional>

namespace 缓动 {
// 66 frames: a value that starts at 1 loses a tenth of itself each frame until its thousandfold rounds
// down to 0. 每帧, when given, runs once in each of those frames.
eng::Sequence 衰减等待(std::function<void()> 每帧 = {});
} // namespace 缓动
