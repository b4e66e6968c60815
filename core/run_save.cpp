// 存档: the run save record ("存档"), one line of nine comma-separated fields.
#include "core/run_save.h"

#include "core/text_tools.h"
#include "engine/platform.h"

#include <ctime>
#include <filesystem>

namespace {
// Seed, three coordinates, 纸片, 血量 and three lists make nine. The count is checked on reading, so
// no list item may contain a comma.
constexpr size_t kFields = 9;

std::string 本地时间戳() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}
} // namespace

// The order of the fields here must match the indexes 读存档记录 uses. Lists use "&" inside a field, so
// they do not disturb the outer commas.
std::string 写存档记录(const 存档记录& 记录) {
    const auto& p = 记录.玩家位置;
    return 连接({std::to_string(记录.种子), 小数文字(p.x), 小数文字(p.y), 小数文字(p.z),
                 std::to_string(记录.纸片), std::to_string(记录.我方本体血量), 连接(记录.构筑, "&"),
                 连接(记录.小卡池, "&"), 连接(记录.整局效果, "&")},
                ",");
}

std::optional<存档记录> 读存档记录(std::string_view 文字) {
    const auto 字段 = 分割(文字, ",");
    if (字段.size() != kFields) {
        return std::nullopt;
    }
    const auto 种子 = 解析整数(字段[0]);
    const auto x = 解析小数(字段[1]), y = 解析小数(字段[2]), z = 解析小数(字段[3]);
    const auto 纸片 = 解析整数(字段[4]), 血量 = 解析整数(字段[5]);
    // The test asks whether each number parsed, not whether it is nonzero, so a stored 0 is
    // accepted.
    if (!种子 || !x || !y || !z || !纸片 || !血量) {
        return std::nullopt;
    }
    return 存档记录{
        *种子, {*x, *y, *z}, *纸片, *血量, 分割(字段[6], "&"), 分割(字段[7], "&"), 分割(字段[8], "&")};
}

std::optional<std::string> 备份损坏存档(const std::string& 数据目录, std::string_view 文字) {
    const std::string 基名 = (std::filesystem::path(数据目录) / ("存档损坏-" + 本地时间戳())).string();
    std::string 路径 = 基名 + ".txt";
    // Two damaged records within one second must not overwrite each other.
    for (int n = 2; eng::file_exists(路径); ++n) {
        // The suffix is added to 基名, not to the last name tried, which gives "-2.txt", then
        // "-3.txt".
        路径 = 基名 + "-" + std::to_string(n) + ".txt";
    }
    if (!eng::write_file_atomic(路径, std::string(文字))) {
        return std::nullopt;
    }
    return 路径;
}
