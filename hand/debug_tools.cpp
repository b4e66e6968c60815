// 作弊工具.
#include "hand/debug_tools.h"

#include "battle/outside_links.h"
#include "battle/template_names.h"
#include "battle/unit.h"
#include "battle/unit_effects.h"
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "hand/spell_rules.h"

#include <algorithm>
#include <set>

namespace {

// The names of the chosen type in the database's order.
std::vector<std::string> 类型卡牌(int 类型) {
    // Type 2 hands back 背景::法术 as it stands. Types 0 and 1 walk 名字列表, and type 1 leaves out the
    // names that 是法术名 recognises as spells.
    if (类型 == 2) {
        return 背景::法术;
    }
    std::vector<std::string> 名单;
    for (const auto& 名 : 背景::名字列表) {
        if (类型 != 1 || !法术规则::是法术名(名)) {
            名单.push_back(名);
        }
    }
    return 名单;
}

// −1, the value for every cost, fails here just like an index left over from a longer cost list,
// so callers treat both as no cost filter.
bool 索引有效(const std::vector<int>& 费用, int 索引) {
    return 索引 >= 0 && size_t(索引) < 费用.size();
}

} // namespace

namespace 作弊工具 {

void 生成卡牌(eng::World& 世界, const std::string& 牌名) {
    if (!世界.has_template(模板名::卡牌)) {
        eng::log_error("找不到手牌预制件");
        return;
    }
    新手牌(世界, 牌名);
}

void 生成卡牌到牌库(const std::string& 牌名, int 方式, eng::Random& 随机) {
    const int 张数 = int(背景::玩家卡组.size());
    // Place 0 is the top of the pile and 张数 is behind the last card. The upper bound of range is
    // exclusive, so a pile of 3 gives a random place from 0 to 3, both ends included.
    const int 位置 = 方式 == 1 ? 0 : 方式 == 2 ? 随机.range(0, 张数 + 1) : 张数;
    背景::卡组插入(牌名, 位置);
    const char* 处[] = {"底部", "顶部", "随机位置"};
    单位效果::提示("已将 " + 牌名 + " 加入牌库" + 处[std::clamp(方式, 0, 2)] + "。");
}

int 格子阵营(int 位置, int 选择阵营) {
    if (位置 < 10) {
        return 单位::电脑方;
    }
    return 位置 >= 15 ? 单位::玩家方 : 选择阵营;
}

bool 生成单位到场上(eng::World& 世界, const std::string& 牌名, int 阵营, int 位置) {
    if (位置 < 0 || 位置 > 19) {
        单位效果::提示("位置必须是0到19。");
        return false;
    }
    if (std::ranges::find(牌本体::牌桌, 位置) != 牌本体::牌桌.end()) {
        单位效果::提示("该位置已有单位。");
        return false;
    }
    if (!单位效果::含有(背景::名字列表, 牌名)) {
        单位效果::提示("找不到卡牌：" + 牌名);
        return false;
    }
    // A card counts as a spell here by its name or by a printed health of 0, since a unit needs
    // health to stand on the board.
    const 卡牌数值 印 = 背景::查卡牌数值(牌名);
    if (法术规则::是法术名(牌名) || 印.血量 == 0) {
        单位效果::提示("这是法术牌，不能生成到场地上。");
        return false;
    }
    // The cell is marked as taken before the unit is created, the same order as when a card is
    // played from the hand. A failed creation must give it back, or the cell would stay blocked
    // with nothing on it.
    牌本体::牌桌.push_back(位置);
    const 单位参数 参数{牌名, 位置, 格子阵营(位置, 阵营), 印.费用, 印.攻击力, 印.血量, float(++背景::ID数)};
    if (!生成单位(世界, 参数)) { // logged
        // The check above found no entry for this cell, so erasing by value takes away just the
        // one pushed here.
        std::erase(牌本体::牌桌, 位置);
        return false;
    }
    return true;
}

std::vector<int> 可用费用(int 类型) {
    // The set sorts the costs and drops duplicates: cards costing 3, 1 and 3 give {1, 3}. A cost
    // index is a position in this list, not a cost.
    std::set<int> 费用;
    for (const auto& 名 : 类型卡牌(类型)) {
        费用.insert(背景::查卡牌数值(名).费用);
    }
    return {费用.begin(), 费用.end()};
}

std::vector<std::string> 筛选卡牌(int 类型, int 费用索引) {
    auto 名单 = 类型卡牌(类型);
    const auto 费用 = 可用费用(类型);
    if (索引有效(费用, 费用索引)) {
        // With costs {0, 2, 5}, index 1 keeps the cards that cost 2.
        const int 选中 = 费用[size_t(费用索引)];
        std::erase_if(名单, [选中](const std::string& 名) { return 背景::查卡牌数值(名).费用 != 选中; });
    }
    return 名单;
}

int 移动费用索引(int 类型, int 费用索引, int 步) {
    const auto 费用 = 可用费用(类型);
    if (费用.empty()) {
        return -1;
    }
    // From every cost, either button goes first to cost 0, or to the lowest cost when no card of
    // this type is free; the step itself is ignored.
    if (费用索引 == -1) {
        const auto 零 = std::ranges::find(费用, 0);
        return 零 == 费用.end() ? 0 : int(零 - 费用.begin());
    }
    // The ends hold: with four costs, +1 from index 3 stays at 3, and −1 from index 0 stays at 0
    // and does not go back to every cost.
    return std::clamp(费用索引 + 步, 0, int(费用.size()) - 1);
}

std::string 费用标签(int 类型, int& 费用索引) {
    const auto 费用 = 可用费用(类型);
    if (!索引有效(费用, 费用索引)) {
        费用索引 = -1;
        return "费用:全部";
    }
    return "费用:" + std::to_string(费用[size_t(费用索引)]);
}

void 增加十回合() {
    牌本体::回合数 += 10;
    单位效果::提示("回合数+10，当前为第" + std::to_string(牌本体::回合数) + "回合。");
}

void 一键胜利() {
    牌本体::敌方本体血量 = 0;
    MessageCenter::Broadcast(消息::本体血量变化, false);
}

void 无限费用血量() {
    // 无限 is the largest int, an ordinary number and not a special mode, so paying for a card still
    // subtracts from it.
    牌本体::我方费用 = 无限;
    背景::我方本体血量 = 无限;
    MessageCenter::Broadcast(消息::费用变化);
    MessageCenter::Broadcast(消息::本体血量变化, true);
}

void 加入九十九普通僵尸() {
    for (int i = 0; i < 99; ++i) {
        // The size is read again on each pass, so each copy goes in at the current end of the
        // pile.
        背景::卡组插入("普通僵尸", int(背景::玩家卡组.size()));
    }
    单位效果::提示("已将99张普通僵尸加入卡组底。");
}

bool 等待删档确认(double 现在, double 确认删档至) {
    // The deadline itself is already too late. A first click at 10 s sets it to 13 s: a click at
    // 12.9 s deletes, one at 13 s asks again.
    return 现在 < 确认删档至;
}

void 删档点击(double 现在, double& 确认删档至) {
    if (!等待删档确认(现在, 确认删档至)) {
        确认删档至 = 现在 + 删档确认秒数;
        return;
    }
    if (eng::App::exists()) {
        eng::Preferences& 偏好 = eng::App::current().prefs();
        偏好.remove_all();
        偏好.save();
    }
    // Clearing the deadline makes the next click a first click again.
    确认删档至 = 0;
    背景::进度 = 101;
    单位效果::提示("已删除所有本地存档数据！");
}

std::string 牌库行(size_t 索引, bool 悬停) {
    const auto& 牌库 = 背景::玩家卡组;
    if (索引 >= 牌库.size()) {
        return {};
    }
    // Index 0 is tested first, so a pile of one card is labelled as the top. Other rows count from
    // 1: index 1 reads "2. ".
    const std::string 序 = 索引 == 0                 ? "顶→ "
                           : 索引 + 1 == 牌库.size() ? "底→ "
                                                     : std::to_string(索引 + 1) + ". ";
    // The cost, attack and health lists run parallel to the pile but may be shorter; a card
    // without an entry falls back to its printed number.
    const auto 数 = [索引](const std::vector<int>& 列, int 印) { return 索引 < 列.size() ? 列[索引] : 印; };
    const 卡牌数值 印 = 背景::查卡牌数值(牌库[索引]);
    const int 费 = 数(背景::玩家卡组费, 印.费用), 攻 = 数(背景::玩家卡组攻, 印.攻击力),
              血 = 数(背景::玩家卡组血, 印.血量);
    if (!悬停 && 费 == 印.费用 && 攻 == 印.攻击力 && 血 == 印.血量) {
        return 序 + 牌库[索引];
    }
    // The factor of 25 touches the shown cost alone, after the comparison with the print: a cost
    // of 3 reads 75. The product is a long long so that a large cost cannot overflow int.
    const long long 显示费 = 背景::费用25倍 ? 费 * 25LL : 费;
    return 序 + 牌库[索引] + " [费" + std::to_string(显示费) + "/攻" + std::to_string(攻) + "/血" +
           std::to_string(血) + "]";
}

void 打开随机事件(eng::World& 世界, const std::string& 事件名) {
    if (!战斗接口::打开随机事件) {
        单位效果::提示(事件未接入提示);
        return;
    }
    战斗接口::打开随机事件(世界, 事件名);
}

std::vector<单位*> 列出单位(const eng::World& 世界) {
    return 单位效果::活单位(世界);
}

void 消灭(单位& u) {
    单位效果::击杀(u);
}

void 魅惑(单位& u) {
    单位效果::离场(u, 单位::待回手);
}

void 移出场地(单位& u) {
    单位效果::离场(u, 单位::待送走);
}

void 切换阵营(单位& u) {
    // The cell ranges must agree with 格子阵营: below 10 and from 15 up the side is fixed by the cell,
    // so 10 to 14 can switch.
    if (u.位置 < 10) {
        单位效果::提示("敌方支援线单位不能设为玩家方。");
    } else if (u.位置 >= 15) {
        单位效果::提示("玩家支援线单位不能设为敌方。");
    } else {
        u.阵营 = u.阵营 == 单位::玩家方 ? 单位::电脑方 : 单位::玩家方;
        MessageCenter::Broadcast(消息::单位变形);
    }
}

} // namespace 作弊工具
