// 局种子: one seed for the whole run. Every room of the run draws from its own stream, made from the run's
// seed, the node's (row, column) and the room, so the same seed and the same choices give the same run in
// any order of play and after a restart. The seed is shown and typed as a plain positive number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class World;
}

namespace 局种子 {

// The rooms whose draws come from the run's streams.
bool 是房间(std::string_view 场景);
uint64_t 房间流(int 种子, int 行, int 列, std::string_view 场景);
// Called right before a scene replaces the others: in a run, a room's scene starts on its own stream.
void 进入场景(eng::World& 世界, std::string_view 场景);

// The stored seed as the player sees it: 1 … 4294967295 (the map reads the seed's 32 bits the same way).
std::string 文字(int 种子);
// A typed seed: digits only, 1 … 4294967295, white space around allowed; none for anything else.
std::optional<int> 解析(std::string_view 文字);

// The daily challenge: the same seed for every player on one UTC day.
int 每日(int 年, int 月, int 日);
// Today's UTC date as "2027-01-04", and its seed.
std::string 今日日期();
int 今日种子();

} // namespace 局种子
