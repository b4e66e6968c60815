// 局终: the summary of a run that ended (or of one chosen in the run record), on notebook paper: the seed
// with a copy button, the rows reached, the path on a small map, battles won, what ended it, the scraps,
// the cards added and removed, the final deck with its cost curve and the play time; then the same seed
// again, a new run, or the title.
#pragma once

#include "core/run_record.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>

namespace eng {
class World;
}

namespace 局终 {
inline constexpr int 曲线格数 = 8; // costs 0 … 6, and 7 or more
std::array<int, 曲线格数> 费用曲线(const std::vector<std::string>& 卡组);
// "12 分 05 秒".
std::string 用时文字(double 秒);
// The summary's figures as the dump shows them.
nlohmann::json 导出(const 局记录& 记录);
} // namespace 局终

void 注册局终场景(eng::World& 世界);
