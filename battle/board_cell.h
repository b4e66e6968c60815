// 地图格子: one board cell object, tagged "格子" so that pointer queries find it.
#pragma once

#include "engine/object.h"

#include <array>
#include <string>

class 地图格子 final : public eng::Component {
  public:
    int 地图 = 0; // the cell number, set by the battle body right after creation
    // Enemy half (cells 0–9), the front line (10–14), the player's support line (15–19).
    std::array<std::string, 3> 贴图数组;

    void start() override;
    int focus_rank() const override { return 1; }

  private:
    eng::Sequence 淡入();
};
