// 联机快照: building, checking and applying the board snapshots of an online match.
#include "online/match_snapshot.h"

#include "battle/unit.h"
#include "battle/unit_id.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "core/text_tools.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "online/online_state.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace 联机快照 {

namespace {

// Bounds on what a peer's line may hold; 解析 refuses the whole snapshot when one is exceeded.
constexpr int k最多单位 = 20;
constexpr int k最多手牌 = 100;
constexpr int k最多牌库 = 100000;
constexpr int k最多离场 = 100;
constexpr int k最多词条 = 64;
// Unit ids are floats on the board: every whole number below this is exact, and no game counts so far.
constexpr long long k最大ID = 10'000'000;
// A departure is repeated in the snapshots built during these seconds; the receiver acts on the
// first through 已处理名单.
constexpr double k离场保留秒 = 3;
constexpr double k告知后宽限秒 = 0.5;

联机::对局状态& 局() {
    return 联机::状态.对局;
}

// The shared test for a unit that counts as standing: 构建, 清除消失单位 and 重建牌桌 use it, so a unit being
// sent off or at 0 health is left out of all three.
bool 在场(const 单位& u) {
    return (u.阵营 == 单位::玩家方 || u.阵营 == 单位::电脑方) && u.血量 > 0;
}

// Each reader reports its field's fault by name; the first fault ends the reading.
struct 读者 {
    std::string 错误;

