// 敌方手牌管理: keeps the online opponent's face-down hand as large as the opponent's last snapshot says.
// One lives for the whole program from start-up; it only acts in an online battle.
#pragma once

#include "engine/object.h"

namespace eng {
class World;
}

class 敌方手牌管理 final : public eng::Component {
  public:
    static constexpr double 对账间隔 = 0.15;

    void update() override;
    // Creates the one manager unless it exists.
    static void 启动(eng::World& 世界);
    // Adds or takes away face-down cards until they match the opponent's hand size: a card the opponent
    // played goes at once (its face is shown by the played-card display), any other flies off the top.
    static void 对账(eng::World& 世界);
};

// The face-down card's template, with the card back.
void 注册敌方手牌模板(eng::World& 世界);
