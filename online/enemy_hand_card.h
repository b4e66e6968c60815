// 敌方手牌: one face-down card of the online opponent's hand, fanned along the top of the screen. It leans
// where the opponent's pointer is and rises with the opponent's folded hand.
#pragma once

#include "engine/object.h"

#include <array>
#include <string>

namespace eng {
class SpriteRenderer;
}

class 敌方手牌 final : public eng::Component {
  public:
    static constexpr const char* 模板名 = "敌方手牌";

    eng::ObjectRef 音源;
    std::array<std::string, 1> 音效; // [0] joins the hand
    int 我是第几张牌 = 0;            // 1 = leftmost
    eng::SpriteRenderer* 渲染 = nullptr;
    bool 飞出中 = false; // flying off the top, no longer one of the hand

    void start() override;
    void update() override;
    void 飞出屏幕() { 飞出中 = true; }

  private:
    void 排列(int 张数);
    void 飞出一步();
};
