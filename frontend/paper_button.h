// 纸条按钮: a labelled paper slip that does one thing when released over it, growing a little under the
// pointer. The screens of a run's end and of the run record are built from them.
#pragma once

#include "engine/math.h"
#include "engine/object.h"

#include <functional>
#include <string>

namespace eng {
class TextLabel;
class World;
} // namespace eng

class 纸条按钮 final : public eng::Component {
  public:
    std::function<void(纸条按钮&)> 按下;
    eng::TextLabel* 标签 = nullptr;
    float 大小 = 4;

    void update() override;
    void on_pointer_up() override;
    int focus_rank() const override { return 1; }
};

纸条按钮& 放置纸条按钮(eng::World& 世界, const std::string& 文字, eng::Vec3 位置,
                       std::function<void(纸条按钮&)> 按下, float 大小 = 4);
