// 单位效果 and the shared operations of 单位 that per-card rules call.
#include "battle/unit_effects.h"

#include "battle/keyword_icon.h"
#include "battle/template_names.h"
#include "battle/unit.h"
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "core/picture_names.h"
#include "engine/random.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"

#include <algorithm>

namespace 单位效果 {

// Narrows the world's units into the lists that card rules ask for, and pairs changes to units,
// heroes and cost with the messages that announce them. The queries build on one another, from all
// units to the living to one side's, and return fresh vectors of plain pointers. Values are
// written before the broadcast, so handlers read the new ones. The 单位 members at the end use these
// helpers to summon, merge birds and keep tags.
std::vector<单位*> 所有单位(const eng::World& 世界) {
    return 世界.find_all<单位>();
}

std::vector<单位*> 活单位(const eng::World& 世界) {
    auto 全部 = 所有单位(世界);
    std::erase_if(全部, [](const 单位* u) { return !u->活着(); });
    return 全部;
}

std::vector<单位*> 本方活单位(const eng::World& 世界, int 阵营) {
    auto 全部 = 活单位(世界);
    std::erase_if(全部, [阵营](const 单位* u) { return u->阵营 != 阵营; });
    return 全部;
}

单位* 格上活单位(const eng::World& 世界, int 格子) {
    for (单位* u : 活单位(世界)) {
        if (u->位置 == 格子) {
            return u;
        }
    }
    return nullptr;
}

std::vector<牌克隆体*> 可用手牌(const eng::World& 世界) {
    auto 手牌 = 角色卡牌(世界, 牌克隆体::手牌);
    std::erase_if(手牌, [](const 牌克隆体* 牌) { return !牌->操作; });
    return 手牌;
}

单位* 随机一个(eng::World& 世界, const std::vector<单位*>& 单位们) {
    if (单位们.empty()) {
        return nullptr;
    }
    return 世界.random().pick(单位们);
}

int 计数(const std::vector<std::string>& 表, std::string_view 项) {
    return int(std::ranges::count(表, 项));
}

bool 含有(const std::vector<std::string>& 表, std::string_view 项) {
    return std::ranges::find(表, 项) != 表.end();
}

int 光能数(const eng::World& 世界, int 阵营) {
    int n = 0;
    for (const 单位* u : 本方活单位(世界, 阵营)) {
        // Repeated tags add up: two living units holding two and one of them give 3.
        n += 计数(u->词条, "光能");
    }
    return n;
}

bool 构筑无重复() {
    // Sorting a copy keeps the deck list in its own order; equal names then stand side by side for
    // adjacent_find.
    auto 名字们 = 背景::构筑;
    std::ranges::sort(名字们);
    return std::ranges::adjacent_find(名字们) == 名字们.end();
}

void 抽牌(int n) {
    MessageCenter::Broadcast(消息::抽牌, n);
}

void 提示(const std::string& 文本) {
    MessageCenter::Broadcast(消息::提示文字, 文本);
}

void 加费用(int n) {
    牌本体::我方费用 += n;
    MessageCenter::Broadcast(消息::费用变化);
}

void 本体掉血(int 阵营, int n) {
    (阵营 == 单位::玩家方 ? 背景::我方本体血量 : 牌本体::敌方本体血量) -= n;
    MessageCenter::Broadcast(消息::本体血量变化, 阵营 == 单位::玩家方);
}

void 刷新(const 单位& u) {
    MessageCenter::Broadcast(消息::单位数值更新, u.位置);
}

void 受击(const 单位& u) {
    // Copied before the first message, so both name the same cell even if a handler moves the unit
    // in between.
    const int 格 = u.位置;
    MessageCenter::Broadcast(消息::单位受击, 格);
    MessageCenter::Broadcast(消息::单位数值更新, 格);
}

void 击杀(单位& u) {
    u.血量 = 0;
    受击(u);
}

void 离场(单位& u, int 去向) {
    // The message names no unit: 魅惑离场 recognises a leaver by this side value, so it must be set
    // before the broadcast.
    u.阵营 = 去向;
    MessageCenter::Broadcast(消息::标记单位离场);
}

void 双子星翻倍(单位& u) {
    for (单位* 友 : 本方活单位(u.world(), u.阵营)) {
        友->攻击力 *= 2;
        友->血量 *= 2;
        刷新(*友);
    }
    // A spell keeps its placeholder numbers: there is nothing on it to double.
    for (牌克隆体* 牌 : 角色卡牌(u.world(), 牌克隆体::手牌)) {
        if (!牌->是法术()) {
            牌->攻击力 *= 2;
            牌->血量 *= 2;
        }
    }
    MessageCenter::Broadcast(消息::手牌数值变化);
}

void 鸟类插图(const 单位& u) {
    const auto& 鸟 = 图名::黑森林的鸟;
    if (背景::boss名 == "黑森林" && std::ranges::find(鸟, u.名字) != std::end(鸟)) {
        MessageCenter::Broadcast(消息::鸟类插图, u.名字);
    }
}

void 变形(单位& u, const std::string& 新名) {
    // Must precede the message, which names no unit: the handler 单位::变形 finds the change by
    // comparing 名字 with 身份名_.
    u.名字 = 新名;
    MessageCenter::Broadcast(消息::单位变形);
}

} // namespace 单位效果

