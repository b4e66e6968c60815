// 显示文字: the toast display. Message 500 types its text out, holds it and erases it again; a new toast
// cuts off the one being shown.
#pragma once

#include "core/message_center.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "frontend/sound.h"

#include <string>

namespace eng {
class TextLabel;
class World;
} // namespace eng

class 显示文字 final : public eng::Component {
  public:
    static constexpr double 每字秒数 = 0.05;
    static constexpr double 停留秒数 = 3;

    eng::ObjectRef 音源; // the object "音响" whose audio source plays the ticks, looked up for each toast
    std::string 音效 = 音名::打字;
    eng::TextLabel* 文字 = nullptr; // the label on this object when not set

    void awake() override;
    void 显示(const 消息数据& 数据);

  private:
    eng::Sequence 打字(std::string 文本);
    void 播放音效() const;
    eng::SequenceHandle 序列_;
};

// Puts a toast display in the scene being built, in a screen-space layer above everything else. Every
// scene that shows toasts calls it once.
显示文字& 放置显示文字(eng::World& 世界);
