// 敌方手牌管理.
#include "online/enemy_hand_manager.h"

#include "battle/outside_links.h"
#include "core/picture_names.h"
#include "core/sound_names.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "online/enemy_hand_card.h"
#include "online/online_state.h"

#include <algorithm>

namespace {

// Matches the opponent's face-down cards to the reported hand size. update() paces 对账, which
// collects the cards still in hand, adds or removes until the count fits, then renumbers them from
// 1. The count, the queue of played slots and the last pass's time all live in 联机::状态.对局.
constexpr const char* 管理名 = "敌方手牌管理";

std::vector<敌方手牌*> 在手的(const eng::World& 世界) {
    std::vector<敌方手牌*> 牌;
    for (敌方手牌* c : 世界.find_all<敌方手牌>()) {
        // Cards flying off or awaiting destruction still exist as objects; counting them would
        // remove a further card on the next pass.
        if (!c->飞出中 && !c->object().destroy_pending()) {
            牌.push_back(c);
        }
    }
    std::ranges::sort(牌, {}, &敌方手牌::我是第几张牌);
    return 牌;
}

敌方手牌* 补一张(eng::World& 世界, int 槽) {
    if (!世界.has_template(敌方手牌::模板名)) {
        eng::log_warning(std::string("缺少模板：") + 敌方手牌::模板名);
        return nullptr;
    }
    eng::GameObject* o = 世界.instantiate(敌方手牌::模板名);
    auto* 牌 = o ? o->get<敌方手牌>() : nullptr;
    if (牌) {
        牌->我是第几张牌 = 槽;
        // Starts above the fan's resting height, so the card's own easing draws it down into
        // place.
        o->transform.local_position = {0, 10, 0};
    }
    return 牌;
}

// The reported slot goes at once; an unreported shrink lets the rightmost card fly.
void 去一张(std::vector<敌方手牌*>& 牌) {
    auto& 队列 = 联机::状态.对局.出牌删除队列;
    if (队列.empty()) {
        牌.back()->飞出屏幕();
        牌.pop_back();
        return;
    }
    const int 槽 = 队列.front();
    队列.pop_front();
    auto it = std::ranges::find(牌, 槽, &敌方手牌::我是第几张牌);
    if (it == 牌.end()) {
        // A slot that no card carries still costs one card, the rightmost, so the caller's loop
        // always shrinks.
        it = std::prev(牌.end());
    }
    (*it)->object().destroy();
    牌.erase(it);
}

} // namespace

void 敌方手牌管理::启动(eng::World& 世界) {
    世界.keep_one<敌方手牌管理>(管理名);
}

void 敌方手牌管理::update() {
    auto& 局 = 联机::状态.对局;
    const double 现在 = world().time().time;
    if (!战斗接口::联机中() || 现在 - 局.上次对账 < 对账间隔 || world().find_all<牌本体>().empty()) {
        return;
    }
    局.上次对账 = 现在;
    对账(world());
}

void 敌方手牌管理::对账(eng::World& 世界) {
    auto 牌 = 在手的(世界);
    // A negative count cast straight to size_t would be huge and keep the loop below adding cards.
    const size_t 目标 = size_t(std::max(0, 联机::状态.对局.对方手牌数));
    while (牌.size() < 目标) {
        敌方手牌* 新 = 补一张(世界, int(牌.size()) + 1);
        if (!新) {
            break;
        }
        牌.push_back(新);
    }
    while (牌.size() > 目标) {
        去一张(牌);
    }
    // Closes the gaps, since the fan is laid out by number: 1, 3, 4 become 1, 2, 3.
    for (size_t i = 0; i < 牌.size(); ++i) {
        牌[i]->我是第几张牌 = int(i) + 1;
    }
}

void 注册敌方手牌模板(eng::World& 世界) {
    世界.register_template(敌方手牌::模板名, [](eng::GameObject& o) {
        o.transform.local_scale = {0.6f, 0.6f, 0.6f};
        auto& 图 = o.add<eng::SpriteRenderer>();
        // Under the units' layer with its negative orders, so the fan never hides the opponent's hero,
        // which stands in the same top corner.
        图.sorting_layer = "单位";
        图.size = {4.5f, 6.25f};
        图.set_picture(图名::敌方手牌);
        o.add<敌方手牌>().音效 = {音名::抽牌};
    });
}
