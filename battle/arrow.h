// 箭头: the action arrow of a player unit's order. It stretches from the unit to the pointer while the
// button is held and, on release, sends message 200 with its cell: the unit there resolves the order.
#pragma once

#include "engine/object.h"

#include <string>

namespace eng {
class SpriteRenderer;
class World;
} // namespace eng

class 箭头 final : public eng::Component {
  public:
    int 位置 = 0;
    eng::SpriteRenderer* 精灵渲染器 = nullptr;
    eng::ObjectRef 音源;
    std::string 点击音效;

    void start() override;
    void update() override;

  private:
    double 出生时刻_ = 0;
};

// An arrow at the unit's cell; it plays its click at once.
箭头& 放置箭头(eng::World& 世界, int 格子);