    std::optional<int> 整数(std::string_view 文字, std::string_view 字段, int 下限, int 上限) {
        const auto v = 解析整数(文字);
        if (!v || *v < 下限 || *v > 上限) {
            失败(std::string(字段) + "无效：" + std::string(文字));
            return std::nullopt;
        }
        return v;
    }
    std::optional<long long> 编号(std::string_view 文字) {
        long long v = 0;
        const auto [尾, 错] = std::from_chars(文字.data(), 文字.data() + 文字.size(), v);
        // The whole text has to be consumed: "12x" stops at the x and is refused, as are an empty
        // text and a negative number.
        if (错 != std::errc{} || 尾 != 文字.data() + 文字.size() || v < 0 || v > k最大ID) {
            失败("ID无效：" + std::string(文字));
            return std::nullopt;
        }
        return v;
    }
    void 失败(std::string 消息) {
        if (错误.empty()) {
            错误 = std::move(消息);
        }
    }
};

constexpr int k最小 = std::numeric_limits<int>::min();
constexpr int k最大 = std::numeric_limits<int>::max();

std::optional<单位项> 读单位(读者& 读, std::string_view 段) {
    const auto 部 = 分割(段, ":");
    if (部.size() != 7 && 部.size() != 8) {
        读.失败("单位字段数不符：" + std::string(段));
        return std::nullopt;
    }
    单位项 项;
    // The readers all run even after a fault. The optionals are dereferenced further down only
    // because an empty 错误 proves that each of them holds a value.
    const auto id = 读.编号(部[0]);
    const auto 主人 = 读.整数(部[2], "主人", 1, 2);
    const auto 位置 = 读.整数(部[3], "格子", 0, 19);
    const auto 费 = 读.整数(部[4], "费用", k最小, k最大);
    const auto 攻 = 读.整数(部[5], "攻击力", k最小, k最大);
    // The lower bound is 1 because 构建 lists only units with health above 0; a death is told by
    // absence or by the departure list.
    const auto 血 = 读.整数(部[6], "血量", 1, k最大);
    if (背景::卡牌索引(部[1]) < 0) {
        读.失败("未知卡牌：" + 部[1]);
    }
    项.词条 = 部.size() == 8 ? 分割去空(部[7], "、") : std::vector<std::string>{};
    if (项.词条.size() > size_t(k最多词条)) {
        读.失败("词条过多");
    }
    if (!读.错误.empty()) {
        return std::nullopt;
    }
    项.ID = *id, 项.名字 = 部[1], 项.主人 = *主人, 项.位置 = *位置;
    项.费用 = *费, 项.攻击力 = *攻, 项.血量 = *血;
    return 项;
}

std::vector<离场项> 读离场(读者& 读, std::string_view 段) {
    std::vector<离场项> 表;
    const auto 条目 = 分割去空(段, ",");
    if (条目.size() > size_t(k最多离场)) {
        读.失败("离场条目过多");
        return 表;
    }
    for (const auto& 条 : 条目) {
        const auto 部 = 分割(条, ":");
        if (部.size() != 2) {
            读.失败("离场条目无效：" + 条);
            // The partial table does no harm: the recorded fault makes 解析 discard the snapshot.
            return 表;
        }
        const auto id = 读.编号(部[0]);
        const auto 类型 = 读.整数(部[1], "离场类型", 单位::待送走, 单位::待回手);
        if (!id || !类型) {
            return 表;
        }
        表.push_back({*id, *类型});
    }
    return 表;
}

// No two units on one cell and no id twice: either would leave two board units answering to one entry.
void 查重(读者& 读, const std::vector<单位项>& 单位) {
    std::set<int> 格;
    std::set<long long> 号;
    for (const auto& u : 单位) {
        if (!格.insert(u.位置).second) {
            读.失败("格子重复：" + std::to_string(u.位置));
        }
        if (!号.insert(u.ID).second) {
            读.失败("ID重复：" + std::to_string(u.ID));
        }
    }
}

// Writes the unit as the receiver sees it, in the field order 读单位 expects. This side's own unit on
// cell 7 goes out as owner 2 on cell 17.
std::string 单位段(const 单位& u) {
    return std::to_string(单位编号::整数(u.ID)) + ":" + u.名字 + ":" + (u.阵营 == 单位::玩家方 ? "2" : "1") +
           ":" + std::to_string(映射位置(u.位置)) + ":" + std::to_string(u.费用) + ":" +
           std::to_string(u.攻击力) + ":" + std::to_string(u.血量) + ":" + 连接(u.词条, "、");
}

void 遗忘旧离场(double 现在) {
    std::erase_if(局().离场名单, [现在](const auto& 项) { return 现在 - 项.second.时刻 > k离场保留秒; });
}

// A remote unit enters through a card of role 13, which places it on its next frame.
void 创建单位(eng::World& 世界, const 单位项& 项) {
    if (世界.find_all<牌本体>().empty()) {
        return;
    }
    牌克隆体* 牌 = 新建卡牌(世界, 项.名字, 牌克隆体::联机单位);
    if (!牌) {
        return;
    }
    // The counter runs downward, giving each such card a new ID; the unit's own ID travels
    // separately in 联机ID, which 正在入场 looks for.
    局().召唤牌序号 -= 1;
    牌->ID = 局().召唤牌序号;
    牌->费用 = 项.费用, 牌->攻击力 = 项.攻击力, 牌->血量 = 项.血量;
    牌->联机目标 = 项.位置;
    牌->联机阵营 = 项.主人;
    牌->联机ID = 项.ID;
    牌->联机词条 = 连接(项.词条, "、");
    牌->object().transform.local_position = {0, 10, 0};
}

// A card of role 13 that has not placed its unit yet answers for that unit.
bool 正在入场(const eng::World& 世界, long long 线上ID) {
    // Without this check, a second snapshot arriving before the card has placed its unit would
    // create another card for the same entry.
    return std::ranges::any_of(世界.find_all<牌克隆体>(), [线上ID](const 牌克隆体* 牌) {
        return 牌->阵营 == 牌克隆体::联机单位 && !牌->object().destroy_pending() && 牌->联机ID == 线上ID;
    });
}

void 移出待战吼(单位& u) {
    std::erase_if(局().待战吼单位, [&u](const eng::ObjectRef& r) { return r.lock().get() == &u.object(); });
}

void 换主人(单位& u, int 主人) {
    // Acts only on a real change between the two sides; a unit in another state, such as 待送走,
    // keeps it whatever owner the entry names.
    if (主人 == 1 && u.阵营 == 单位::电脑方) {
        u.阵营 = 单位::玩家方;
        u.幽灵 = false;
        u.静默出场 = false;
    } else if (主人 == 2 && u.阵营 == 单位::玩家方) {
        u.阵营 = 单位::电脑方;
        u.幽灵 = true;
        // The unit is no longer this player's, so its waiting battlecry is withdrawn.
        移出待战吼(u);
    }
}

void 更新单位(单位& u, const 单位项& 项) {
    换主人(u, 项.主人);
    if (u.名字 != 项.名字) {
        u.名字 = 项.名字;
        移出待战吼(u);
        // The identity change puts the printed numbers and the board-name list right.
        MessageCenter::Broadcast(消息::单位变形);
    }
    u.同步词条(项.词条);
    // The old health is kept before the overwrite because the messages below depend on whether it
    // changed, in either direction.
    const int 原血量 = u.血量;
    u.血量 = 项.血量, u.费用 = 项.费用, u.攻击力 = 项.攻击力;
    if (u.位置 != 项.位置) {
        u.幽灵移动视觉(项.位置);
    }
    if (u.血量 != 原血量) {
        MessageCenter::Broadcast(消息::单位数值更新, u.位置);
        MessageCenter::Broadcast(消息::单位受击, u.位置);
    } else if (u.所示攻击力() != u.攻击力) {
        MessageCenter::Broadcast(消息::单位数值更新, u.位置);
    }
}

void 同步单位(eng::World& 世界, const std::vector<单位项>& 项们, std::set<long long>& 见过) {
    for (const auto& 项 : 项们) {
        // The same unit may carry its ID with or without the mirror offset, so all three forms
        // count as seen, matching those 找单位 tries. Leaving one out could make 清除消失单位 kill a unit
        // that the snapshot lists.
        见过.insert({项.ID - 单位编号::镜像偏移, 项.ID, 项.ID + 单位编号::镜像偏移});
        if (单位* u = 找单位(世界, 项.ID)) {
            更新单位(*u, 项);
        } else if (!正在入场(世界, 项.ID)) {
            创建单位(世界, 项);
        }
    }
}

void 执行离场(const eng::World& 世界, const std::vector<离场项>& 离场) {
    for (const auto& 项 : 离场) {
        // Repeats of a departure stop here. The ID is recorded even if no unit is found for it.
        if (!局().已处理名单.insert(项.ID).second) {
            continue;
        }
        if (单位* u = 找单位(世界, 项.ID); u && u->操作) {
            // The side becomes 待送走 whichever type was listed, so 在场 is false for it and the two
            // steps after this one pass over the unit.
            u->阵营 = 单位::待送走;
            u->纯离场动画();
        }
    }
}

// What this side told the opponent and the opponent no longer lists has died there; right after the
// turn's end the opponent may not have seen this side's last snapshot yet.
void 清除消失单位(const eng::World& 世界, const std::set<long long>& 见过, bool 整体) {
    // With the wait begun at 20.0, nothing is cleared up to 20.5 unless the whole state is being
    // applied.
    if (!整体 && 世界.time().time - 局().进入等待时刻 <= k告知后宽限秒) {
        return;
    }
    for (单位* u : 世界.find_all<单位>()) {
        const auto id = 单位编号::整数(u->ID);
        // A unit the opponent was not told of in the last snapshot sent cannot be judged by its
        // absence, so it is left standing.
        if (在场(*u) && !见过.contains(id) && 局().我方已告知.contains(id)) {
            u->血量 = 0;
            MessageCenter::Broadcast(消息::单位数值更新, u->位置);
            MessageCenter::Broadcast(消息::单位受击, u->位置);
        }
    }
}

void 重建牌桌(const eng::World& 世界) {
    牌本体::牌桌.clear();
    for (const 单位* u : 世界.find_all<单位>()) {
        if (在场(*u)) {
            牌本体::牌桌.push_back(u->位置);
        }
    }
}

// A hero is never put below 0 by the peer, whatever it writes.
void 同步本体(const 快照& 快) {
    // The sender's hero is the enemy here. With this side at 20, a received 17 lowers it to 17,
    // while a received 25 leaves it at 20.
    const int 发送方 = std::max(快.发送方血量, 0), 接收方 = std::max(快.接收方血量, 0);
    if (发送方 != 牌本体::敌方本体血量) {
        牌本体::敌方本体血量 = 发送方;
        MessageCenter::Broadcast(消息::本体血量变化, false);
    }
    // Only the loss the opponent dealt counts: healing is this side's own business.
    if (接收方 < 背景::我方本体血量) {
        背景::我方本体血量 = 接收方;
        MessageCenter::Broadcast(消息::本体血量变化, true);
    }
}

} // namespace

