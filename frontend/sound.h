// The game's sounds, synthesised on first use: paper and pencil noises and music-box tunes.
#pragma once

#include "frontend/art.h"

namespace eng {
class Resources;
}

// Registers the sound generator with the store (注册美术资源 calls it).
void 注册音效(eng::Resources& 资源, 卡牌查询 查询);
