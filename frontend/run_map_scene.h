// 地图场景: the run map "地图" as the front end dresses it: the treasure-map sheet, the node and road
// templates with their look, the scrolling parent and the seed in the corner. It opens on top of the scene
// that ends the previous step and hides that scene, which waits underneath until a node's curtain replaces
// everything.
#pragma once

namespace eng {
class World;
}

void 注册地图场景(eng::World& 世界);
