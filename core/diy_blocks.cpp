// DIY卡牌效果: the stored blocks of player-made cards, each a list of lines "label：value".
#include "core/diy_blocks.h"

#include "core/text_tools.h"

namespace {
// Splits the stored text into blocks and reads labelled values out of them. 块标签值 does every
// lookup; 块名字 and 解析DIY卡牌 build on it, the latter turning a block into a 卡牌行 or the first reason
// it can't.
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
    // With the colon in the prefix, label 费用 finds "费用：3" and returns "3".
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
    const auto 名 = 块名字(块);
    if (!名) {
        return {std::nullopt, "有一张卡牌没有“名字：”一行（首行“" + (块.empty() ? "" : 块.front()) + "”）"};
    }
    卡牌行 卡;
    const std::pair<const char*, int*> 数值[] = {
        {"费用", &卡.费用}, {"攻击力", &卡.攻击力}, {"血量", &卡.血量}};
    // The values go into the local 卡, which is returned only once all five lines are found, so a
    // caller gets no half-filled card.
    for (const auto& [标签, 目标] : 数值) {
        const auto 值 = 块标签值(块, 标签);
        if (!值) {
            return {std::nullopt, "卡牌“" + *名 + "”没有“" + 标签 + "：”一行"};
        }
        const auto n = 解析整数(*值);
        if (!n) {
            return {std::nullopt, "卡牌“" + *名 + "”的" + 标签 + "“" + *值 + "”不是整数"};
        }
        *目标 = *n;
    }
    const auto 技能 = 块标签值(块, "技能");
    if (!技能) {
        return {std::nullopt, "卡牌“" + *名 + "”没有“技能：”一行"};
    }
    卡.名字 = *名;
    卡.技能 = *技能;
    return {std::move(卡), {}};
}
