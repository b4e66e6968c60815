// 后续卡组选项: one follow-up set. Hovering shows its name and its description; a press ticks or unticks
// it, adding its cards to the run's pool or taking them out again.
#pragma once

#include "engine/object.h"

#include <string>

namespace eng {
class GameObject;
class SpriteRenderer;
class TextLabel;
class World;
} // namespace eng

class 后续卡组选项 final : public eng::Component {
  public:
    int 位置 = 0;
    bool 操作 = true;
    eng::TextLabel* 名字 = nullptr;
    eng::TextLabel* 父文字 = nullptr;
    eng::SpriteRenderer* 打勾 = nullptr;
    eng::ObjectRef 音源;
    std::string 音效;

    void start() override;
    void update() override;
    void on_pointer_enter() override;
    void on_pointer_exit() override;
    void on_pointer_down() override;
    int focus_rank() const override { return 1; }

    bool 已勾选() const;
};

// The option of set 位置 as a child of 父, sharing 介绍 for its description.
后续卡组选项* 新建后续卡组选项(eng::World& 世界, eng::GameObject& 父, int 位置, eng::TextLabel* 介绍);
