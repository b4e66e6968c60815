// 开战选项: reading the developer options of a direct battle into the run state.
#include "hand/battle_options.h"

#include "core/background.h"
#include "core/text_tools.h"
#include "engine/log.h"

namespace {

constexpr int 缺省地图行 = 5;
// A run battle needs a hero that survives the first hit when the run state carries none.
constexpr int 缺省血量 = 30;

const std::string* 取(const std::map<std::string, std::string>& 选项, const std::string& 名) {
    const auto it = 选项.find(名);
    return it == 选项.end() ? nullptr : &it->second;
}

std::optional<int> 取整数(const std::map<std::string, std::string>& 选项, const std::string& 名) {
    const std::string* 值 = 取(选项, 名);
    if (!值) {
        return std::nullopt;
    }
    const auto n = 解析整数(*值);
    if (!n) {
        eng::log_warning("开战选项不是整数：" + 名 + " " + *值);
    }
    return n;
}

} // namespace

std::vector<std::string> 解析构筑(std::string_view 文字) {
    std::vector<std::string> 构筑;
    for (const std::string& 项 : 分割去空(文字, ",")) {
        const auto 星 = 项.find('*');
        const std::string 名 = 项.substr(0, 星);
        const auto 数量 = 星 == std::string::npos ? std::optional<int>(1) : 解析整数(项.substr(星 + 1));
        if (名.empty() || !数量 || *数量 < 0) {
            eng::log_warning("卡组项无法识别：" + 项);
            continue;
        }
        构筑.insert(构筑.end(), size_t(*数量), 名);
    }
    return 构筑;
}

std::vector<std::string> 开战选项名() {
    return {"--deck", "--enemy-deck", "--boss", "--level", "--row", "--hp"};
}

void 应用开战选项(const std::map<std::string, std::string>& 选项) {
    if (const auto* 卡组 = 取(选项, "--deck")) {
        背景::构筑 = 解析构筑(*卡组);
    }
    if (const auto* 卡组 = 取(选项, "--enemy-deck")) {
        背景::敌方构筑 = 解析构筑(*卡组);
    }
    if (const auto* boss = 取(选项, "--boss")) {
        背景::boss名 = *boss;
    }
    if (const auto 关 = 取整数(选项, "--level")) {
        背景::关卡模式 = true;
        背景::进度 = *关;
    } else {
        背景::关卡模式 = false;
        背景::玩家位置.y = float(取整数(选项, "--row").value_or(缺省地图行));
    }
    if (const auto 血 = 取整数(选项, "--hp")) {
        背景::我方本体血量 = *血;
    } else if (背景::我方本体血量 <= 0) {
        背景::我方本体血量 = 缺省血量;
    }
}
