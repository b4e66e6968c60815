// 全屏切换: F11 switches between a 1280 x 720 window and a full-screen window, for the whole program.
#pragma once

#include "engine/object.h"

namespace eng {
class World;
}

class 全屏切换 final : public eng::Component {
  public:
    void update() override;
    // Creates the toggle once, right after the first scene has loaded.
    static void 启动(eng::World& 世界);
};
