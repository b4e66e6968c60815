// 可出标记: shown while the card could be played this moment.
#include "frontend/playable_mark.h"

#include "engine/sprite.h"
#include "hand/card.h"

void 可出标记::update() {
    const 牌克隆体* 牌 = object().get<牌克隆体>();
    if (!牌 || !牌->SR || !标) {
        return;
    }
    标->enabled = 牌->SR->enabled && 牌->现在可出();
    标->sorting_layer = 牌->SR->sorting_layer;
    标->order_in_layer = 牌->SR->order_in_layer + 1;
}
