// 牌本体: the queue of 癫狂公爵西塔尔's card exchanges. Exchanges run one after another on the battle body,
// never overlapping. One exchange asks the opponent for their hand, lets the player pick one of theirs and
// one of their own through the card-pick overlay, sends the trade and takes the opponent's card.
#include "battle/outside_links.h"
#include "battle/unit_effects.h"
#include "core/message_ids.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/card.h"
#include "hand/card_pick.h"

#include <charconv>

namespace {

using 单位效果::提示;

// The opponent's numbers arrive as text; a malformed one shows the printed value instead.
int 读数值(const std::string& 文本) {
    int 值 = 0;
    const char* 尾 = 文本.data() + 文本.size();
    const auto [停, 错] = std::from_chars(文本.data(), 尾, 值);
    if (错 != std::errc{} || 停 != 尾) {
        eng::log_warning("西塔尔交换：对方手牌的数值无效：" + 文本);
        return 牌克隆体::取印刷值;
    }
    return 值;
}

// The player's playable hand cards, the exchanging card itself excepted, in hand-index order.
std::vector<牌克隆体*> 可交换手牌(const eng::World& 世界) {
    std::vector<牌克隆体*> 候选;
    for (牌克隆体* 牌 : 角色卡牌(世界, 牌克隆体::手牌)) {
        if (牌->操作 && 牌->名字 != "癫狂公爵西塔尔") {
            候选.push_back(牌);
        }
    }
    return 候选;
}

// A discover among the names that only reports the pick (西塔尔选中名, 西塔尔选中索引).
eng::Sequence 交换选牌(eng::World& 世界, std::vector<std::string> 名字们, std::string 问题) {
    牌本体::西塔尔选中名.reset();
    牌本体::西塔尔选牌中 = true;
    牌本体::西塔尔选中索引 = -1;
    if (卡组选卡* 选 = 打开发现(世界, std::move(名字们))) {
        选->问题 = std::move(问题);
    }
    co_await eng::Until{[] { return 牌本体::西塔尔选中名.has_value(); }};
    牌本体::西塔尔选牌中 = false;
}

// A card that left the hand while the player was choosing cannot be given away.
牌克隆体* 仍在手中(const std::vector<eng::ObjectRef>& 候选, size_t 索引) {
    const auto 对象 = 索引 < 候选.size() ? 候选[索引].lock() : nullptr;
    牌克隆体* 牌 = 对象 ? 对象->get<牌克隆体>() : nullptr;
    return 牌 && 牌->阵营 == 牌克隆体::手牌 && 牌->操作 ? 牌 : nullptr;
}

// The given card leaves the hand and flies off.
void 送出(牌克隆体& 牌) {
    牌.操作 = false;
    牌.阵营 = 牌克隆体::离开;
    MessageCenter::Broadcast(消息::手牌离开, 牌.我是第几张牌);
    牌.start_sequence(牌.买下());
}

std::string 交换消息(int 对方索引, const std::string& 对方牌名, const 牌克隆体& 我方) {
    return "Q2|" + std::to_string(对方索引) + "|" + 对方牌名 + "|" + 我方.名字 + "@" +
           std::to_string(我方.费用) + "@" + std::to_string(我方.攻击力) + "@" + std::to_string(我方.血量);
}

} // namespace

void 牌本体::西塔尔入队() {
    西塔尔待执行次数 += 1;
    if (西塔尔运行中 || !eng::App::exists()) {
        return;
    }
    const auto 本体们 = eng::App::current().world().find_all<牌本体>();
    if (本体们.empty()) {
        eng::log_warning("西塔尔交换：战斗场景中没有牌本体");
        return;
    }
    西塔尔运行中 = true;
    本体们.front()->start_sequence(本体们.front()->西塔尔队列());
}

eng::Sequence 牌本体::西塔尔队列() {
    while (西塔尔待执行次数 > 0) {
        西塔尔待执行次数 -= 1;
        co_await 西塔尔交换();
    }
    西塔尔运行中 = false;
}

// Online sync fills 西塔尔对方手牌 with the answer to "Q|".
eng::Sequence 牌本体::西塔尔交换() {
    西塔尔对方手牌.reset();
    战斗接口::发联机消息("Q|");
    co_await eng::Until{[] { return 西塔尔对方手牌.has_value(); }};
    const auto 对方手牌 = *西塔尔对方手牌;
    if (对方手牌.empty()) {
        提示("对方没有手牌，无法交换。");
        co_return;
    }
    std::vector<std::string> 对方名;
    for (const auto& 牌 : 对方手牌) {
        对方名.push_back(牌[0]);
    }
    co_await 交换选牌(world(), 对方名, "选择要换来的对方手牌");
    const size_t k = size_t(西塔尔选中索引);
    const auto 候选 = 可交换手牌(world());
    if (候选.empty()) {
        提示("你没有手牌可交换。");
        战斗接口::发联机消息("Q2|-1|");
        co_return;
    }
    std::vector<std::string> 候选名;
    std::vector<eng::ObjectRef> 候选引用;
    for (牌克隆体* 牌 : 候选) {
        候选名.push_back(牌->名字);
        候选引用.push_back(牌->object().ref());
    }
    co_await 交换选牌(world(), 候选名, "选择要交给对方的手牌");
    牌克隆体* 我方 = 仍在手中(候选引用, size_t(西塔尔选中索引));
    if (!我方 || k >= 对方手牌.size()) {
        eng::log_warning("西塔尔交换：选中的牌已不在");
        战斗接口::发联机消息("Q2|-1|");
        co_return;
    }
    送出(*我方);
    const auto& [名, 费, 攻, 血] = 对方手牌[k];
    战斗接口::发联机消息(交换消息(int(k), 名, *我方));
    if (牌克隆体* 换来 = 新手牌(world(), 名)) {
        换来->费用 = 读数值(费);
        换来->攻击力 = 读数值(攻);
        换来->血量 = 读数值(血);
    }
}
