// 延后提示: a toast raised while scenes are being replaced, shown once the next scene listens.
#pragma once

#include <string>

namespace eng {
class World;
}

// Call it right after the scene load that should show the toast: it speaks in the first frame of the new
// scene, when that scene's toast display is subscribed.
void 延后提示(eng::World& 世界, std::string 文本);
