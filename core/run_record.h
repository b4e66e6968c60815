// 局记录: one finished run (or one level battle) as the run record keeps it, and the record file
// "局记录.txt" in the data folder: one JSON line per entry, appended and flushed, never rewritten. The run
// in flight is a 局记录 too, its 结果 still empty, stored beside the run save.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct 局记录 {
    static constexpr const char* 爬塔 = "爬塔";
    static constexpr const char* 关卡 = "关卡";
    static constexpr const char* 胜利 = "胜利";
    static constexpr const char* 战败 = "战败";
    static constexpr const char* 放弃 = "放弃";

    std::string 类型 = 爬塔;
    uint32_t 种子 = 0;
    bool 每日 = false;
    bool 重玩 = false; // a daily challenge played again on its day
    std::string 日期;  // the daily challenge's UTC day, "2027-01-04"
    int64_t 开始 = 0;  // Unix seconds
    int64_t 结束 = 0;
    std::string 结果; // empty while the run goes on
    int 层数 = 0;
    int 初始卡组 = -1;
    std::string 终结; // the boss or battle that ended it, or 放弃
    std::vector<std::string> 卡组;
    std::vector<std::array<int, 2>> 路径; // (row, column) of every node entered, in order
    int 胜场 = 0;
    int 纸片获得 = 0;
    int 纸片花费 = 0;
    std::vector<std::string> 加入;
    std::vector<std::string> 移除;
    double 用时 = 0; // seconds of play
    int 关卡号 = 0;  // a level battle's level

    bool operator==(const 局记录&) const = default;
};

nlohmann::json 记录JSON(const 局记录& 记录);
// None for anything that is not an object with the kind and the result the record needs; missing
// optional fields keep their defaults.
std::optional<局记录> 读记录JSON(const nlohmann::json& j, bool 要结果 = true);

inline constexpr const char* 局记录文件名 = "局记录.txt";

// Appends one line and flushes it to disk. A partial last line left by a killed process is closed first,
// so it stays one broken line. Regular files only, links not followed; false with a log line otherwise.
bool 追加局记录(const std::string& 数据目录, const 局记录& 记录);

// Every entry that reads, oldest first. A broken line is skipped with a log line; a file of which no line
// reads is moved aside (局记录.txt.broken-<time>) so the next run starts a clean one.
std::vector<局记录> 读取局记录(const std::string& 数据目录);
