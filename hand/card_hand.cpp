// 牌克隆体 in the hand: joining it, the when-it-joins table, the hand's message handlers, label refresh
// with its pop, and the discard.
#include "battle/board.h"
#include "battle/outside_links.h"
#include "battle/scene_sound.h"
#include "battle/unit.h"
#include "core/background.h"
#include "core/message_ids.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "hand/card_rules.h"
#include "hand/card_text.h"
#include "hand/diy_chain.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// The count includes the card itself once it is in the hand list, so a limit tested against it
// covers the newcomer too.
int 同名手牌数(const 牌克隆体& 牌) {
    const auto 手 = 角色卡牌(牌.world(), 牌克隆体::手牌);
    return int(std::ranges::count_if(手, [&](const 牌克隆体* c) { return c->名字 == 牌.名字; }));
}

// Both ends are tested, and a range with 从 above 到 yields false.
bool 有空位(int 从, int 到) {
    for (int 格 = 从; 格 <= 到; ++格) {
        if (!棋盘::已占用(格)) {
            return true;
        }
    }
    return false;
}

void 洗入牌库(牌克隆体& 牌, const std::string& 牌名) {
    背景::卡组随机插入(牌名, 牌.world().random());
}

// One row per card, in the order the rules list them.
const 牌规则::条目 k加入时效果[] = {
    {"使徒",
     [](牌克隆体& 牌) {
         if (同名手牌数(牌) >= 12) {
             牌.变为卖主的叛徒();
         }
     }},
    {"羞涩的人的面部照片", [](牌克隆体& 牌) { 牌.召唤("羞涩的人", 牌克隆体::召唤牌 + 2); }},
    {"伴舞僵尸",
     [](牌克隆体& 牌) {
         for (单位* u : 牌.world().find_all<单位>()) {
             if (u->阵营 == 牌.阵营) {
                 u->攻击力 += 1;
                 u->血量 += 1;
                 MessageCenter::Broadcast(消息::单位数值更新, u->位置);
             }
         }
     }},
    {"幻影骑士",
     [](牌克隆体& 牌) {
         if (牌本体::回合数 % 4 == 0) {
             牌.召唤("幻影骑士", 牌克隆体::召唤牌 + 1);
         }
     }},
    {"小史莱姆",
     [](牌克隆体& 牌) {
         if (有空位(10, 19)) {
             牌.召唤("小史莱姆", 牌克隆体::召唤牌 + 1);
             // The card passes its own index, so 弃掉手牌 accepts it as the target. With no free cell
             // in 10 to 19 it neither summons nor leaves the hand.
             牌.弃掉手牌(牌.我是第几张牌);
         }
     }},
    {"Stringendo",
     [](牌克隆体&) {
         背景::我方本体血量 = 0;
         MessageCenter::Broadcast(消息::本体血量变化, true);
     }},
    {"Adagio e Tranquillo", [](牌克隆体& 牌) { 洗入牌库(牌, "Troppo"); }},
    {"Troppo", [](牌克隆体& 牌) { 洗入牌库(牌, "Accelerando e Crescendo"); }},
    {"Accelerando e Crescendo", [](牌克隆体& 牌) { 洗入牌库(牌, "Stringendo"); }},
};

} // namespace

// The card announces itself before it listens for arrivals, so it never hears its own. What its arrival
// sets off continues the chain of effects that made it.
void 牌克隆体::抽取() {
    // This must stay a named local: its scope has to last until 加入时效果 has run.
    const DIY连锁::接续 续(DIY连锁深度);
    using 处理 = void (牌克隆体::*)(const 消息数据&);
    const std::pair<int, 处理> 表[] = {
        {消息::手牌离开, &牌克隆体::移除手牌},         {消息::手牌数值变化, &牌克隆体::手牌更新},
        {消息::回合开始, &牌克隆体::回合开始},         {消息::弃置手牌, &牌克隆体::弃掉手牌},
        {消息::手牌选择开始, &牌克隆体::打开选择手牌}, {消息::手牌选择结束, &牌克隆体::关闭选择手牌},
    };
    for (const auto& [id, 方法] : 表) {
        MessageCenter::Subscribe(id, 消息处理(*this, 方法));
    }
    MessageCenter::Broadcast(消息::龙吼);
    MessageCenter::Subscribe(消息::龙吼, 消息处理(*this, &牌克隆体::龙吼));
    加入时效果();
}

void 牌克隆体::加入时效果() {
    if (const 牌规则::条目* 行 = 牌规则::查(k加入时效果, 名字)) {
        行->做(*this);
    }
    // The table row above may have renamed the card, as 使徒 does, so this test sees the new name.
    if (是DIY卡牌(名字)) {
        战斗接口::运行DIY标签(名字, "抽取", this, nullptr);
    }
}

void 牌克隆体::变为卖主的叛徒() {
    // The name is set first because cost and skill are both looked up by it.
    名字 = "卖主的叛徒";
    图名 = "卖主的叛徒手牌";
    if (SR) {
        SR->set_picture(图名);
    }
    费用 = 背景::查卡牌数值(名字).费用;
    技能 = 背景::查技能(名字);
    if (费用文字) {
        费用文字->text = std::to_string(背景::费用25倍 ? 费用 * 25LL : 费用);
    }
    写名字();
    准备抖动();
    移除攻血标签();
    登记图鉴(名字, 阵营);
}

