// The front end's scenes: the title, the settings and the deck subsystem's screens. Scenes of later screens
// register themselves the same way; a scene that is not registered yet is reported by the engine and changes
// nothing.
#pragma once

namespace eng {
class World;
}

void 注册前台场景(eng::World& 世界);