// Swaps cells 5–9 with 15–19 and leaves 0–4 and 10–14 alone. It is its own inverse, so one
// function serves both directions: 7 becomes 17, and 17 becomes 7.
int 映射位置(int 位置) {
    if (位置 >= 15) {
        return 位置 - 10;
    }
    if (位置 >= 5 && 位置 <= 9) {
        return 位置 + 10;
    }
    return 位置;
}

单位* 找单位(const eng::World& 世界, long long 线上ID) {
    const auto 所有 = 世界.find_all<单位>();
    // Each form of the ID is tried against every unit before the next form, so this order decides
    // which unit wins when more than one form matches.
    for (const long long id : {线上ID - 单位编号::镜像偏移, 线上ID + 单位编号::镜像偏移, 线上ID}) {
        for (单位* u : 所有) {
            if (单位编号::是(u->ID, id) && u->阵营 != 单位::死亡阵营 && !u->object().destroy_pending()) {
                return u;
            }
        }
    }
    return nullptr;
}

std::string 构建(const eng::World& 世界) {
    std::vector<const 单位*> 单位们;
    for (const 单位* u : 世界.find_all<单位>()) {
        if (在场(*u)) {
            单位们.push_back(u);
        }
    }
    // A fixed order gives an unchanged board the same text, which 定时发送快照 compares with the last
    // line sent to decide whether to send.
    std::ranges::sort(单位们, {}, &单位::ID);
    std::string 行 = "N|" + std::to_string(背景::我方本体血量) + "|" + std::to_string(牌本体::敌方本体血量) +
                     "|" + std::to_string(牌本体::我方费用) + "|" + std::to_string(牌本体::手牌数) + "|" +
                     std::to_string(背景::玩家卡组.size()) + "|" + std::to_string(牌本体::回合数) + "|" +
                     std::to_string(单位们.size());
    for (const 单位* u : 单位们) {
        行 += "|" + 单位段(*u);
    }
    // Building also trims the shared departure list. Once its last entry expires the "L" part
    // vanishes, so the text differs from the line before.
    遗忘旧离场(世界.time().time);
    if (!局().离场名单.empty()) {
        std::vector<std::string> 条目;
        for (const auto& [id, 记] : 局().离场名单) {
            条目.push_back(std::to_string(id) + ":" + std::to_string(记.类型));
        }
        行 += "|L|" + 连接(条目, ",");
    }
    return 行;
}

