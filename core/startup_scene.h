// 启动场景: the program's first scene; it holds the persistent game data object 背景.
#pragma once

#include <string>

namespace eng {
class World;
}

inline constexpr const char* 启动场景名 = "启动";

// 首个场景 is the scene the start-up opens once the data is loaded: the title screen, or a scene asked
// for on the command line.
void 注册启动场景(eng::World& 世界, std::string 首个场景 = "开始界面");
