// 战吼表: one row per card name, in the order the cards were designed; the first row naming the unit is
// its battlecry. Steps that several rows share are the functions above the table.
#include "battle/battlecry_table.h"

#include "battle/board.h"
#include "battle/outside_links.h"
#include "battle/targeting_cursor.h"
#include "battle/unit.h"
#include "battle/unit_effects.h"
#include "battle/unit_rules.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "engine/random.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "hand/card_pick.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// Only 1 and 2 are real sides while a battlecry runs.
int 对方(const 单位& u) {
    return 3 - u.阵营;
}

std::vector<单位*> 本方(const 单位& u) {
    return 单位效果::本方活单位(u.world(), u.阵营);
}

std::vector<单位*> 敌方(const 单位& u) {
    return 单位效果::本方活单位(u.world(), 对方(u));
}

std::vector<牌克隆体*> 非法术手牌(const 单位& u) {
    auto 手牌 = 单位效果::可用手牌(u.world());
    std::erase_if(手牌, [](const 牌克隆体* 牌) { return 牌->是法术(); });
    return 手牌;
}

void 手牌刷新() {
    MessageCenter::Broadcast(消息::手牌数值变化);
}

int& 本方本体血量(const 单位& u) {
    return u.阵营 == 单位::玩家方 ? 背景::我方本体血量 : 牌本体::敌方本体血量;
}

// The index is capped where the value still fits an int; a cost of 0 or less gives 0.
int 斐波那契(int n) {
    long long a = 0, b = 1;
    for (int i = 0; i < std::min(n, 46); ++i) {
        a = std::exchange(b, a + b);
    }
    return int(a);
}

// The player aims, whatever the unit's side; the choice comes back as message 1200.
void 选择攻击目标(单位& u) {
    u.选择类型 = 1;
    打开单位选择(u.world(), u.位置);
}

// The chosen card's fate is the card-pick rule of this unit's name.
void 选择一张手牌(单位& u) {
    if (u.阵营 == 单位::玩家方) {
        打开选择手牌(u.world(), u.名字);
    }
}

void 全体改名(const std::vector<单位*>& 单位们, const std::string& 新名) {
    for (单位* v : 单位们) {
        v->名字 = 新名;
    }
    MessageCenter::Broadcast(消息::单位变形);
}

// Every hit lands before any unit is looked at again; a pass that kills someone earns another pass.
void 迫击一轮又一轮(单位& u) {
    for (bool 有阵亡 = true; 有阵亡;) {
        有阵亡 = false;
        for (单位* v : 敌方(u)) {
            v->血量 -= u.攻击力;
            有阵亡 = 有阵亡 || v->血量 < 1;
            单位效果::受击(*v);
        }
    }
}

void 抽出牌库中的(单位& u, std::string_view 牌名) {
    const auto& 牌库 = 背景::玩家卡组;
    const auto 本体们 = u.world().find_all<牌本体>();
    const auto it = std::ranges::find(牌库, 牌名);
    if (it != 牌库.end() && !本体们.empty()) {
        本体们.front()->抽指定牌(int(it - 牌库.begin()));
    }
}

void 不死或自毁(单位& u) {
    int& 血 = 本方本体血量(u);
    if (血 == 1) {
        牌本体::永久效果.push_back(std::to_string(u.阵营) + "不死法老");
        return;
    }
    血 = 0;
    MessageCenter::Broadcast(消息::本体血量变化, u.阵营 == 单位::玩家方);
}

// The other side's back rows empty: the computer's units there go for good, the player's come back to
// the hand.
void 清场(单位& u) {
    const bool 玩家的 = u.阵营 == 单位::玩家方;
    for (单位* v : 敌方(u)) {
        if (玩家的 ? v->位置 <= 9 : v->位置 >= 15) {
            v->阵营 = 玩家的 ? 单位::待送走 : 单位::待回手;
        }
    }
    MessageCenter::Broadcast(消息::标记单位离场);
}

// Three draws from the pool's zombies, repeats allowed; nothing to offer without any.
void 发现僵尸(单位& u) {
    auto 僵尸们 = 背景::卡池;
    std::erase_if(僵尸们, [](const std::string& 名) { return 名.find("僵尸") == std::string::npos; });
    if (僵尸们.empty()) {
        return;
    }
    std::vector<std::string> 发现物;
    for (int i = 0; i < 3; ++i) {
        发现物.push_back(u.world().random().pick(僵尸们));
    }
    打开发现(u.world(), 发现物);
}