std::set<long long> 收集本地单位ID(std::string_view 行) {
    std::set<long long> ids;
    const auto 段 = 分割(行, "|");
    const auto n = 段.size() > 7 ? 解析整数(段[7]) : std::nullopt;
    // Part 7 is the unit count and the units start at part 8, as 构建 lays them out; a count larger
    // than the parts present stops at the end of the line.
    for (int i = 0; n && i < *n && size_t(8 + i) < 段.size(); ++i) {
        const std::string& 单 = 段[size_t(8 + i)];
        long long id = 0;
        const auto 冒号 = 单.find(':');
        // A part without a colon gives npos, which min cuts to the length of the text.
        if (std::from_chars(单.data(), 单.data() + std::min(冒号, 单.size()), id).ec == std::errc{}) {
            ids.insert(id);
        }
    }
    return ids;
}

解析结果<快照> 解析(std::string_view 行) {
    const auto 段 = 分割(行, "|");
    if (段.size() < 8 || 段[0] != "N") {
        return 解析错误{"字段数不符"};
    }
    读者 读;
    快照 快;
    const auto 发方血 = 读.整数(段[1], "本体血量", k最小, k最大);
    const auto 收方血 = 读.整数(段[2], "本体血量", k最小, k最大);
    const auto 费 = 读.整数(段[3], "费用", k最小, k最大);
    const auto 手 = 读.整数(段[4], "手牌数", 0, k最多手牌);
    const auto 库 = 读.整数(段[5], "牌库数", 0, k最多牌库);
    const auto 回合 = 读.整数(段[6], "回合数", 0, k最大);
    const auto n = 读.整数(段[7], "单位数", 0, k最多单位);
    if (!读.错误.empty()) {
        return 解析错误{读.错误};
    }
    // With 2 units 末 is 10: the line has exactly 10 parts, or 12 when part 10 is "L" and part 11
    // holds the departures.
    const size_t 末 = 8 + size_t(*n);
    const bool 有离场 = 段.size() == 末 + 2 && 段[末] == "L";
    if (段.size() != 末 && !有离场) {
        return 解析错误{"字段数不符"};
    }
    快.发送方血量 = *发方血, 快.接收方血量 = *收方血, 快.费用 = *费;
    快.手牌数 = *手, 快.卡组数 = *库, 快.回合数 = *回合;
    for (size_t i = 8; i < 末 && 读.错误.empty(); ++i) {
        if (auto u = 读单位(读, 段[i])) {
            快.单位.push_back(std::move(*u));
        }
    }
    查重(读, 快.单位);
    if (有离场) {
        快.离场 = 读离场(读, 段[末 + 1]);
    }
    // Nothing has touched the board yet, so a fault in a unit, a duplicate or a departure rejects
    // the snapshot as a whole.
    if (!读.错误.empty()) {
        return 解析错误{读.错误};
    }
    return 快;
}

void 应用(eng::World& 世界, const 快照& 快, bool 整体) {
    局().对方费用 = 快.费用;
    局().对方手牌数 = 快.手牌数;
    局().对方卡组数 = 快.卡组数;
    同步本体(快);
    // Outside the opponent's turn this side's board stands: just the counts and the heroes' health
    // above are taken, unless the whole state was asked for.
    if (牌本体::回合阶段 != 2 && !整体) {
        return;
    }
    if (快.回合数 == 0 && 牌本体::回合数 != 0) {
        牌本体::回合数 = 0;
    }
    std::set<long long> 见过;
    // The order matters: 见过 must be filled before absences are judged, listed departures go first
    // so they leave by their animation instead of dropping to 0 health, and 牌桌 is rebuilt from
    // what remains.
    同步单位(世界, 快.单位, 见过);
    执行离场(世界, 快.离场);
    清除消失单位(世界, 见过, 整体);
    重建牌桌(世界);
}

} // namespace 联机快照
