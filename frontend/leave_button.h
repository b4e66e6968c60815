// 离开按钮: the leave button shared by many screens.
#pragma once

#include "engine/object.h"
#include "frontend/sound.h"

#include <string>

namespace eng {
class World;
}

class 离开按钮 final : public eng::Component {
  public:
    bool 已点击 = false;
    // On the run map: the run is booked and stays stored, and the player goes back to the title.
    bool 离开整局 = false;
    std::string 音效 = 音名::点击;

    void update() override;
    void on_pointer_up() override;
    int focus_rank() const override { return 1; }

    // Where it leads from the active scene: the title through the curtain, or the run map on top.
    static bool 回到标题(const std::string& 当前场景);
};

// Puts a leave button in the top-left corner of the scene being built.
离开按钮& 放置离开按钮(eng::World& 世界);
