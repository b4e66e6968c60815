// 联机交换: the peer's side of 癫狂公爵西塔尔's card exchange. "Q|" asks for this player's hand, "Q1|"
// answers with the opponent's, "Q2|" takes one of this player's cards and gives one back.
#pragma once

#include <string>

namespace eng {
class World;
}

namespace 联机交换 {

// A "Q" line; false for a line that is none of the three. 世界 is the battle's, null outside it.
bool 处理(eng::World* 世界, const std::string& 行);

} // namespace 联机交换
