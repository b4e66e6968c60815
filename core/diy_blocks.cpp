// DIY卡牌效果: the stored blocks of player-made cards, each a list of lines "label：value".
#include "core/diy_blocks.h"

#include "core/text_tools.h"

namespace {
constexpr std::string_view kColon = "：";
}

std::vector<DIY块> 读取DIY卡牌块(std::string_view 存储值) {
    std::vector<DIY块> 各块;
    for (const auto& 段 : 分割去空(存储值, ",")) {
        auto 行 = 分割去空(段, "\n");
        if (!行.empty()) {
            各块.push_back(std::move(行));
        }
    }
    return 各块;
}

std::optional<std::string> 块标签值(const DIY块& 块, std::string_view 标签) {
    const std::string 前缀 = std::string(标签) + std::string(kColon);
    for (const auto& 行 : 块) {
        const auto t = 去除空白(行);
        if (t.starts_with(前缀)) {
            return std::string(t.substr(前缀.size()));
        }
    }
    return std::nullopt;
}

std::optional<std::string> 块名字(const DIY块& 块) {
    auto 名 = 块标签值(块, "名字");
    if (!名) {
        return std::nullopt;
    }
    return std::string(去除空白(*名));
}

DIY卡牌解析 解析DIY卡牌(const DIY块& 块) {
    auto 名 = 块名字(块);
    auto 费用 = 块标签值(块, "费用"), 攻击力 = 块标签值(块, "攻击力"), 血量 = 块标签值(块, "血量");
    auto 技能 = 块标签值(块, "技能");
    if (!名 || !费用 || !攻击力 || !血量 || !技能) {
        return {};
    }
    卡牌行 卡{*名, 0, 0, 0, *技能};
    const std::pair<const char*, const std::string*> 数[] = {
        {"费用", &*费用}, {"攻击力", &*攻击力}, {"血量", &*血量}};
    int* 目标[] = {&卡.费用, &卡.攻击力, &卡.血量};
    for (int i = 0; i < 3; ++i) {
        const auto n = 解析整数(*数[i].second);
        if (!n) {
            return {std::nullopt, "卡牌“" + *名 + "”的" + 数[i].first + "“" + *数[i].second + "”不是整数"};
        }
        *目标[i] = *n;
    }
    return {std::move(卡), {}};
}
