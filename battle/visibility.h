// 显隐: showing and hiding a sprite. Drawing follows the colour's alpha, not the component's enabled flag,
// so hiding does both and `enabled` is the flag rules may test.
#pragma once

#include "engine/sprite.h"

inline void 设可见(eng::SpriteRenderer& 图, bool 可见) {
    图.enabled = 可见;
    图.color.a = 可见 ? 1.f : 0.f;
}
