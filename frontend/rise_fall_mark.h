// 升降标记: a small ▲ or ▼ beside a number that the game tints green or red, so that a buffed or hurt number
// reads without its colour. The mark follows the tint, whichever rule set it; a cost that rose is tinted red
// and marked ▲ (红为升).
#pragma once

#include "engine/object.h"

namespace eng {
class SpriteRenderer;
class TextLabel;
} // namespace eng

class 升降标记 final : public eng::Component {
  public:
    eng::TextLabel* 数 = nullptr;      // the number, on this object
    eng::SpriteRenderer* 标 = nullptr; // a child of it
    bool 红为升 = false;

    void update() override;
};
