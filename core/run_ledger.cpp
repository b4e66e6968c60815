// 背景: the run's own record — begun on the first map, booked at every map and closed when the run ends.
#include "core/background.h"
#include "engine/app.h"
#include "engine/log.h"

#include <algorithm>
#include <chrono>

namespace {

int64_t 现在秒() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The cards of `多` beyond those of `少`, name by name, in the order they stand in `多`.
std::vector<std::string> 多出的牌(const std::vector<std::string>& 多, std::vector<std::string> 少) {
    // `少` is a copy because each match uses up one of its entries, so duplicates are counted: {A,
    // A, B} against {A} gives {A, B}.
    std::vector<std::string> 多出;
    for (const auto& 名 : 多) {
        if (const auto it = std::ranges::find(少, 名); it != 少.end()) {
            少.erase(it);
        } else {
            多出.push_back(名);
        }
    }
    return 多出;
}

// A negative 记时起点 means the clock is stopped, and the call then only sets the start. A world time
// that moved backwards adds nothing either.
void 记时(double 世界时间) {
    if (背景::状态.记时起点 >= 0 && 世界时间 > 背景::状态.记时起点) {
        背景::本局.用时 += 世界时间 - 背景::状态.记时起点;
    }
    背景::状态.记时起点 = 世界时间;
}

std::string 数据目录() {
    return eng::App::exists() ? eng::App::current().data_dir() : std::string();
}

} // namespace

void 背景::开始记录本局(double 世界时间) {
    本局.种子 = uint32_t(种子);
    本局.开始 = 现在秒();
    本局.结果.clear();
    状态.对账纸片 = 纸片;
    状态.对账构筑 = 构筑;
    状态.记时起点 = 世界时间;
}

void 背景::整局对账(double 世界时间) {
    // Only the net change since the last baseline is booked: 50 gained and 20 spent in between
    // count as 30 gained.
    const int 差 = 纸片 - 状态.对账纸片;
    (差 > 0 ? 本局.纸片获得 : 本局.纸片花费) += std::abs(差);
    for (auto& 名 : 多出的牌(构筑, 状态.对账构筑)) {
        本局.加入.push_back(std::move(名));
    }
    for (auto& 名 : 多出的牌(状态.对账构筑, 构筑)) {
        本局.移除.push_back(std::move(名));
    }
    状态.对账纸片 = 纸片;
    状态.对账构筑 = 构筑;
    记时(世界时间);
}

// The entry is filled before 重置整局 clears 种子 and 玩家位置, and appended before 本局 is moved into 上局.
std::string 背景::结束整局(const char* 结果, const std::string& 终结, double 世界时间) {
    整局对账(世界时间);
    本局.种子 = uint32_t(种子);
    本局.结果 = 结果;
    本局.终结 = 终结;
    本局.结束 = 现在秒();
    本局.层数 = int(玩家位置.y);
    本局.卡组 = 构筑;
    if (const std::string 目录 = 数据目录(); !目录.empty()) {
        追加局记录(目录, 本局);
    }
    上局 = std::move(本局);
    本局 = {};
    状态.记时起点 = -1;
    重置整局();
    清除存档();
    return 局终场景;
}

void 背景::离开整局(double 世界时间) {
    整局对账(世界时间);
    // Stops the clock, so the next 记时 only sets a new start and the time in between is not
    // counted.
    状态.记时起点 = -1;
    写入存档();
}

void 背景::记录关卡结果(int 关卡, bool 胜) {
    局记录 记录;
    记录.类型 = 局记录::关卡;
    记录.关卡号 = 关卡;
    记录.结果 = 胜 ? 局记录::胜利 : 局记录::战败;
    记录.结束 = 现在秒();
    if (const std::string 目录 = 数据目录(); !目录.empty()) {
        追加局记录(目录, 记录);
    }
}
