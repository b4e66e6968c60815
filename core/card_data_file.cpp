// 卡牌数据文件: the card data text, one card a line as name, cost, attack, health and skill text.
#include "core/card_data_file.h"

#include "core/text_tools.h"

#include <map>

namespace {
// Turns the card text into 卡牌行 records, or into one error that tells the line and field. 解析卡牌数据
// walks the lines and hands those that aren't blank to 读一行, which fills one card or returns the
// reason it can't. The first error ends the pass, and the cards and warnings gathered so far are
// dropped with it.
constexpr const char* kFieldNames[] = {"名字", "费用", "攻击力", "血量", "技能"};
constexpr int kCardFields = 5;

std::optional<卡牌数据错误> 读一行(const std::string& 行, int 行号, 卡牌行& 卡) {
    const auto 字段 = 分割(行, ",");
    if (int(字段.size()) < kCardFields) {
        // The field count doubles as the index of the first missing field: a line with 3 fields
        // has indexes 0 to 2, so kFieldNames[3], 血量, is reported.
        return 卡牌数据错误{行号, kFieldNames[字段.size()],
                            "只有 " + std::to_string(字段.size()) + " 个字段，需要 5 个"};
    }
    int* 数值[] = {&卡.费用, &卡.攻击力, &卡.血量};
    for (int i = 0; i < 3; ++i) {
        const auto n = 解析整数(字段[i + 1]);
        if (!n) {
            return 卡牌数据错误{行号, kFieldNames[i + 1], "“" + 字段[i + 1] + "”不是整数"};
        }
        *数值[i] = *n;
    }
    卡.名字 = 字段[0];
    卡.技能 = 字段[4];
    return std::nullopt;
}
} // namespace

std::string 卡牌数据错误::文字() const {
    if (行号 == 0) {
        return 说明;
    }
    return "第 " + std::to_string(行号) + " 行，字段“" + 字段 + "”：" + 说明;
}

卡牌数据 解析卡牌数据(std::string_view 文字) {
    constexpr std::string_view 字节序标记 = "\xEF\xBB\xBF";
    if (文字.starts_with(字节序标记)) {
        文字.remove_prefix(字节序标记.size());
    }
    卡牌数据 结果;
    std::map<std::string, int, std::less<>> 首次出现;
    const auto 各行 = 分割(文字, "\n");
    for (size_t i = 0; i < 各行.size(); ++i) {
        if (全是空白(各行[i])) {
            continue;
        }
        卡牌行 卡;
        const int 行号 = int(i) + 1;
        if (auto 错 = 读一行(各行[i], 行号, 卡)) {
            return {{}, std::move(错), {}};
        }
        // A repeated name leaves the map untouched, so a third use still points to the first line.
        // This must come before the move below, which empties 卡.
        if (const auto [位置, 新名] = 首次出现.emplace(卡.名字, 行号); !新名) {
            结果.警告.push_back("第 " + std::to_string(行号) + " 行的卡牌“" + 卡.名字 + "”与第 " +
                                std::to_string(位置->second) + " 行重名，以第 " +
                                std::to_string(位置->second) + " 行为准");
        }
        结果.卡牌.push_back(std::move(卡));
    }
    if (结果.卡牌.empty()) {
        return {{}, 卡牌数据错误{0, {}, "文件里没有一张卡牌"}, {}};
    }
    return 结果;
}
