// 本体: a side's hero beside the board. It shows its side's health (the player's is run state, the enemy's
// battle state) and refreshes the number on message 600. Starting health by case, the hurt animation and
// the decision of victory and defeat are added with the hero rules (本体受伤).
#pragma once

#include "core/message_center.h"
#include "engine/object.h"

namespace eng {
class TextLabel;
}

class 本体 final : public eng::Component {
  public:
    bool 玩家本体 = false;
    eng::TextLabel* 血量文字 = nullptr;

    void start() override;
    // Message 600: only the hero the payload names reacts.
    void 本体受伤(const 消息数据& 数据);
    int 当前血量() const;
};
