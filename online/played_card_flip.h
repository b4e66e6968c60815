// 出牌翻转: the card the online opponent just played, turned face up beside the board for a moment. It
// starts where the opponent's face-down card was, flips over on its way, rests two seconds and slides off.
#pragma once

#include "engine/object.h"

#include <string>

namespace eng {
class World;
}

class 出牌翻转 final : public eng::Component {
  public:
    eng::GameObject* 卡背 = nullptr; // null once turned past edge-on
    eng::GameObject* 牌面 = nullptr; // hidden until then

    void start() override;

  private:
    eng::Sequence 翻转();
    void 翻过();
};

// The display for a card the opponent played from hand slot 索引.
void 创建出牌动画(eng::World& 世界, const std::string& 牌名, int 索引);
