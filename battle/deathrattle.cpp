// 单位::亡语: a unit's deathrattle by its name, repeated for every 歌唱机 on the board, and the rules that
// react to any death.
#include "battle/bell.h"
#include "battle/board.h"
#include "battle/outside_links.h"
#include "battle/unit.h"
#include "battle/unit_effects.h"
#include "battle/unit_rules.h"
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"

#include <algorithm>

namespace {

单位* 正前方(const 单位& u) {
    return 单位效果::格上活单位(u.world(), 棋盘::前方格子(u.位置, u.阵营));
}

// A summon for the other side than u's; 攻血 sets both attack and health.
void 为对方召唤(单位& u, const std::string& 名, int 攻血 = 牌克隆体::取印刷值) {
    if (牌克隆体* 牌 = u.召唤(名, 3 - u.阵营)) {
        牌->攻击力 = 攻血;
        牌->血量 = 攻血;
    }
}

bool 是单位牌(const std::string& 名) {
    return 背景::卡牌索引(名) >= 0 && !单位效果::含有(背景::法术, 名);
}

// The card the singer stored when it entered comes back, cheaper for every turn the singer lived.
void 歌手遗曲(单位& u) {
    constexpr std::string_view 前缀 = "向日葵歌手";
    const auto& 表 = 牌本体::永久效果;
    const auto 项 = std::ranges::find_if(表, [&](const std::string& e) { return e.starts_with(前缀); });
    if (项 == 表.end()) {
        return;
    }
    const std::string 牌名 = 项->substr(前缀.size());
    if (背景::卡牌索引(牌名) < 0) {
        eng::log_warning("向日葵歌手记下的牌不存在：" + 牌名);
        return;
    }
    if (牌克隆体* 牌 = 新手牌(u.world(), 牌名)) {
        牌->费用 = 背景::查卡牌数值(牌名).费用 - u.存活回合数;
        牌->object().transform.local_position = u.object().transform.local_position;
    }
}

void 冒牌召唤(单位& u) {
    std::vector<std::string> 低费;
    for (const std::string& 名 : 背景::构筑) {
        if (是单位牌(名) && 背景::查卡牌数值(名).费用 < 2) {
            低费.push_back(名);
        }
    }
    if (低费.empty()) {
        return;
    }
    for (int i = 0; i < 2; ++i) {
        u.召唤(u.world().random().pick(低费));
    }
}

void 地雷引爆(单位& u) {
    单位* 前 = 正前方(u);
    if (u.存活回合数 > 0 && 前) {
        前->血量 -= 3;
        单位效果::受击(*前);
    }
}

void 曲终人散(单位& u) {
    牌本体::敌方本体血量 = 50;
    MessageCenter::Broadcast(消息::本体血量变化, false);
    for (单位* 其 : 单位效果::活单位(u.world())) {
        其->阵营 = 单位::待送走;
    }
    MessageCenter::Broadcast(消息::标记单位离场);
    牌本体::敌方卡组 = {std::string(沉默乐团乐章.front())};
}

// Each movement of the suite, dying, hands the computer the next one.
void 下一乐章(单位& u) {
    const auto 此 = std::ranges::find(沉默乐团乐章, u.名字);
    if (此 == 沉默乐团乐章.end() || 此 + 1 == 沉默乐团乐章.end()) {
        return;
    }
    if (!单位效果::含有(牌本体::敌方卡组, *(此 + 1))) {
        牌本体::敌方卡组.emplace_back(*(此 + 1));
    }
}

const 单位规则::条目 k亡语表[] = {
    {"使徒", [](单位& u) { u.获取手牌("使徒"); }},
    {"巨型坚果",
     [](单位& u) {
         u.召唤("坚果");
         u.召唤("坚果");
     }},
    {"小鬼僵尸", [](单位&) { MessageCenter::Broadcast(消息::弃置手牌, 牌本体::手牌数); }},
    {"僵尸双子星", 单位效果::双子星翻倍},
    {"向日葵歌手", 歌手遗曲},
    {"冒牌小鬼", 冒牌召唤},
    {"AL-1S", [](单位& u) { u.召唤("AL-1S"); }},
    {"小鸟",
     [](单位& u) {
         if (单位* 前 = 正前方(u)) {
             单位效果::击杀(*前);
         }
     }},
    {"土豆地雷", 地雷引爆},
    {"博爱之魔法少女", [](单位& u) { 为对方召唤(u, "憎恶女王"); }},
    {"疾毒薄荷", [](单位&) { 牌本体::永久效果.emplace_back("疾毒薄荷"); }},
    {"现实的曲调", 曲终人散},
    {"灵魂的回响", 下一乐章},
    {"边界的共振", 下一乐章},
    {"沉默的旋律", 下一乐章},
};

void 尸山壮大(eng::World& 世界) {
    constexpr std::string_view 尸山 = "微笑的尸山";
    for (单位* u : 单位效果::活单位(世界)) {
        if (u->名字 == 尸山) {
            u->攻击力 += 1;
            u->血量 += 1;
            单位效果::刷新(*u);
        }
    }
    for (牌克隆体* 牌 : 单位效果::可用手牌(世界)) {
        if (牌->名字 == 尸山) {
            牌->攻击力 += 1;
            牌->血量 += 1;
        }
    }
    MessageCenter::Broadcast(消息::手牌数值变化);
    auto& 牌库 = 背景::玩家卡组;
    for (size_t i = 0; i < 牌库.size() && i < 背景::玩家卡组攻.size() && i < 背景::玩家卡组血.size(); ++i) {
        if (牌库[i] == 尸山) {
            背景::玩家卡组攻[i] += 1;
            背景::玩家卡组血[i] += 1;
        }
    }
}

// The board's reactions to any death, whoever died.
void 死亡连锁(单位& 死者) {
    // A worker with no attack would enter with no health: there is nothing to summon.
    if (死者.攻击力 > 0) {
        死者.驻场效果("蜂后", false, [&] { 为对方召唤(死者, "工蜂", 死者.攻击力); });
    }
    if (单位效果::含有(牌本体::场上单位, "微笑的尸山")) {
        尸山壮大(死者.world());
    }
    if (单位效果::含有(牌本体::场上单位, "溶解之爱") && 死者.名字 != "小史莱姆") {
        死者.获取手牌("小史莱姆");
    }
}

} // namespace

void 单位::亡语() {
    if (幽灵) {
        return;
    }
    const 单位规则::条目* 规则 = 单位规则::查(k亡语表, 名字);
    const int 次数 = 1 + 单位效果::计数(牌本体::场上单位, "歌唱机");
    for (int i = 0; i < 次数; ++i) {
        if (规则) {
            规则->做(*this);
        } else if (是DIY卡牌(名字)) {
            战斗接口::运行DIY标签(名字, "亡语", nullptr, this);
        }
        死亡连锁(*this);
    }
}

std::span<const 单位规则::条目> 单位规则::亡语() {
    return k亡语表;
}

std::span<const std::string_view> 单位规则::乐章() {
    return 沉默乐团乐章;
}