牌克隆体* 单位::召唤(const std::string& 召唤物, int 为阵营) {
    // The card's role is 召唤牌 plus the side; a 为阵营 of 0 means the summoner's own side.
    牌克隆体* 牌 = 新建卡牌(world(), 召唤物, 牌克隆体::召唤牌 + (为阵营 ? 为阵营 : 阵营));
    if (牌) {
        牌->object().transform.local_position = object().transform.local_position;
    }
    return 牌;
}

void 单位::获取手牌(const std::string& 牌名) {
    if (牌克隆体* 牌 = 新手牌(world(), 牌名)) {
        牌->object().transform.local_position = object().transform.local_position;
    }
}

void 单位::驻场效果(std::string_view 单位名, bool 同阵营, const std::function<void()>& 效果) {
    if (!单位效果::含有(牌本体::场上单位, 单位名)) {
        return;
    }
    const bool 有 = std::ranges::any_of(单位效果::活单位(world()), [&](const 单位* u) {
        // With 同阵营 false, a unit of any other side matches. However many match, the effect runs
        // once.
        return u->名字 == 单位名 && (u->阵营 == 阵营) == 同阵营;
    });
    if (有) {
        效果();
    }
}

void 单位::鸟类合体() {
    static constexpr const char* 鸟[] = {"小鸟", "大鸟", "高鸟"};
    std::vector<单位*> 另两只;
    for (const char* 名 : 鸟) {
        if (名字 == 名) {
            continue;
        }
        auto 同伴 = 单位效果::本方活单位(world(), 阵营);
        std::erase_if(同伴, [名](const 单位* u) { return u->名字 != 名; });
        if (同伴.empty()) {
            // Both other birds must be found before any side is changed, so an incomplete set
            // leaves the board as it was.
            return;
        }
        // Takes every living copy of that bird on this side, not just one.
        另两只.insert(另两只.end(), 同伴.begin(), 同伴.end());
    }
    for (单位* u : 另两只) {
        u->阵营 = 待送走;
    }
    MessageCenter::Broadcast(消息::标记单位离场);
    单位效果::变形(*this, "黑森林的入口");
}

void 单位::本方本体掉血(int n) {
    单位效果::本体掉血(阵营, n);
}

void 单位::获得词条(const std::string& 词) {
    词条.push_back(词);
    eng::GameObject* o = world().instantiate(模板名::词条图标, object().child(0));
    if (auto* 图标 = o ? o->get<词条图标>() : nullptr) {
        // The tag is already in the list, so its index is size minus one: the third tag gets 2.
        图标->词条数 = int(词条.size()) - 1;
        图标->哪个图标 = 词;
    }
}

void 单位::清空词条() {
    词条.clear();
    if (eng::GameObject* 层 = object().child(0)) {
        for (eng::GameObject* 子 : 层->children()) {
            // Other children of this layer are kept; only tag icons go.
            if (子->get<词条图标>()) {
                子->destroy();
            }
        }
    }
}
