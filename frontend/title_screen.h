// 标题界面 and 标题按钮: the title screen, its five buttons and their exit glide.
#pragma once

#include "core/message_center.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "frontend/sound.h"

#include <string>

namespace eng {
class GameObject;
class TextLabel;
class World;
} // namespace eng

class 标题按钮 final : public eng::Component {
  public:
    eng::TextLabel* 文字 = nullptr;
    std::string 音效 = 音名::点击;
    float 按钮类型 = 0;
    bool 被点击 = false;

    // Place, size and label come with the type, so the button stands right in the first frame of its
    // screen: the screen is built at the end of a frame, and start waits for the next one.
    void 设类型(float 类型);
    void start() override;
    void update() override;
    void on_pointer_down() override;
    void on_pointer_up() override;
    int focus_rank() const override { return 1; }
    void 出场动画(const 消息数据& 类型);

    // The label of a type; the level button reads the progress (101 shows "1-1").
    static std::string 标签(float 类型, int 进度);
    static float 横坐标(float 类型);
    static float 纵坐标(float 类型);

  private:
    eng::Sequence 出场(int 类型);
    bool 按住_ = false;
};

class 标题界面 final : public eng::Component {
  public:
    void awake() override;
    void 出场动画(const 消息数据&);

  private:
    eng::Sequence 滑向(float 目标, float 分数);
    eng::SequenceHandle 滑动_;
};

// The template "标题按钮": a paper plate with its label; 设类型 makes it one of the buttons.
void 标题按钮模板(eng::GameObject& o);
// Builds the scene "开始界面".
void 搭建开始界面(eng::World& 世界);
