// 查看按钮: the battle's view button. Hovering shows a read-out of the battle; two presses within three
// seconds surrender.
#pragma once

#include "engine/object.h"
#include "frontend/sound.h"

#include <string>

namespace eng {
class TextLabel;
class World;
} // namespace eng

class 查看按钮 final : public eng::Component {
  public:
    static constexpr double 投降确认秒数 = 3;
    eng::TextLabel* 文字 = nullptr;
    std::string 音效 = 音名::点击;
    double 首次点击时刻 = -999;

    void start() override;
    void update() override;
    void on_pointer_enter() override;
    void on_pointer_exit() override;
    void on_pointer_down() override;
    int focus_rank() const override { return 1; }

    static std::string 读数();
    // The opponent's numbers and whose turn it is, appended in an online battle.
    static std::string 联机读数();

  private:
    bool 显示中_ = false;
};

// Puts the view button in the battle scene being built.
void 放置查看按钮(eng::World& 世界);