const 单位规则::条目 k战吼表[] = {
    {"豌豆射手", 选择攻击目标},
    {"E版撑杆僵尸", 选择攻击目标},
    {"大鸟",
     [](单位& u) {
         选择一张手牌(u);
         u.鸟类合体();
     }},
    {"向日葵歌手", 选择一张手牌},
    {"猴子走私者", 选择一张手牌},
    {"食人花豌豆", [](单位& u) { 打开指向(u.world(), "食人花豌豆"); }},
    {"洋葱圈",
     [](单位& u) {
         for (牌克隆体* 牌 : 非法术手牌(u)) {
             牌->攻击力 = 4;
             牌->血量 = 4;
         }
         手牌刷新();
     }},
    {"雪橇车僵尸小队", [](单位& u) { u.召唤("雪橇车僵尸小队"); }},
    {"粉丝小鬼僵尸", [](单位& u) { u.本方本体掉血(1); }},
    {"小喷菇", [](单位& u) { 抽出牌库中的(u, "小喷菇"); }},
    {"跨纬度僵尸", [](单位& u) { 全体改名(本方(u), "跨纬度僵尸"); }},
    {"舞王僵尸",
     [](单位& u) {
         for (int i = 0; i < 4; ++i) {
             u.召唤("伴舞僵尸");
         }
     }},
    {"向日葵骑士",
     [](单位& u) {
         const int x = 单位效果::光能数(u.world(), u.阵营);
         u.攻击力 += x;
         u.血量 += x;
         单位效果::刷新(u);
     }},
    {"公主向日葵",
     [](单位& u) {
         for (单位* v : 本方(u)) {
             for (int n = 单位效果::计数(v->词条, "光能"); n > 0; --n) {
                 v->获得词条("光能");
             }
         }
     }},
    {"棱镜草",
     [](单位& u) {
         u.攻击力 += 牌本体::我方费用;
         单位效果::刷新(u);
     }},
    {"礼物抢劫犯僵尸", 发现僵尸},
    {"僵尸双子星", 单位效果::双子星翻倍},
    {"侏罗纪野人僵尸",
     [](单位& u) {
         auto 同伴 = 本方(u);
         std::erase_if(同伴, [&u](const 单位* v) { return v->ID == u.ID; });
         if (单位* v = 单位效果::随机一个(u.world(), 同伴)) {
             单位效果::击杀(*v);
         }
     }},
    {"哑剧演员",
     [](单位& u) {
         auto 单位牌 = 背景::卡池;
         std::erase_if(单位牌, [](const std::string& 名) { return 单位效果::含有(背景::法术, 名); });
         if (!单位牌.empty()) {
             单位效果::变形(u, u.world().random().pick(单位牌));
         }
     }},
    {"会记豆",
     [](单位& u) {
         u.获取手牌("咖啡豆");
         u.获取手牌("咖啡豆");
     }},
    {"机枪射手",
     [](单位& u) {
         for (单位* v : 敌方(u)) {
             if (棋盘::列(v->位置) == 棋盘::列(u.位置)) {
                 u.攻击时(v, false);
             }
         }
     }},
    {"豌豆迫击炮", 迫击一轮又一轮},
    {"灼热苦橙",
     [](单位&) {
         auto& 效果们 = 牌本体::永久效果;
         if (!单位效果::含有(效果们, "灼热苦橙对战限1")) {
             效果们.push_back("灼热苦橙");
             效果们.push_back("灼热苦橙对战限1");
         }
     }},
    {"究极向日葵",
     [](单位& u) {
         u.攻击力 = 斐波那契(牌本体::我方费用);
         牌本体::我方费用 = 0;
         单位效果::刷新(u);
         MessageCenter::Broadcast(消息::费用变化);
     }},
    {"月球基地僵尸", [](单位& u) { u.攻击时(单位效果::随机一个(u.world(), 敌方(u)), false); }},
    {"钢琴僵尸",
     [](单位& u) {
         for (牌克隆体* 牌 : 单位效果::可用手牌(u.world())) {
             牌->费用 -= 1;
         }
         手牌刷新();
     }},
    {"红宝石伞", [](单位& u) { 牌本体::永久效果.push_back(std::to_string(u.阵营) + "红宝石伞"); }},
    {"高鸟",
     [](单位& u) {
         清场(u);
         u.鸟类合体();
     }},
    {"[一无所有]",
     [](单位& u) {
         for (牌克隆体* 牌 : 非法术手牌(u)) {
             u.攻击力 += 牌->攻击力;
             u.血量 += 牌->血量;
             MessageCenter::Broadcast(消息::弃置手牌, 牌->我是第几张牌);
         }
         单位效果::刷新(u);
     }},
    {"玉米加农炮", [](单位& u) { 背景::卡组随机插入("玉米导弹", u.world().random(), u.攻击力); }},
    {"不死法老", 不死或自毁},
    {"橡果",
     [](单位& u) {
         if (单位效果::构筑无重复()) {
             u.召唤("火炬木");
         }
     }},
    {"小鸟", [](单位& u) { u.鸟类合体(); }},
    {"AL-1S",
     [](单位& u) {
         u.BUFF.push_back("无法移动");
         u.BUFF.push_back("无法攻击");
     }},
    {"小喙、长臂和巨目",
     [](单位& u) {
         // A back corner of its own side: 19 or 15 for the player, 9 or 5 for the computer.
         战吼表::占据(u, 29 - 10 * u.阵营 - 4 * u.world().random().range(0, 2));
         u.BUFF.push_back("无法移动");
         u.BUFF.push_back("无法攻击");
     }},
};

} // namespace

namespace 战吼表 {

void 执行(单位& u) {
    if (!单位规则::按名执行(k战吼表, u) && 是DIY卡牌(u.名字)) {
        战斗接口::运行DIY标签(u.名字, "打出", nullptr, &u);
    }
}

void 占据(单位& u, int 格子) {
    if (u.位置 == 格子) {
        return;
    }
    if (单位* 占位者 = 单位效果::格上活单位(u.world(), 格子)) {
        单位效果::离场(*占位者, 单位::待送走);
    }
    u.控制移动(格子);
}

} // namespace 战吼表

std::span<const 单位规则::条目> 单位规则::战吼() {
    return k战吼表;
}
