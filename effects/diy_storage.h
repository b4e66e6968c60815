// DIY存储: what the card editor and the DIY list write: a typed block saved and registered at once, a
// picked picture copied into the data folder, and a card deleted with the stored form rebuilt.
#pragma once

#include "core/diy_picture_names.h"

#include <optional>
#include <string>
#include <string_view>

namespace DIY存储 {

struct 保存结果 {
    enum class 种类 {
        已保存,
        拒绝,  // 提示 says why, nothing is stored
        无名字 // nothing is stored, the editor closes
    };
    种类 结果 = 种类::拒绝;
    std::string 提示;
    std::string 名字;
    int 索引 = -1; // in 背景::DIY卡牌
    bool 是否单位 = false;
};
// The end of editing: a block with a verdict error, without a name, with a number that is not a 32-bit
// integer, without a skill line or with the name of an existing card is refused; any other is appended
// to the store, saved and added to the card database.
保存结果 保存(std::string_view 文本);

// Local time in 100-nanosecond steps since the first day of year 1.
long long 当前刻();

inline constexpr size_t 图片上限字节 = size_t(20) << 20;
// Copies the picked file into the data folder as the picture of DIY卡牌[索引] and saves the list. A file
// that does not decode as PNG or JPEG, or is larger than 图片上限字节, is not copied: the toast text
// says so (also when the copy cannot be written).
std::optional<std::string> 设置图片(int 索引, DIY图片种类 种类, const std::string& 路径);

// The first DIY card of that name leaves the lists and the store; its picture files stay.
void 删除(const std::string& 名字);

} // namespace DIY存储
