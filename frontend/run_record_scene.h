// 记录: the run record from the title. The last 100 runs, newest first (a click opens a run's summary),
// and the totals: runs, wins, best row, the win rate of each starter deck, today's daily challenge at its
// best, and the attempts and wins of each level.
#pragma once

#include "core/run_record.h"
#include "engine/object.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace 记录页 {
inline constexpr int 列表上限 = 100;
inline constexpr const char* 场景名 = "记录";

struct 汇总 {
    int 局数 = 0, 胜场 = 0, 最高层 = 0;
    // Per starter-deck slot: runs and wins.
    std::map<int, std::pair<int, int>> 卡组;
    // Per level: attempts and wins.
    std::map<int, std::pair<int, int>> 关卡;
    // Today's best daily run, when there is one.
    std::optional<局记录> 今日最佳;
};
汇总 统计(const std::vector<局记录>& 全部, const std::string& 今天);
// The runs of the list, newest first, at most 列表上限.
std::vector<局记录> 列表(const std::vector<局记录>& 全部);
// The "记录" section of the dump.
nlohmann::json 导出(const std::vector<局记录>& 全部);
} // namespace 记录页

// One row of the list: a press opens that run's summary.
class 记录行 final : public eng::Component {
  public:
    局记录 记录;
    void on_pointer_up() override;
    int focus_rank() const override { return 1; }
};

// The list scrolls with the wheel; rows outside the list's band are hidden.
class 记录列表 final : public eng::Component {
  public:
    float 顶 = 3.1f, 底 = -4.7f;
    void update() override;
};

void 注册记录场景(eng::World& 世界);
