// 键盘焦点: play without the mouse. Tab / Shift+Tab and the arrow keys walk a pencil frame over what the
// screen lets the player press; the frame aims the pointer there, so hovering, the rising hand, the order
// arrow and every rule check see the keyboard exactly as they see the mouse. Enter clicks what the frame
// holds. In a battle the frame walks the hand, the cells and the heroes; a card picked up or a unit's order
// narrows it to the cells that card or order can go to.
#pragma once

#include "engine/math.h"
#include "engine/object.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>
#include <vector>

namespace eng {
class SpriteRenderer;
class World;
} // namespace eng
class 单位;

class 键盘焦点 final : public eng::Component {
  public:
    // Once for the whole program, kept across scenes.
    static void 启动(eng::World& 世界);

    void start() override;
    void update() override;

    // What the frame holds and what Enter does there now, for the dump (null when the frame is hidden).
    nlohmann::json 导出() const;

    // The mode of the battle's walk.
    enum class 方式 { 浏览, 出牌, 下令, 指向 };
    方式 当前方式() const;
    eng::GameObject* 目标() const { return 目标_.lock().get(); }
    bool 显示中() const;
    // The frame stands on a card of the player's hand.
    static bool 在手牌上(const eng::World& 世界);

  private:
    std::vector<eng::GameObject*> 候选() const;
    std::vector<eng::GameObject*> 战斗候选(方式 m) const;
    void 走(int 步);
    void 朝(eng::Vec2 方向);
    void 确认(方式 m);
    void 退回(方式 m);
    void 敲铃();
    void 打开提示() const;
    void 放大() const;
    单位* 所指单位() const;
    bool 放大时的键();
    void 瞄准();
    void 画框();

    eng::ObjectRef 目标_;
    std::array<eng::SpriteRenderer*, 4> 角_{};
};
