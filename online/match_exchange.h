// 联机交换: the peer's side of 癫狂公爵西塔尔's card exchange. "Q|" asks for this player's hand, "Q1|"
// answers with the opponent's, "Q2|" takes one of this player's cards and gives one back.
#pragma once

#include <string>

namespace eng {
class World;
}

namespace 联机交换 {

// A "Q" line; false for a line that is none of the three. 世界 is the battle's, null outside it. Each is
// taken only in its place in a trade: "Q|" while the peer has the turn and no trade is open, "Q2|" to close
// the trade this side answered, "Q1|" to answer the trade this side started.
bool 处理(eng::World* 世界, const std::string& 行);
// Notes the start of this side's trade when the line going out is its "Q|".
void 记下发出(const std::string& 行);

} // namespace 联机交换
