// 地图开局: a run begun from the command line: --run-seed gives a new run its map seed, and --scene 地图
// opens the run map straight away.
#pragma once

#include <optional>
#include <string>

namespace eng {
class World;
}

inline constexpr const char* 局种子选项 = "--run-seed";

// The seed a --run-seed value names, or why it is refused: it must be a whole number that fits the run
// record, and 0 is the record's "no seed yet".
struct 局种子解析 {
    std::optional<int> 种子;
    std::string 错误;
};
局种子解析 解析局种子(const std::string& 值);

// A new run gets this seed; a stored run keeps its own (and the seed is ignored, with a log line).
void 应用局种子(int 种子);

// The stored run for the map opened straight away; without one (or with a damaged one) a new run from the
// first starter deck and every follow-up set, with the given seed or a fresh one.
void 准备直开地图(eng::World& 世界, std::optional<int> 种子);
