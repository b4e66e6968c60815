// 开战选项: reading the developer options of a direct battle into the run state.
#include "hand/battle_options.h"

#include "core/background.h"
#include "core/text_tools.h"

namespace {

constexpr int 缺省地图行 = 5;
// A run battle needs a hero that survives the first hit when the run state carries none.
constexpr int 缺省血量 = 30;

using 选项表 = std::map<std::string, std::string>;

const std::string* 取(const 选项表& 选项, const std::string& 名) {
    const auto it = 选项.find(名);
    return it == 选项.end() ? nullptr : &it->second;
}

// An option that is absent is nullopt; one that is there must be a whole number. 错误 keeps the first
// problem of all the options.
std::optional<int> 取整数(const 选项表& 选项, const std::string& 名, std::string& 错误) {
    const std::string* 值 = 取(选项, 名);
    if (!值) {
        return std::nullopt;
    }
    const auto n = 解析整数(*值);
    if (!n && 错误.empty()) {
        错误 = 名 + " 不是整数：“" + *值 + "”";
    }
    return n;
}

std::optional<std::vector<std::string>> 取卡组(const 选项表& 选项, const std::string& 名, std::string& 错误) {
    const std::string* 值 = 取(选项, 名);
    if (!值) {
        return std::nullopt;
    }
    std::string 原因;
    auto 构筑 = 解析构筑(*值, 原因);
    if (!原因.empty()) {
        错误 = 错误.empty() ? 名 + "：" + 原因 : 错误;
        return std::nullopt;
    }
    return 构筑;
}

} // namespace

std::vector<std::string> 解析构筑(std::string_view 文字, std::string& 错误) {
    std::vector<std::string> 构筑;
    for (const std::string& 项 : 分割去空(文字, ",")) {
        const auto 星 = 项.find('*');
        const std::string 名 = 项.substr(0, 星);
        const auto 数量 = 星 == std::string::npos ? std::optional<int>(1) : 解析整数(项.substr(星 + 1));
        if (名.empty() || !数量 || *数量 < 0) {
            错误 = "卡组项无法识别：“" + 项 + "”";
        } else if (背景::卡牌索引(名) < 0) {
            错误 = "没有名为“" + 名 + "”的卡牌";
        } else if (*数量 > 单项上限) {
            错误 = "“" + 项 + "”超过每项 " + std::to_string(单项上限) + " 张的上限";
        } else if (构筑.size() + size_t(*数量) > size_t(卡组上限)) {
            错误 = "卡组超过 " + std::to_string(卡组上限) + " 张的上限";
        }
        if (!错误.empty()) {
            return {};
        }
        构筑.insert(构筑.end(), size_t(*数量), 名);
    }
    return 构筑;
}

std::vector<std::string> 开战选项名() {
    return {"--deck", "--enemy-deck", "--boss", "--level", "--row", "--hp"};
}

std::optional<std::string> 应用开战选项(const 选项表& 选项) {
    std::string 错误;
    const auto 卡组 = 取卡组(选项, "--deck", 错误);
    const auto 敌方卡组 = 取卡组(选项, "--enemy-deck", 错误);
    const auto 关 = 取整数(选项, "--level", 错误);
    const auto 行 = 取整数(选项, "--row", 错误);
    const auto 血 = 取整数(选项, "--hp", 错误);
    // A run battle draws the computer's deck at random from the built-in ones.
    if (错误.empty() && 敌方卡组 && !关) {
        错误 = "--enemy-deck 只用于关卡战斗，请同时给出 --level";
    }
    if (!错误.empty()) {
        return 错误;
    }
    if (卡组) {
        背景::构筑 = *卡组;
    }
    if (敌方卡组) {
        背景::敌方构筑 = *敌方卡组;
    }
    if (const auto* boss = 取(选项, "--boss")) {
        背景::boss名 = *boss;
    }
    背景::关卡模式 = 关.has_value();
    if (关) {
        背景::进度 = *关;
    } else {
        背景::玩家位置.y = float(行.value_or(缺省地图行));
    }
    if (血) {
        背景::我方本体血量 = *血;
    } else if (背景::我方本体血量 <= 0) {
        背景::我方本体血量 = 缺省血量;
    }
    return std::nullopt;
}
