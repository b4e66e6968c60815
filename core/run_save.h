// 存档: the run save record ("存档"), one line of nine comma-separated fields.
#pragma once

#include "engine/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct 存档记录 {
    int 种子 = 0;
    eng::Vec3 玩家位置;
    int 纸片 = 0;
    int 我方本体血量 = 0;
    std::vector<std::string> 构筑;
    std::vector<std::string> 小卡池;
    std::vector<std::string> 整局效果;
};

// Numbers are culture-independent; lists are joined by "&", so an empty list is an empty field.
std::string 写存档记录(const 存档记录& 记录);
// None for a damaged record: not nine fields, or a number that does not parse. An empty list field reads
// back as a list holding one empty text.
std::optional<存档记录> 读存档记录(std::string_view 文字);

// Keeps a damaged record as 存档损坏-<local time>.txt in the data folder; the path, or none on failure.
std::optional<std::string> 备份损坏存档(const std::string& 数据目录, std::string_view 文字);
