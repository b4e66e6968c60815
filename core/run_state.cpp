// 背景: the run state services (卡组插入, 卡组移除, 独一无二去重, the run save "存档"), text filters, the
// input-method switch and drag scrolling.
#include "core/background.h"
#include "core/deferred_toast.h"
#include "core/pile_batch.h"
#include "core/pref_keys.h"
#include "core/run_save.h"
#include "core/text_tools.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/random.h"

#include <algorithm>

namespace {
// Uniqueness is read from the card's skill text, so rewording that text changes what 独一无二去重
// removes.
bool 独一无二(const std::string& 牌名) {
    return 背景::查技能(牌名).find("独一无二") != std::string::npos;
}

bool 是已知卡牌(const std::string& 名) {
    return 背景::卡牌索引(名) >= 0;
}

// A stored run holds only what a run can reach: unknown cards leave the lists, health and scraps are
// brought into range. Each mend is named in the log; the player is told once.
std::vector<std::string> 修正存档(存档记录& 记录) {
    std::vector<std::string> 修正;
    for (auto* 列表 : {&记录.构筑, &记录.小卡池}) {
        const auto 去掉 =
            std::erase_if(*列表, [](const std::string& 名) { return !名.empty() && !是已知卡牌(名); });
        if (去掉 > 0) {
            修正.push_back("去掉了 " + std::to_string(去掉) + " 张未知卡牌");
        }
    }
    if (记录.我方本体血量 < 1 || 记录.我方本体血量 > 背景::最高血量) {
        修正.push_back("血量 " + std::to_string(记录.我方本体血量) + " 改为 30");
        记录.我方本体血量 = 30;
    }
    if (记录.纸片 < 0 || 记录.纸片 > 背景::最多纸片) {
        修正.push_back("纸片 " + std::to_string(记录.纸片) + " 改为 0");
        记录.纸片 = 0;
    }
    return 修正;
}

void 报告修正(const std::vector<std::string>& 修正) {
    if (修正.empty()) {
        return;
    }
    eng::log_warning("存档已修正：" + 连接(修正, "；"));
    if (eng::App::exists()) {
        延后提示(eng::App::current().world(), 背景::存档修正提示);
    }
}

// The run's record beside the save; an older save without it starts one from the save's seed.
局记录 读本局(const eng::Preferences& 偏好, int 种子) {
    const auto j = nlohmann::json::parse(偏好.get_string(偏好键::本局), nullptr, false);
    auto 记录 = 读记录JSON(j, false);
    if (!记录) {
        记录.emplace();
        记录->种子 = uint32_t(种子);
    }
    记录->结果.clear();
    return *记录;
}

void 恢复整局(存档记录 记录) {
    报告修正(修正存档(记录));
    背景::种子 = 记录.种子;
    背景::玩家位置 = 记录.玩家位置;
    背景::纸片 = 记录.纸片;
    背景::我方本体血量 = 记录.我方本体血量;
    背景::构筑 = 背景::独一无二去重(记录.构筑);
    背景::小卡池 = std::move(记录.小卡池);
    背景::整局效果 = std::move(记录.整局效果);
    if (背景::玩家位置.y == 0) {
        背景::第一次生成 = true;
    }
    背景::状态.对账纸片 = 背景::纸片;
    背景::状态.对账构筑 = 背景::构筑;
}

// Keeps the damaged text (in a file, or at worst in the log) before the key is cleared.
void 收起损坏存档(eng::Preferences& 偏好, const std::string& 文字) {
    if (auto 路径 = 备份损坏存档(eng::App::current().data_dir(), 文字)) {
        eng::log_warning("存档已损坏，已备份为 " + *路径 + " 并重新开始");
    } else {
        eng::log_error("存档已损坏且无法备份，原文：" + 文字);
    }
    // With the key emptied, the next 读取存档 answers 无存档 instead of reporting the same damage again.
    偏好.set_string(偏好键::存档, "");
    偏好.save();
}
} // namespace

// The name and its three numbers sit at the same index in four lists, so all four must change
// together. With 5 cards, position 9 is clamped to 5 and appends.
void 背景::卡组插入(const std::string& 牌名, int 位置) {
    const auto i = size_t(std::clamp(位置, 0, int(玩家卡组.size())));
    const auto 数值 = 查卡牌数值(牌名);
    玩家卡组.insert(玩家卡组.begin() + i, 牌名);
    玩家卡组费.insert(玩家卡组费.begin() + i, 数值.费用);
    玩家卡组攻.insert(玩家卡组攻.begin() + i, 数值.攻击力);
    玩家卡组血.insert(玩家卡组血.begin() + i, 数值.血量);
}

