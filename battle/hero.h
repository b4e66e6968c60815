// 本体: a side's hero beside the board. It shows its side's health (the player's is run state, the enemy's
// battle state), sets the starting health when the battle begins, plays the hurt animation on message 600
// and decides victory and defeat.
#pragma once

#include "core/message_center.h"
#include "engine/object.h"

#include <array>
#include <string>

namespace eng {
class TextLabel;
class World;
} // namespace eng

class 本体 final : public eng::Component {
  public:
    bool 玩家本体 = false;
    eng::TextLabel* 血量文字 = nullptr;
    eng::ObjectRef 音源;
    std::array<std::string, 3> 音效;

    void start() override;
    // Message 600: only the hero the payload names reacts, and only to a changed value.
    void 本体受伤(const 消息数据& 数据);
    int 当前血量() const;
    // The label shows the side's health, without animation or decision.
    void 刷新显示();
    // Where a side's hero stands once it has come in.
    static eng::Vec3 静止位置(bool 玩家本体);
    // The point lies on that side's portrait or on the number under it.
    static bool 指着(eng::Vec2 点, bool 玩家本体);
    int focus_rank() const override { return 1; }

  private:
    eng::Sequence 出场();
    eng::Sequence 受伤动画();
    void 判定胜负();
    eng::SequenceHandle 动画_;
};

// Starting health of both heroes by case (offline: by boss, level or map row; online: 30 plus aloes).
void 设定起始血量(eng::World& 世界);
// Offline results: the board freezes, the run moves on and the curtain leaves the battle.
void 战败(eng::World& 世界);
void 胜利(eng::World& 世界);
