// 新增卡牌: the card reward after a won run battle, a heap of 8 to 11 random picks of the small pool
// that scatter over the desk; a click takes one into the deck.
#pragma once

#include "engine/object.h"

class 新增卡牌 final : public eng::Component {
  public:
    static constexpr int 最少张数 = 8, 最多张数 = 11;

    void start() override;
};
