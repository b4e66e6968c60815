// 显示文字: the toast display. Message 500 shows its text on a strip of paper, holds it and takes it away
// again; a new toast cuts off the one being shown. A refusal or a notice appears whole at once, so it is
// read at a glance; story text (the tutorial's voice, 讲述) is typed out instead. An instruction (讲述 held)
// stays until it is taken back, and comes back after any toast that cut in.
#pragma once

#include "core/message_center.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "frontend/sound.h"

#include <string>

namespace eng {
class SpriteRenderer;
class TextLabel;
class World;
} // namespace eng

class 显示文字 final : public eng::Component {
  public:
    static constexpr double 每字秒数 = 0.05;
    static constexpr double 停留秒数 = 3;
    static constexpr double 淡出秒数 = 0.25;

    eng::ObjectRef 音源; // the object "音响" whose audio source plays the ticks, looked up for each toast
    std::string 音效 = 音名::打字;
    eng::TextLabel* 文字 = nullptr;      // the label on this object when not set
    eng::SpriteRenderer* 纸条 = nullptr; // the paper strip behind the text, sized to each toast

    void awake() override;
    void 显示(const 消息数据& 数据);
    // The next toast is story text: typed out, one tick per raw character; held, it stays until 收回.
    void 下一条讲述(bool 保持 = false) {
        讲述_ = true;
        下条保持_ = 保持;
    }
    void 收回() { 保持文本_.clear(); }

  private:
    eng::Sequence 打字(std::string 文本);
    eng::Sequence 整条(std::string 文本);
    void 铺纸条(bool 显示);
    void 设透明(float a);
    void 播放音效() const;
    eng::SequenceHandle 序列_;
    bool 讲述_ = false;
    bool 下条保持_ = false;
    std::string 保持文本_; // the instruction shown until it is taken back
};

// Puts a toast display in the scene being built, in a screen-space layer above everything else. Every
// scene that shows toasts calls it once.
显示文字& 放置显示文字(eng::World& 世界);
// Moves the scene's toasts into the strip above a list screen's top row, so that they cover no card.
void 提示放在顶边(eng::World& 世界);
// Story text as a toast (message 500) that the scene's toast display types out; a held one stays until
// 收回讲述.
void 讲述(eng::World& 世界, const std::string& 文本, bool 保持 = false);
void 收回讲述(eng::World& 世界);
