// 选项对象: what the run's clickable room options are built from: a picture on the UI layer with a collider
// of its size, and labels over it.
#pragma once

#include "engine/math.h"

#include <string>

namespace eng {
class GameObject;
class TextLabel;
class World;
} // namespace eng

// The option's object under 父 at 位置, scaled by 大小, showing the picture 图 at 尺寸 world units.
eng::GameObject& 新建选项对象(eng::World& 世界, eng::GameObject& 父, const char* 名, const std::string& 图,
                              eng::Vec2 尺寸, eng::Vec3 位置, float 大小);
// A centred label over the option's picture; 层序 above it in the UI layer.
eng::TextLabel& 新建选项文字(eng::World& 世界, eng::GameObject& 选项, const char* 名, const std::string& 文字,
                             eng::Vec3 位置, float 字号, eng::Color 色, int 层序);
