// 回合横幅: a short banner when a turn begins, "你的回合" or "对方回合" typed on a strip of paper across the
// middle of the board and gone after a second, so the player always knows whose move it is.
#pragma once

#include "engine/object.h"
#include "engine/sequence.h"

namespace eng {
class SpriteRenderer;
class TextLabel;
class World;
} // namespace eng

class 回合横幅 final : public eng::Component {
  public:
    static constexpr const char* 我方文字 = "你的回合";
    static constexpr const char* 对方文字 = "对方回合";
    static constexpr double 每字秒数 = 0.04;
    static constexpr double 显示秒数 = 1;
    static constexpr double 淡出秒数 = 0.2;

    eng::TextLabel* 文字 = nullptr;
    eng::SpriteRenderer* 纸条 = nullptr;

    void start() override;
    void update() override;

  private:
    eng::Sequence 展示(const char* 文本);
    void 设透明(float a);
    int 上次阶段_ = 0;
    int 上次回合_ = 0;
    eng::SequenceHandle 序列_;
};

// The banner in the battle scene being built, in a screen-space layer below the toasts.
回合横幅& 放置回合横幅(eng::World& 世界);
