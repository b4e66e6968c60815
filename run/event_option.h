// 随机事件选项: one of the two options of a random event. Hovering it for a second explains its text in a
// tooltip; a press applies its effect, closes both options and opens the map (or the fight) in the same
// press.
#pragma once

#include "core/message_center.h"
#include "engine/object.h"

#include <string>

namespace eng {
class GameObject;
class TextLabel;
class World;
} // namespace eng

class 随机事件选项 final : public eng::Component {
  public:
    static constexpr float 大小 = 8, 悬停大小 = 9;
    static constexpr double 提示延迟 = 1;

    int 位置 = 1; // 1 the upper option, 2 the lower
    bool 操作 = true;
    std::string 事件名;
    eng::TextLabel* 文字 = nullptr;
    eng::ObjectRef 音源;
    std::string 音效;

    void start() override;
    void update() override;
    void on_pointer_enter() override;
    void on_pointer_exit() override;
    void on_pointer_down() override;
    int focus_rank() const override { return 1; }
    // Message 1000: an option was chosen, both go.
    void 选中选项(const 消息数据&);

  private:
    eng::Sequence 稍后提示();
    eng::Sequence 收起();
    eng::SequenceHandle 提示协程_;
};

// The option 位置 of the event 父 shows, with that text.
随机事件选项* 新建随机事件选项(eng::World& 世界, eng::GameObject& 父, int 位置, const std::string& 文字);
