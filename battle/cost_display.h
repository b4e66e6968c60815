// 费用显示: the player's cost beside the board (the cost sun with its number), refreshed on message 700.
#pragma once

#include "core/message_center.h"
#include "engine/object.h"

#include <cstdint>
#include <string>

namespace eng {
class SpriteRenderer;
class TextLabel;
} // namespace eng

class 费用显示 final : public eng::Component {
  public:
    eng::TextLabel* 文字 = nullptr;
    eng::SpriteRenderer* 贴图 = nullptr;
    eng::ObjectRef 音源;
    std::string 音效;

    void start() override;
    void update() override;
    // Message 700.
    void 费用刷新(const 消息数据& 数据);
    // What the label shows for a cost: the cost, or 25 times it with the setting on.
    static int64_t 显示值(int 费用);

  private:
    eng::Sequence 滑入();
    eng::Sequence 转一圈();
    eng::SequenceHandle 数字动画_;
};
