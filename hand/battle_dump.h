// 战斗导出: the "战斗" section of the state dump, keyed by the battle's own names. Tools read these keys,
// so they stay as they are.
#pragma once

#include <nlohmann/json.hpp>

namespace eng {
class World;
}

nlohmann::json 战斗导出(const eng::World& 世界);
