// 背景: the card database (名字列表 and its parallel lists, 添加, 获取卡牌属性) and the card pools.
#include "core/background.h"
#include "core/card_data_file.h"
#include "core/diy_blocks.h"
#include "engine/log.h"
#include "engine/random.h"

#include <algorithm>

namespace {
// Keeps the card database as parallel lists joined by row index, and draws names from pools.
// 载入卡牌数据 parses the whole text, then empties the lists and refills them through 收录 and 添加; 注册DIY卡牌
// appends the player-made cards by the same path. Registration therefore has to follow a load,
// which would wipe its rows, and needs a new load before it runs again, since names left in 名字列表
// would be refused.
std::vector<std::string> 非衍生单位() {
    std::vector<std::string> 单位;
    std::copy_if(背景::卡池.begin(), 背景::卡池.end(), std::back_inserter(单位), [](const std::string& 名) {
        return std::find(背景::法术.begin(), 背景::法术.end(), 名) == 背景::法术.end();
    });
    return 单位;
}

std::vector<std::string> 复制(std::span<const std::string> 池) {
    return {池.begin(), 池.end()};
}

// The pools are taken at the moment of the draw, as the effect that asks sees them.
using 取池 = std::vector<std::string> (*)(const 战斗牌池&);
// The whole text must equal a key to count as a keyword; 随机卡名 takes anything else for a card name.
// The getters return copies, so a draw never holds on to the live lists.
constexpr std::pair<std::string_view, 取池> k关键词[] = {
    {"卡组中随机一项", [](const 战斗牌池&) { return 背景::玩家卡组; }},
    {"构筑中随机一项", [](const 战斗牌池&) { return 背景::构筑; }},
    {"敌方卡组中随机一项", [](const 战斗牌池& 战斗) { return 复制(战斗.敌方卡组); }},
    {"DIY中随机一项", [](const 战斗牌池&) { return 背景::DIY卡牌; }},
    {"草坪中随机一项", [](const 战斗牌池&) { return 背景::草坪; }},
    {"花园中随机一项", [](const 战斗牌池&) { return 背景::花园; }},
    {"中立中随机一项", [](const 战斗牌池&) { return 背景::中立; }},
    {"非衍生牌中随机一项", [](const 战斗牌池&) { return 背景::卡池; }},
    {"非衍生单位中随机一项", [](const 战斗牌池&) { return 非衍生单位(); }},
    {"场上随机一张单位", [](const 战斗牌池& 战斗) { return 复制(战斗.场上单位); }},
};

void 清空统计() {
    背景::名字列表.clear();
    背景::费用列表.clear();
    背景::攻击力列表.clear();
    背景::血量列表.clear();
    背景::技能列表.clear();
    背景::法术.clear();
}

void 收录(卡牌行 卡) {
    if (卡.血量 == 0) {
        // Copies the name before the call below moves it away. Player-made cards come through here
        // too, so one with 血量 0 is also listed as a spell.
        背景::法术.push_back(卡.名字);
    }
    背景::添加(std::move(卡.名字), 卡.费用, 卡.攻击力, 卡.血量, std::move(卡.技能));
}
} // namespace

// One push to each of the five lists keeps a card's values at the same index; a list skipped here
// would shift the values of later cards. Names aren't checked for repeats.
void 背景::添加(std::string 名字, int 费用, int 攻击力, int 血量, std::string 技能) {
    名字列表.push_back(std::move(名字));
    费用列表.push_back(费用);
    攻击力列表.push_back(攻击力);
    血量列表.push_back(血量);
    技能列表.push_back(std::move(技能));
}

int 背景::卡牌索引(std::string_view 名字) {
    // The first match wins, so a later row with the same name is stored but not reached by name.
    const auto it = std::find(名字列表.begin(), 名字列表.end(), 名字);
    return it == 名字列表.end() ? -1 : int(it - 名字列表.begin());
}

卡牌数值 背景::查卡牌数值(std::string_view 名字) {
    const int i = 卡牌索引(名字);
    return i < 0 ? 卡牌数值{} : 卡牌数值{费用列表[i], 攻击力列表[i], 血量列表[i]};
}

std::string 背景::查技能(std::string_view 名字) {
    const int i = 卡牌索引(名字);
    return i < 0 ? std::string() : 技能列表[i];
}

std::optional<std::string> 背景::载入卡牌数据(std::string_view 文字) {
    auto 数据 = 解析卡牌数据(文字);
    if (数据.错误) {
        return 数据.错误->文字();
    }
    for (const auto& 警告 : 数据.警告) {
        eng::log_warning("卡牌数据文件：" + 警告);
    }
    // Clearing waits until the parse has succeeded, so a file with an error leaves the loaded
    // cards in place.
    清空统计();
    for (auto& 卡 : 数据.卡牌) {
        收录(std::move(卡));
    }
    return std::nullopt;
}

void 背景::构建卡池() {
    // The pool is a copy of the three sets and has to be rebuilt when one of them changes. A name
    // found in two sets is in it twice.
    卡池 = 草坪;
    卡池.insert(卡池.end(), 花园.begin(), 花园.end());
    卡池.insert(卡池.end(), 中立.begin(), 中立.end());
}

void 背景::注册DIY卡牌() {
    DIY卡牌.clear();
    for (const auto& 块 : DIY卡牌效果) {
        auto 解析 = 解析DIY卡牌(块);
        // A block that can't be read is logged and passed over, and the blocks after it still
        // load.
        if (!解析.卡牌) {
            eng::log_error("解析DIY卡牌失败：" + 解析.错误);
            continue;
        }
        const std::string& 名 = 解析.卡牌->名字;
        // Player-made effects would take over the rules of a card of the data file; the stored block is
        // left as it is.
        if (卡牌索引(名) >= 0 && std::ranges::find(DIY卡牌, 名) == DIY卡牌.end()) {
            eng::log_warning("DIY卡牌“" + 名 + "”与内置卡牌同名，未载入");
            continue;
        }
        // The name has to be stored first: 名 refers into 解析.卡牌, which the next line moves from.
        DIY卡牌.push_back(名);
        收录(std::move(*解析.卡牌));
    }
}

std::string 背景::获取卡牌属性(std::string_view 卡牌名字, std::string_view 用途) {
    for (const auto& 块 : DIY卡牌效果) {
        // A block without a name gives nullopt, which equals no card name. The first block that
        // matches decides, even when it lacks the label and the answer is empty.
        if (块名字(块) == 卡牌名字) {
            return 块标签值(块, 用途).value_or("");
        }
    }
    return {};
}

std::optional<std::string> 背景::随机卡名(std::string_view 文字, eng::Random& 随机, const 战斗牌池& 战斗) {
    const auto it =
        std::find_if(std::begin(k关键词), std::end(k关键词), [&](auto& k) { return k.first == 文字; });
    if (it == std::end(k关键词)) {
        return std::string(文字);
    }
    const auto 池 = it->second(战斗);
    if (池.empty()) {
        eng::log_warning("发现/获取手牌：随机池'" + std::string(文字) + "'为空，跳过");
        return std::nullopt;
    }
    return 池[size_t(随机.range(0, int(池.size())))];
}
