// The game's sounds, synthesised on first use: paper and pencil noises for the effects, music-box tunes
// in a pentatonic scale for the music. Everything is quiet (effects peak at 0.3, music at 0.22) so the
// volume factors of the callers decide the mix. A file under assets/sounds/ with the same name wins.
#pragma once

#include "core/sound_names.h"
#include "frontend/art.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Resources;
}

// Registers the sound generator with the store (注册美术资源 calls it). Besides the names below it
// answers "说话音效/<说话者>" for the four speakers of the story (你, 村民, 爱丽丝, 守林鸟; anyone else
// talks with the default voice 音名::说话) and "<卡名>亡语" for every card the query knows (a soft crumple
// when the unit dies).
void 注册音效(eng::Resources& 资源, 卡牌查询 查询);

// Every fixed sound name (the effects and the three tunes), in name order.
const std::vector<std::string_view>& 音效清单();
