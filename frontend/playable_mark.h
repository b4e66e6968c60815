// 可出标记: a tab with a tick in the top corner of a hand card that can be played now, so that what can be played shows
// by its shape and not by a colour. It follows the card's drawing order and hides with it.
#pragma once

#include "engine/object.h"

namespace eng {
class SpriteRenderer;
}

class 可出标记 final : public eng::Component {
  public:
    eng::SpriteRenderer* 标 = nullptr; // on a child of the card

    void update() override;
};
