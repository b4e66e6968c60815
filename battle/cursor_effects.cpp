// 施加指向效果: what each targeted spell does to the unit the player pointed at.
#include "battle/targeting_cursor.h"

#include "battle/outside_links.h"
#include "battle/unit.h"
#include "battle/unit_effects.h"
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "engine/random.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"

#include <algorithm>
#include <string_view>

namespace {

namespace 效 = 单位效果;

// More than the free cells any side can have: the copies that find no cell vanish.
constexpr int 克隆份数 = 14;

// The amounts are worked out before the call, so a caller can pass the unit's own value to double
// it: with health 4, 贪食茄贡品 adds 4 and leaves 8.
void 加数值(单位& u, int 攻, int 血) {
    u.攻击力 += 攻;
    u.血量 += 血;
    效::刷新(u);
}

void 设数值(单位& u, int 攻, int 血) {
    u.攻击力 = 攻;
    u.血量 = 血;
    效::刷新(u);
}

// The entry brings the unit back for its old side later (the lily pad's and the eater's turn starts).
void 吞下(单位& u, std::string_view 法术名) {
    // The entry is side number, spell name and unit name with no separator, such as "1荷叶坚果" for a
    // 坚果 of side 1. It is built before 离场 is called, while 阵营 still holds the old side.
    牌本体::永久效果.insert(牌本体::永久效果.begin(), std::to_string(u.阵营) + std::string(法术名) + u.名字);
    效::离场(u, 单位::待送走);
}

void 克隆填满(单位& u) {
    u.攻击力 = 1;
    u.血量 = 1;
    效::受击(u);
    const std::string 名 = u.名字;
    for (int i = 0; i < 克隆份数; ++i) {
        // 召唤 gives null when no copy was made. The loop just goes on, so running out of cells
        // needs no check of its own.
        if (牌克隆体* 牌 = u.召唤(名)) {
            牌->攻击力 = 1;
            牌->血量 = 1;
        }
    }
}

// Only the names change here; attack and health are left alone. The broadcast comes once, after
// every unit has its new name.
void 复制名字(单位& u) {
    const std::string 名 = u.名字;
    for (单位* v : 效::本方活单位(u.world(), u.阵营)) {
        v->名字 = 名;
    }
    MessageCenter::Broadcast(消息::单位变形);
}

void 共享词条(单位& u) {
    const std::vector<std::string> 词条 = u.词条;
    // The receivers are the living units of side 1, whichever side the target stands on. Each word
    // is checked against the receiver's current list, so a word it already has is not given again.
    for (单位* v : 效::本方活单位(u.world(), 1)) {
        if (v == &u) {
            continue;
        }
        for (const std::string& 词 : 词条) {
            if (!效::含有(v->词条, 词)) {
                v->获得词条(词);
            }
        }
    }
}

// The cost wanted comes from the unit's current 费用, while the candidates are matched by the cost
// 查卡牌数值 gives: a unit now at 3 looks for cards of 4. A card that stands twice in 构筑 also stands
// twice among the candidates.
void 召唤高一费(单位& u) {
    const int 费 = u.费用 + 1;
    std::vector<std::string> 候选;
    for (const std::string& 名 : 背景::构筑) {
        // The index test comes first, so a name without a card never reaches the value lookup.
        if (背景::卡牌索引(名) >= 0 && !效::含有(背景::法术, 名) && 背景::查卡牌数值(名).费用 == 费) {
            候选.push_back(名);
        }
    }
    if (候选.empty()) {
        MessageCenter::Broadcast(消息::提示文字, "构筑中没有费用为" + std::to_string(费) + "的单位！");
        return;
    }
    u.召唤(u.world().random().pick(候选));
}

void 多一次行动(单位& u) {
    u.剩余行动次数 += 1;
    u.start_sequence(u.肾宝片());
}

void 大嘴吞下(单位& u) {
    // The name is tested by substring, so 铁网门僵尸 counts as a zombie and gives 4 cost, while 坚果
    // gives 3.
    const bool 是僵尸 = u.名字.find("僵尸") != std::string::npos;
    效::离场(u, 单位::待送走);
    效::加费用(是僵尸 ? 4 : 3);
}

const 指向效果行 k效果表[] = {
    {"给你个门！", [](单位& u) { 效::变形(u, "铁网门僵尸"); }},
    {"咖啡渣", [](单位& u) { u.获得词条("双重打击"); }},
    {"Z号药剂", [](单位& u) { u.获得词条("狂热"); }},
    {"阴险大笑",
     [](单位& u) {
         加数值(u, 5, 5);
         u.获得词条("狂热");
     }},
    {"阳光豆", [](单位& u) { u.获得词条("光能"); }},
    {"手推车", [](单位& u) { u.获得词条("闪击"); }},
    {"最后的轻语", [](单位& u) { u.获得词条("致命"); }},
    {"贪食茄贡品", [](单位& u) { 加数值(u, 0, u.血量); }},
    {"剩饭", [](单位& u) { 加数值(u, 1, 1); }},
    {"咖啡伞", [](单位& u) { 加数值(u, u.攻击力, 0); }},
    {"呼叫",
     [](单位& u) {
         // The cost is lowered before 离场 is called, so the unit already carries it when it leaves
         // for the hand.
         u.费用 -= 2;
         效::离场(u, 单位::待回手);
     },
     true},
    {"飞贼僵尸",
     [](单位& u) {
         效::离场(u, 单位::待送走);
         效::抽牌(2);
     },
     true},
    {"大嘴花", 大嘴吞下, true},
    {"Z科技克隆技术", 克隆填满},
    {"复制松果", 复制名字},
    {"地心发射井", [](单位& u) { 设数值(u, 0, 1); }},
    {"复活萝卜", [](单位& u) { u.亡语(); }},
    {"饥肠辘辘", 多一次行动},
    {"食人花豌豆", [](单位& u) { 吞下(u, "食人花豌豆"); }},
    {"荷叶", [](单位& u) { 吞下(u, "荷叶"); }},
    {"御坂网络", 共享词条},
    {"异世的肖像", 召唤高一费},
    {"超能花菜", [](单位& u) { 效::离场(u, 单位::待回手); }},
};

} // namespace

std::span<const 指向效果行> 指向效果表() {
    return k效果表;
}

// False means that no row has this spell name, and the target is then untouched. The DIY choice is
// handled before the table and returns true even when no callback is set.
bool 施加指向效果(const std::string& 法术名, 单位& 目标) {
    if (法术名 == 指向::DIY选择) {
        if (战斗接口::DIY选择回调) {
            战斗接口::DIY选择回调(目标);
        }
        return true;
    }
    const auto 行 = std::ranges::find(k效果表, std::string_view(法术名), &指向效果行::法术);
    if (行 == std::end(k效果表)) {
        return false;
    }
    行->做(目标);
    return true;
}
