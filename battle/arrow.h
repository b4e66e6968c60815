// 箭头: the action arrow of a player unit's order. It runs from the unit to the pointer while the button
// is held and, on release, sends message 200 with its cell: the unit there resolves the order.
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
    eng::SpriteRenderer* 精灵渲染器 = nullptr; // the shaft, stretched from the unit to the head
    eng::SpriteRenderer* 箭尖 = nullptr;       // the head, its tip on the pointer
    eng::ObjectRef 音源;
    std::string 点击音效;

    void start() override;
    void update() override;

    // Lays the shaft and the head out from the unit's cell to that point.
    void 指向(eng::Vec2 指针);
    // The order goes where the pointer is: message 200, and the arrow is gone.
    void 松开();

  private:
    double 出生时刻_ = 0;
};

// An arrow at the unit's cell, already pointing at the pointer; it plays its click at once.
箭头& 放置箭头(eng::World& 世界, int 格子);
