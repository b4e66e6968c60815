// The spells that act at once: draws, costs, the draw pile, the board and the battle-long effects. One row
// per card, in the order the spell looks them up.
#include "battle/bell.h"
#include "battle/outside_links.h"
#include "battle/targeting_cursor.h"
#include "battle/unit.h"
#include "battle/unit_effects.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "hand/card_pick.h"
#include "hand/spell_rules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>

namespace {

using namespace 法术规则;
namespace 效 = 单位效果;

constexpr const char* k研发完成 = "将1张<u>战术黄瓜</u>加入手牌。";
constexpr std::array<std::string_view, 4> k秘密特工研发 = {"战术黄瓜科技研发", "戴夫科技研发",
                                                           "僵尸博士科技研发", "世界之翼科技研发"};

// The turn flow and the play checks read these entries later.
void 记入永久效果(牌克隆体& 牌) {
    牌本体::永久效果.push_back(牌.名字);
}

bool 前线有己方僵尸(const eng::World& 世界) {
    return std::ranges::any_of(场上(世界, 1), [](const 单位* u) {
        return u->位置 >= 10 && u->位置 <= 14 && u->名字.find("僵尸") != std::string::npos;
    });
}

// A random key per position, so the pile's number lists move with their names.
void 洗切牌库(eng::Random& 随机) {
    const size_t n = 背景::玩家卡组.size();
    std::vector<std::pair<uint64_t, size_t>> 键(n);
    for (size_t i = 0; i < n; ++i) {
        键[i] = {随机.next_u64(), i};
    }
    std::ranges::sort(键);
    const auto 重排 = [&](auto& 列) {
        if (列.size() != n) {
            eng::log_warning("小丑僵尸：牌库的数值列表与牌名不等长，未洗切该列表");
            return;
        }
        const auto 旧 = 列;
        for (size_t k = 0; k < n; ++k) {
            列[k] = 旧[键[k].second];
        }
    };
    重排(背景::玩家卡组);
    重排(背景::玩家卡组费);
    重排(背景::玩家卡组攻);
    重排(背景::玩家卡组血);
}

std::vector<std::string> 洗过的(std::vector<std::string> 名们, eng::Random& 随机) {
    for (int i = int(名们.size()) - 1; i > 0; --i) {
        std::swap(名们[size_t(i)], 名们[size_t(随机.range(0, i + 1))]);
    }
    return 名们;
}

// The non-spell names of 卡池 that pass the test.
std::vector<std::string> 卡池单位(bool (*条件)(const std::string&)) {
    std::vector<std::string> 池;
    std::ranges::copy_if(背景::卡池, std::back_inserter(池),
                         [条件](const std::string& 名) { return !是法术名(名) && 条件(名); });
    return 池;
}

// The research counter: "N%…" becomes "N+1%…", and from 100 on the card offers the cucumber itself. An
// empty result keeps the printed text.
std::string 推进研发(const std::string& 技能) {
    const size_t 百分号 = 技能.find('%');
    if (百分号 == std::string::npos || 百分号 == 0) {
        return {};
    }
    const char* 尾 = 技能.data() + 百分号;
    int N = 0;
    if (const auto 读 = std::from_chars(技能.data(), 尾, N); 读.ec != std::errc{} || 读.ptr != 尾) {
        return {};
    }
    return N >= 100 ? k研发完成 : std::to_string(N + 1) + 技能.substr(百分号);
}

// The unit keeps its board-name entry in step, so it leaves the list cleanly later.
void 改名(单位& u, const std::string& 新名) {
    auto& 名单 = 牌本体::场上单位;
    if (const auto it = std::ranges::find(名单, u.名字); it != 名单.end()) {
        *it = 新名;
    }
    u.名字 = 新名;
}

// Summons beyond the side's free cells vanish on their own.
void 召唤随机(牌克隆体& 牌, const std::vector<std::string>& 池, int 方, int 个数) {
    for (int i = 0; i < 个数 && !池.empty(); ++i) {
        牌.召唤(牌.world().random().pick(池), 牌克隆体::召唤牌 + 方);
    }
}

// Twelve enemies become apostles and come to the hand with the apostle's printed numbers.
void 白夜(牌克隆体& 牌) {
    auto 敌人 = 场上(牌.world(), 2);
    constexpr size_t 使徒数 = 12;
    if (敌人.size() < 使徒数) {
        return;
    }
    const 卡牌数值 印 = 背景::查卡牌数值("使徒");
    for (size_t i = 0; i < 使徒数; ++i) {
        单位& u = *敌人[i];
        改名(u, "使徒");
        u.费用 = 印.费用;
        u.攻击力 = 印.攻击力;
        u.血量 = 印.血量;
        u.阵营 = 单位::待回手;
    }
    MessageCenter::Broadcast(消息::白夜特效);
    MessageCenter::Broadcast(消息::标记单位离场);
}

// The lowest attack on the board, both sides; the units showing it come to the hand.
void 魅惑最弱(const eng::World& 世界) {
    const auto 全部 = 场上(世界);
    if (全部.empty()) {
        return;
    }
    const int 最低 = (*std::ranges::min_element(全部, {}, &单位::攻击力))->攻击力;
    for (单位* u : 全部) {
        if (u->攻击力 == 最低) {
            u->阵营 = 单位::待回手;
        }
    }
    MessageCenter::Broadcast(消息::标记单位离场);
}

// Nine offerings in the hand (this one included) become the beast instead of a cursor.
void 贪食茄贡品(牌克隆体& 牌) {
    auto 贡品 = 角色卡牌(牌.world(), 牌克隆体::手牌);
    std::erase_if(贡品, [&](const 牌克隆体* c) { return c->名字 != 牌.名字; });
    if (贡品.size() < 9) {
        打开指向(牌.world(), 牌.名字);
        return;
    }
    牌.获取手牌("贪食茄巨兽");
    int 弃了 = 0;
    for (const 牌克隆体* c : 贡品) {
        if (c->操作 && 弃了 < 8) {
            弃置(c->我是第几张牌);
            ++弃了;
        }
    }
}

void 按费用抽出(const eng::World& 世界) {
    牌本体* 本体 = 战斗本体(世界);
    if (!本体) {
        return;
    }
    for (const int 费 : {7, 8, 9, 10}) {
        const auto& 费们 = 背景::玩家卡组费;
        if (const auto it = std::ranges::find(费们, 费); it != 费们.end()) {
            本体->抽指定牌(int(it - 费们.begin()));
        }
    }
}

void 结束本回合(const eng::World& 世界) {
    const auto 铃 = 世界.find_all<铃铛>();
    if (铃.empty()) {
        eng::log_warning("伊甸园条约：场景里没有铃铛，回合未结束");
        return;
    }
    铃.front()->结束回合();
}

const 条目 k即时法术[] = {
    {"能量花", [](牌克隆体&) { 效::抽牌(2); }},
    {"强欲之壶", [](牌克隆体&) { 效::抽牌(2); }},
    {"冰胡子", [](牌克隆体&) { 效::抽牌(2); }},
    {"太阳神咖啡豆",
     [](牌克隆体& 牌) {
         效::抽牌(2);
         效::加费用(效::光能数(牌.world(), 1));
     }},
    {"花盆战法",
     [](牌克隆体&) {
         弃置(1);
         弃置(2);
         效::抽牌(3);
     }},
    {"叶绿素补给", [](牌克隆体&) { 效::抽牌(3); }},
    {"意外礼物", [](牌克隆体&) { 效::抽牌(3); }},
    {"战争财宝",
     [](牌克隆体& 牌) {
         if (前线有己方僵尸(牌.world())) {
             效::加费用(3);
         }
     }},
    {"旗帜僵尸",
     [](牌克隆体& 牌) {
         if (前线有己方僵尸(牌.world())) {
             效::抽牌(2);
         }
     }},
    {"伊甸园条约",
     [](牌克隆体& 牌) {
         消灭(场上(牌.world()));
         牌本体::回合数 = 0;
         结束本回合(牌.world());
     }},
    {"别碰我", [](牌克隆体& 牌) { 消灭(场上(牌.world())); }},
    {"小丑僵尸",
     [](牌克隆体& 牌) {
         if (!背景::玩家卡组.empty()) {
             洗切牌库(牌.world().random());
             效::抽牌(1);
         }
     }},
    // The hand is already one card shorter, so the right end is the new size + 1.
    {"三倍体",
     [](牌克隆体& 牌) {
         const bool 在一端 = 牌.我是第几张牌 == 1 || 牌.我是第几张牌 == 牌本体::手牌数 + 1;
         效::抽牌(在一端 ? 2 : 1);
     }},
    {"虫洞守门员", 记入永久效果},
    {"促销豆", 记入永久效果},
    {"T公司", 记入永久效果},
    {"蛋糕炸弹", 记入永久效果},
    {"枝繁叶茂", [](牌克隆体& 牌) { 按费用抽出(牌.world()); }},
    {"众筹复生",
     [](牌克隆体&) {
         for (size_t i = 0; i < 2 && i < 背景::玩家卡组费.size(); ++i) {
             背景::玩家卡组费[i] -= 1;
         }
         效::抽牌(2);
     }},
    {"魅惑三叶草", [](牌克隆体& 牌) { 魅惑最弱(牌.world()); }},
    {"思考尸",
     [](牌克隆体& 牌) {
         auto 候选 = 洗过的(背景::卡池, 牌.world().random());
         候选.resize(std::min<size_t>(候选.size(), 4));
         if (!候选.empty()) {
             打开发现(牌.world(), 候选);
         }
     }},
    {"扶梯僵尸",
     [](牌克隆体& 牌) {
         效::抽牌(2);
         打开选择手牌(牌.world(), 牌.名字);
     }},
    {"脑子商贩",
     [](牌克隆体& 牌) {
         for (牌克隆体* c : 角色卡牌(牌.world(), 牌克隆体::手牌)) {
             c->费用 -= c->费用 > 0 ? 1 : 0;
         }
         MessageCenter::Broadcast(消息::手牌数值变化);
     }},
    {"Z号档案",
     [](牌克隆体& 牌) {
         效::抽牌(3);
         背景::卡组随机插入("羞涩的人的面部照片", 牌.world().random());
     }},
    {"沉默乐团",
     [](牌克隆体&) {
         if (战斗接口::联机中()) {
             战斗接口::发联机消息("G|Adagio e Tranquillo");
         } else {
             MessageCenter::Broadcast(消息::提示文字, std::string("此牌仅在联机模式生效。"));
         }
     }},
    {"寒冰菇", [](牌克隆体&) { 牌本体::回合数 += 1; }},
    {"失落摄像尸",
     [](牌克隆体& 牌) {
         for (const 牌克隆体* c : 角色卡牌(牌.world(), 牌克隆体::手牌)) {
             if (c->名字 != 牌.名字) {
                 牌.获取手牌(c->名字);
             }
         }
     }},
    {"山胡桃石",
     [](牌克隆体& 牌) {
         逐个(场上(牌.world()), [](单位& u) {
             u.攻击力 = u.血量;
             效::刷新(u);
         });
     }},
    {"贪食茄贡品", 贪食茄贡品},
    {"肥料", [](牌克隆体& 牌) { 逐个(场上(牌.world(), 1), [](单位& u) { u.获得词条("光能"); }); }},
    {"除草剂",
     [](牌克隆体& 牌) {
         auto 目标 = 场上(牌.world());
         std::erase_if(目标, [](const 单位* u) { return !u->词条.empty(); });
         消灭(目标);
     }},
    {"战术黄瓜科技研发",
     [](牌克隆体& 牌) {
         if (牌.技能 == k研发完成) {
             牌.获取手牌("战术黄瓜");
         } else if (牌克隆体* 回来 = 牌.获取手牌(牌.名字)) {
             回来->技能 = 推进研发(牌.技能);
         }
     }},
    {"莓果之怒",
     [](牌克隆体& 牌) {
         逐个(场上(牌.world(), 1), [](单位& u) {
             u.攻击力 += 1;
             u.血量 += 1;
             效::刷新(u);
             u.获得词条("闪击");
         });
     }},
    {"无穷小子",
     [](牌克隆体& 牌) {
         for (const 单位* u : 场上(牌.world())) {
             if (牌克隆体* 小 = 牌.获取手牌(u->名字)) {
                 小->费用 = 1;
                 小->攻击力 = 1;
                 小->血量 = 1;
             }
         }
     }},
    {"秘密特工", [](牌克隆体& 牌) { 牌.获取手牌(std::string(牌.world().random().pick(k秘密特工研发))); }},
    // The bottom of the pile is its end; the pick is a copy and the pile stays as it is.
    {"矿工僵尸",
     [](牌克隆体& 牌) {
         const auto& 牌库 = 背景::玩家卡组;
         if (牌库.empty()) {
             MessageCenter::Broadcast(消息::提示文字, std::string("牌库里没牌还用矿工是何意味？"));
             return;
         }
         打开发现(牌.world(), {牌库.end() - std::min<ptrdiff_t>(ptrdiff_t(牌库.size()), 3), 牌库.end()});
     }},
    {"腐尸豆荚",
     [](牌克隆体& 牌) {
         for (int i = 0; i < 3; ++i) {
             牌.获取手牌("豆腐巨尸");
         }
     }},
    {"僵尸盲盒",
     [](牌克隆体& 牌) {
         const auto 池 = 卡池单位([](const std::string& 名) { return 名.find("僵尸") != std::string::npos; });
         召唤随机(牌, 池, 2, 15);
         召唤随机(牌, 池, 1, 5);
     }},
    {"杨桃",
     [](牌克隆体& 牌) {
         if (单位* u = 效::随机一个(牌.world(), 场上(牌.world(), 2))) {
             u->血量 -= 1;
             效::受击(*u);
         }
         效::抽牌(1);
     }},
    {"看星星",
     [](牌克隆体& 牌) {
         for (const 牌克隆体* c : 效::可用手牌(牌.world())) {
             背景::卡组插入(c->名字, int(背景::玩家卡组.size()));
             弃置(c->我是第几张牌);
             牌.获取手牌("杨桃");
         }
     }},
    {"伟大之作",
     [](牌克隆体& 牌) {
         逐个(场上(牌.world()), [](单位& u) { u.名字 = "黄金"; });
         MessageCenter::Broadcast(消息::单位变形);
     }},
    {"血月",
     [](牌克隆体& 牌) {
         const auto 池 = 卡池单位([](const std::string& 名) { return 背景::查卡牌数值(名).费用 > 5; });
         if (池.empty()) {
             return;
         }
         for (单位* u : 场上(牌.world(), 1)) {
             u->名字 = 牌.world().random().pick(池);
         }
         MessageCenter::Broadcast(消息::单位变形);
     }},
    // The enemies are all marked before one 1400, so no unit hears its own leave twice.
    {"回溯之钟",
     [](牌克隆体& 牌) {
         for (int i = 1; i <= 牌本体::手牌数; ++i) {
             弃置(i);
         }
         逐个(场上(牌.world(), 2), [](单位& u) { 效::离场(u, 单位::待送走); });
     }},
    {"传送", [](牌克隆体& 牌) { 逐个(场上(牌.world(), 1), [](单位& u) { u.战吼(); }); }},
    {"魔法少女……？", [](牌克隆体& 牌) { 牌.召唤("博爱之魔法少女", 牌克隆体::召唤牌 + 2); }},
    {"玉米导弹", [](牌克隆体&) { 效::本体掉血(2, 7); }},
    {"强欲的赠物",
     [](牌克隆体& 牌) {
         if (单位效果::构筑无重复()) {
             背景::卡组随机插入("强欲之壶", 牌.world().random(), 3);
         }
     }},
    {"白夜", 白夜},
    {"卖主的叛徒", [](牌克隆体&) { 效::本体掉血(1, 666); }},
};

} // namespace

std::span<const 法术规则::条目> 法术规则::即时法术() {
    return k即时法术;
}

std::span<const std::string_view> 法术规则::秘密特工研发() {
    return k秘密特工研发;
}
