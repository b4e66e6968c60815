// 音响: the scene's shared sound source, found by its object's name, and one-shot clips played on it.
#pragma once

#include "engine/object.h"

#include <span>
#include <string>

namespace eng {
class World;
}

eng::ObjectRef 找音响(const eng::World& 世界);
// Silent when the source is gone or the clip is missing.
void 音响播放(const eng::ObjectRef& 音源, const std::string& 音效, float 音量 = 1);
// One clip of the list at random.
void 音响随机播放(eng::World& 世界, const eng::ObjectRef& 音源, std::span<const std::string> 音效,
                  float 音量 = 1);
