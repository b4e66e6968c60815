// 新增卡牌.
#include "decks/new_card_screen.h"

#include "core/background.h"
#include "decks/deck_rules.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/world.h"
#include "hand/card.h"

namespace {

// A run never starts with an empty pool; the screen opened by itself (--scene) offers the collectible cards.
std::vector<std::string> 可选的牌() {
    if (!背景::小卡池.empty()) {
        return 背景::小卡池;
    }
    eng::log_info("没有进行中的小卡池，新增卡牌从所有非衍生牌中选");
    return 构筑规则::非衍生牌().value_or(背景::名字列表);
}

} // namespace

void 新增卡牌::start() {
    const auto 池 = 可选的牌();
    if (池.empty()) {
        return;
    }
    auto& 随机 = world().random();
    // A fresh bound before every pick: the heap stops at the first pick that reaches its bound.
    for (int i = 0; i < 随机.range(最少张数, 最多张数 + 1); ++i) {
        if (牌克隆体* 牌 = 新建卡牌(world(), 池[size_t(随机.range(0, int(池.size())))], 牌克隆体::新增)) {
            牌->ID = i;
        }
    }
}
