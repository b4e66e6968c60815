// 悬浮提示: the hover tooltip panel. A unit, a card or an event option creates it after a second of
// hovering; it explains the hovered text on a sticky note that follows the pointer, fades away once the
// pointer has left (message 2200) and goes with every scene load. Beside the enlarged view of a card it
// stays put instead, for as long as the view is open.
#pragma once

#include "core/message_center.h"
#include "engine/math.h"
#include "engine/object.h"

#include <string>
#include <vector>

namespace eng {
class SpriteRenderer;
class TextLabel;
class World;
} // namespace eng

class 悬浮提示 final : public eng::Component {
  public:
    // Canvas units (10 to the view's height): 20 px letters at 1280 × 720, about 15 to a line.
    static constexpr float 字号 = 3.2f;
    static constexpr float 文字宽 = 5.f;
    static constexpr float 边距 = 0.3f;
    static constexpr float 胶条 = 0.15f; // the note's glued strip above the text

    float 透明度 = 1;
    std::string 原介绍;
    eng::TextLabel* 文字 = nullptr;    // the first column of the text
    eng::GameObject* 子物体 = nullptr; // the plate
    eng::SpriteRenderer* 子Image = nullptr;
    eng::Vec2 板尺寸{}; // the plate's size, set when the text is built
    // The enlarged card the panel stands beside; empty for a panel that follows the pointer.
    eng::ObjectRef 旁边;
    bool 贴边 = false;

    // Builds the text and takes its place; a text with nothing to explain destroys the panel.
    void 建起();
    void update() override;
    void on_destroy() override;
    // Message 2200: the pointer left what was hovered.
    void 关闭(const 消息数据& 数据);

  private:
    // Builds the text and sizes the plate to it; false when there is nothing to explain.
    bool 建文字();
    eng::Vec2 跟随位置() const;
    eng::Vec2 贴边位置(const eng::GameObject& 卡) const;
    int 载入回调_ = 0;
    std::vector<eng::TextLabel*> 栏_; // 文字 and any further columns
};

// The panel under "置顶文字" for a hovered text, beside 旁边 when given; null when the scene has no
// "置顶文字".
悬浮提示* 打开悬浮提示(eng::World& 世界, const std::string& 原介绍, eng::GameObject* 旁边 = nullptr);
// The tooltip hook of 战斗接口, filled once at start-up.
void 接上悬浮提示();
