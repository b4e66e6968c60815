// 联机快照: the board as the side whose turn it is reports it, and how the waiting side takes it over.
// Cells are written as the receiver sees them; owner 1 on the wire means the receiver's unit, 2 the
// sender's. A snapshot is read whole before any of it is applied, so a malformed one changes nothing.
#pragma once

#include "effects/effect_result.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

class 单位;
namespace eng {
class World;
}

namespace 联机快照 {

struct 单位项 {
    long long ID = 0;
    std::string 名字;
    int 主人 = 0; // 1 the receiver's, 2 the sender's
    int 位置 = 0; // already mirrored for the receiver
    int 费用 = 0;
    int 攻击力 = 0;
    int 血量 = 0;
    std::vector<std::string> 词条; // empty: the card's own keywords
    bool operator==(const 单位项&) const = default;
};

struct 离场项 {
    long long ID = 0;
    int 类型 = 0; // 7 removed, 8 taken into the hand
    bool operator==(const 离场项&) const = default;
};

struct 快照 {
    int 发送方血量 = 0;
    int 接收方血量 = 0; // the receiver's hero as the sender sees it
    int 费用 = 0;
    int 手牌数 = 0;
    int 卡组数 = 0;
    int 回合数 = 0;
    std::vector<单位项> 单位;
    std::vector<离场项> 离场;
    bool operator==(const 快照&) const = default;
};

// The other side's cell for a cell of this side (its own support line is always the lower one).
int 映射位置(int 位置);

// This side's board as a snapshot line; leave entries older than 3 s of game time are forgotten first.
std::string 构建(const eng::World& 世界);
// The living unit a wire id names: the local id W − 单位编号::镜像偏移, then W + it, then W itself.
单位* 找单位(const eng::World& 世界, long long 线上ID);
// The ids a snapshot line of this side lists, as written.
std::set<long long> 收集本地单位ID(std::string_view 行);
// A snapshot line ("N|…") checked field by field; the error names the first fault.
解析结果<快照> 解析(std::string_view 行);
// Takes a checked snapshot over; the board follows it only while this side waits, or whatever the phase
// when it is the whole state that repairs a digest mismatch.
void 应用(eng::World& 世界, const 快照& 快, bool 整体 = false);

} // namespace 联机快照
