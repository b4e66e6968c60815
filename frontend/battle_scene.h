// 战斗场景: the battle scene "战斗" and the object templates it and the battle rules create by name.
#pragma once

namespace eng {
class World;
}

inline constexpr const char* 战斗场景名 = "战斗";

// Registers the templates (模板名) and the scene, and plugs the curtain, the result banner, the tutorial and
// the tooltip into 战斗接口.
void 注册战斗场景(eng::World& 世界);