void 牌克隆体::移除手牌(const 消息数据& 数据) {
    // If card 3 leaves, card 5 becomes 4 and card 2 stays. The comparison is strict, so the
    // leaving card keeps its own index.
    if (转整数(数据) < 我是第几张牌) {
        我是第几张牌 -= 1;
    }
}

void 牌克隆体::回合开始(const 消息数据&) {
    if (牌本体::回合阶段 != 1 || !操作) {
        return;
    }
    if (名字 == "白夜") {
        白夜换位();
    }
    if (是DIY卡牌(名字)) {
        战斗接口::运行DIY标签(名字, "回合开始（在手牌中）", this, nullptr);
    }
}

void 牌克隆体::白夜换位() {
    std::vector<牌克隆体*> 候选;
    for (牌克隆体* c : 角色卡牌(world(), 手牌)) {
        if (c->ID != ID && c->操作) {
            候选.push_back(c);
        }
    }
    if (!候选.empty()) {
        牌克隆体* 另一张 = 候选[size_t(world().random().range(0, int(候选.size())))];
        // Only the indices trade places; 对齐 then eases both cards to their new spots frame by
        // frame.
        std::swap(我是第几张牌, 另一张->我是第几张牌);
    }
}

void 牌克隆体::龙吼(const 消息数据&) {
    if (操作 && 是DIY卡牌(名字)) {
        战斗接口::运行DIY标签(名字, "龙吼（在手牌中）", this, nullptr);
    }
}

void 牌克隆体::手牌更新(const 消息数据&) {
    刷新标签();
}

void 牌克隆体::刷新标签() {
    写标签(费用文字, 背景::费用25倍 ? 费用 * 25LL : 费用, false);
    if (!是法术()) {
        写标签(攻击力文字, 攻击力, true);
        写标签(血量文字, 血量, true);
    }
    // The marks are stripped before comparing, since raw marked text would differ from a label
    // that shows it without them.
    if (技能文字 && 技能文字->text != 去掉抖动标记(技能)) {
        准备抖动();
        start_sequence(手牌贴膜(技能文字, 技能字号_));
    }
    对手着色();
}

// A cost that rose is bad news (red); attack or health that fell is (red too).
void 牌克隆体::写标签(eng::TextLabel* 标签, long long 值, bool 低了为红) {
    const std::string 文 = std::to_string(值);
    if (!标签 || 标签->text == 文) {
        return;
    }
    const long long 原 = std::atoll(标签->text.c_str());
    // A cost going from 3 to 5 turns red, while an attack going from 3 to 5 turns green.
    const bool 红 = 低了为红 ? 值 < 原 : 原 < 值;
    标签->color = 红 ? 卡牌色::深红 : 卡牌色::深绿;
    标签->text = 文;
    start_sequence(手牌贴膜(标签, 数字字号_));
}

eng::Sequence 牌克隆体::手牌贴膜(eng::TextLabel* 标签, float 原字号) {
    co_await eng::Seconds{world().random().range(0.f, 1.f)};
    const std::string 弹出[] = {音效[6], 音效[7]};
    音响随机播放(world(), 音源, 弹出, 3);
    标签->font_size = 原字号 * 2;
    // The gap shrinks by a twentieth per frame: size 6 starts at 12, then 11.7, and ends below
    // 6.01 after about 125 frames. The line after the loop removes the remainder.
    while (std::floor(标签->font_size * 100) > 原字号 * 100) {
        标签->font_size += (原字号 - 标签->font_size) / 20;
        co_await eng::NextFrame{};
    }
    标签->font_size = 原字号;
}

void 牌克隆体::打开选择手牌(const 消息数据&) {
    if (阵营 == 手牌) {
        设在选卡层(true);
    }
}

void 牌克隆体::关闭选择手牌(const 消息数据&) {
    if (阵营 == 手牌 && 在选卡层) {
        设在选卡层(false);
        // This undoes the lock set by 被选中. The role test keeps out discarded cards, whose 阵营 is
        // already 离开.
        操作 = true;
        显示打勾(false);
    }
}

void 牌克隆体::弃掉手牌(const 消息数据& 数据) {
    // Clearing 操作 below makes a second discard of the same card a no-op.
    if (转整数(数据) != 我是第几张牌 || !操作) {
        return;
    }
    if (技能.find("奇巧") != std::string::npos) {
        音响播放(音源, 名字 + "法术");
        法术();
    }
    操作 = false;
    阵营 = 离开;
    音响播放(音源, 音效[0]);
    // Old sequences must stop before the discard starts, or this call would end it as well.
    stop_all_sequences();
    start_sequence(弃牌动画());
}

// The index is released a frame later, so discards sent in one frame all address the hand as it was.
eng::Sequence 牌克隆体::弃牌动画() {
    co_await eng::NextFrame{};
    // The index is read after the wait. If 3 and 5 are discarded together and 3 reports first, 5
    // has become 4 and reports 4, so a card at 6 ends at 4.
    MessageCenter::Broadcast(消息::手牌离开, 我是第几张牌);
    auto& t = object().transform;
    // Here g is only a timer, lasting about 100 frames while the card eases toward y = -7.
    for (float g = 1; std::floor(g * 1000) > 0;) {
        g -= g / 15;
        t.local_position.y += (-7 - t.local_position.y) / 15;
        co_await eng::NextFrame{};
    }
    object().destroy();
}

std::span<const 牌规则::条目> 牌规则::加入手牌时() {
    // The span stays valid because the table has static storage.
    return k加入时效果;
}
