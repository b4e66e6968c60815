// 联机交换.
#include "online/match_exchange.h"

#include "battle/outside_links.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "core/text_tools.h"
#include "engine/log.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "online/online_state.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace 联机交换 {

namespace {

using 牌四项 = std::array<std::string, 4>;

// Both the answer to "Q|" and the lookup for "Q2|" go through this list, so an index counts just
// the cards with 操作 set. Changing the filter or the order for one use alone would shift the
// indexes.
std::vector<牌克隆体*> 可出手牌(const eng::World& 世界) {
    std::vector<牌克隆体*> 牌;
    for (牌克隆体* c : 角色卡牌(世界, 牌克隆体::手牌)) {
        if (c->操作) {
            牌.push_back(c);
        }
    }
    return 牌;
}

// "name@cost@attack@health" of a card this game knows, with whole numbers; none for anything else.
std::optional<牌四项> 读牌(std::string_view 文字) {
    const auto 部 = 分割(文字, "@");
    // The size test comes first so that 部[0] and the range after it exist; "name@3@x@2" with a
    // known name fails on the x.
    if (部.size() != 4 || 背景::卡牌索引(部[0]) < 0 ||
        !std::ranges::all_of(部.begin() + 1, 部.end(),
                             [](const std::string& v) { return 解析整数(v).has_value(); })) {
        return std::nullopt;
    }
    return 牌四项{部[0], 部[1], 部[2], 部[3]};
}

void 回答手牌(const eng::World& 世界) {
    std::vector<std::string> 条目;
    for (const 牌克隆体* c : 可出手牌(世界)) {
        条目.push_back(c->名字 + "@" + std::to_string(c->费用) + "@" + std::to_string(c->攻击力) + "@" +
                       std::to_string(c->血量));
    }
    战斗接口::发联机消息("Q1|" + 连接(条目, ","));
}

void 收对方手牌(std::string_view 正文) {
    std::vector<牌四项> 手牌;
    for (const auto& 条 : 分割去空(正文, ",")) {
        if (auto 牌 = 读牌(条)) {
            手牌.push_back(std::move(*牌));
        } else {
            eng::log_warning("西塔尔交换：对方手牌的条目无效：" + 条);
        }
    }
    牌本体::西塔尔对方手牌 = std::move(手牌);
}

// The card asked for: the one at the index if the name still matches, else the first of that name.
牌克隆体* 被换走的(const eng::World& 世界, int 索引, const std::string& 名) {
    const auto 手 = 可出手牌(世界);
    // The hand is listed afresh here and may have changed since it was answered, so the name must
    // match too. 收交换 has already turned away negative indexes.
    if (索引 < int(手.size()) && 手[size_t(索引)]->名字 == 名) {
        return 手[size_t(索引)];
    }
    const auto it = std::ranges::find(手, 名, &牌克隆体::名字);
    return it == 手.end() ? nullptr : *it;
}

void 收交换(eng::World& 世界, std::string_view 正文) {
    const auto 部 = 分割(正文, "|");
    // Fewer than three parts give no index, which ends the method before 部[1] and 部[2] are read.
    const auto 索引 = 部.size() >= 3 ? 解析整数(部[0]) : std::nullopt;
    if (!索引 || *索引 < 0) {
        return;
    }
    if (牌克隆体* 走 = 被换走的(世界, *索引, 部[1])) {
        // With 操作 cleared the card drops out of 可出手牌 at once, so a later lookup passes over it
        // while its sequence runs.
        走->操作 = false;
        走->阵营 = 牌克隆体::离开;
        MessageCenter::Broadcast(消息::手牌离开, 走->我是第几张牌);
        走->start_sequence(走->买下());
    }
    // The card given comes with its printed numbers, whatever the line claims for it.
    if (const auto 来 = 读牌(部[2])) {
        新手牌(世界, (*来)[0]);
    }
}

联机::对局状态& 局() {
    return 联机::状态.对局;
}

void 拒绝(const std::string& 行) {
    eng::log_warning("西塔尔交换：不在交换中，不理会：" + 行.substr(0, 40));
}

} // namespace

bool 处理(eng::World* 世界, const std::string& 行) {
    const std::string_view 文 = 行;
    const bool 可行 = 世界 && !局().对战已结束;
    if (文 == "Q|") {
        if (可行 && 牌本体::回合阶段 == 2 && !局().交换应答中) {
            // Set until a "Q2|" is taken below, so a second "Q|" in between is refused.
            局().交换应答中 = true;
            回答手牌(*世界);
        } else {
            拒绝(行);
        }
    } else if (文.starts_with("Q1|")) {
        // The flag is cleared as it is tested, so one "Q|" sent admits one "Q1|". When 可行 is false
        // the exchange is not evaluated and the flag stands.
        if (可行 && std::exchange(局().交换进行中, false)) {
            收对方手牌(文.substr(3));
        } else {
            拒绝(行);
        }
    } else if (文.starts_with("Q2|")) {
        if (可行 && std::exchange(局().交换应答中, false)) {
            // The trade is already closed here, even if 收交换 then drops the line as malformed.
            收交换(*世界, 文.substr(3));
        } else {
            拒绝(行);
        }
    } else {
        return false;
    }
    return true;
}

void 记下发出(const std::string& 行) {
    if (行 == "Q|") {
        局().交换进行中 = true;
    }
}

} // namespace 联机交换