// The batch's destructor lays the cards in when this function returns. Each draw already counts
// the waiting cards: with a pile of 10, the first range ends at 11 (exclusive) and the second at
// 12.
void 背景::卡组随机插入(const std::string& 牌名, eng::Random& 随机, int 张数) {
    卡组插入批 批;
    for (int i = 0; i < 张数; ++i) {
        批.随机插入(牌名, 随机);
    }
}

void 背景::卡组移除(int 位置) {
    if (位置 < 0 || 位置 >= int(玩家卡组.size())) {
        return;
    }
    玩家卡组.erase(玩家卡组.begin() + 位置);
    玩家卡组费.erase(玩家卡组费.begin() + 位置);
    玩家卡组攻.erase(玩家卡组攻.begin() + 位置);
    玩家卡组血.erase(玩家卡组血.begin() + 位置);
}

// The first copy keeps its place and later copies of a unique card are dropped; other cards may
// repeat. With only A unique, A B A B becomes A B B.
std::vector<std::string> 背景::独一无二去重(const std::vector<std::string>& 牌组) {
    std::vector<std::string> 结果;
    for (const auto& 牌 : 牌组) {
        if (!独一无二(牌) || std::find(结果.begin(), 结果.end(), 牌) == 结果.end()) {
            结果.push_back(牌);
        }
    }
    return 结果;
}

bool 背景::当前无卡组关卡() {
    return 无卡组关卡.contains(进度);
}

void 背景::重置整局() {
    种子 = 0;
    第一次生成 = true;
    玩家位置 = {};
    整局效果.clear();
}

void 背景::写入存档() {
    auto& 偏好 = eng::App::current().prefs();
    偏好.set_string(偏好键::存档, 写存档记录({种子, 玩家位置, 纸片, 我方本体血量, 构筑, 小卡池, 整局效果}));
    偏好.set_string(偏好键::本局, 记录JSON(本局).dump());
    偏好.save();
}

存档状态 背景::读取存档() {
    auto& 偏好 = eng::App::current().prefs();
    const std::string 文字 = 偏好.get_string(偏好键::存档);
    if (文字.empty()) {
        return 存档状态::无存档;
    }
    auto 记录 = 读存档记录(文字);
    if (!记录) {
        收起损坏存档(偏好, 文字);
        return 存档状态::已损坏;
    }
    const int 种子值 = 记录->种子;
    恢复整局(std::move(*记录));
    本局 = 读本局(偏好, 种子值);
    return 存档状态::已恢复;
}

void 背景::清除存档() {
    auto& 偏好 = eng::App::current().prefs();
    偏好.set_string(偏好键::存档, "");
    偏好.set_string(偏好键::本局, "");
    偏好.save();
}

std::string 背景::滤掉非ASCII(std::string_view 输入) {
    std::string 结果;
    // Every byte of a non-ASCII character in UTF-8 is 128 or more, so dropping bytes drops characters.
    std::copy_if(输入.begin(), 输入.end(), std::back_inserter(结果),
                 [](char c) { return (unsigned char)c < 128; });
    return 结果;
}

// The comparison goes byte by byte, so 禁用字符 should hold ASCII characters only.
std::string 背景::滤掉禁用字符(std::string_view 输入, std::string_view 禁用字符) {
    std::string 结果;
    std::copy_if(输入.begin(), 输入.end(), std::back_inserter(结果),
                 [&](char c) { return 禁用字符.find(c) == std::string_view::npos; });
    return 结果;
}

void 背景::拦截中文输入_开启() {
    eng::App::current().world().input().set_composition_enabled(false);
}

void 背景::拦截中文输入_恢复() {
    eng::App::current().world().input().set_composition_enabled(true);
}

void 背景::更新滑动(eng::World& 世界) {
    const auto& 输入 = 世界.input();
    const float y = 世界.pointer_world().y;
    if (输入.button_down(0)) {
        起始滑动 = y;
    }
    if (输入.button_held(0)) {
        // This is the distance since the last held frame, not since the press: moving from 3.0 to
        // 2.5 gives 0.5, and resting gives 0.
        滑动 = 起始滑动 - y;
        起始滑动 = y;
    }
    if (输入.button_up(0)) {
        滑动 = 0;
    }
}
