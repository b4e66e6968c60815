// 指向: the targeting cursor. A spell, a battlecry or a player-made effect that needs the player to point
// at a unit opens one; cursors take turns through the battle's animation queue, follow the pointer, refuse
// invalid units, warn once before an empty cast, and on confirmation apply the spell's effect to the unit
// or hand the chosen cell back to the unit that asked.
#pragma once

#include "engine/object.h"

#include <span>
#include <string>
#include <string_view>

namespace eng {
class SpriteRenderer;
class World;
} // namespace eng
class 单位;

class 指向 final : public eng::Component {
  public:
    // 法术 holding this means unit-choice mode: message 1200 goes to the unit in 位置.
    static constexpr const char* 单位选择 = "游戏作者：@_Gleamrook_";
    // 法术 holding this: the pick goes to the player-made effect that waits for it (战斗接口::DIY选择回调).
    static constexpr const char* DIY选择 = "DIY选择回调";
    static constexpr const char* 无效目标提示 = "这张牌不能作用于此单位。";
    static constexpr const char* 空放提示 = "在这里释放将不会发动任何效果，确定要空放吗？";
    // The cursor's scale over a valid unit and elsewhere.
    static constexpr float 瞄准缩放 = 7.5f;
    static constexpr float 平常缩放 = 10;

    bool 正在排队 = false;
    int ID = 0;
    bool 离场动画 = true; // still active; cleared once confirmed
    int 位置 = 0;
    std::string 法术 = 单位选择;
    eng::ObjectRef 音源;
    std::string 点击音效;
    bool 已提示空放 = false;
    eng::SpriteRenderer* 精灵渲染器 = nullptr;

    void start() override;
    void update() override;
    void on_destroy() override;

    // Spells restricted to the player's own units refuse everything else.
    static bool 合规目标(const 单位& 目标, const std::string& 法术名);
    // The spell's effect on the living unit under the pointer, if any.
    void 指向法术();
    // The token this cursor holds in 动画队列 from its creation until it has closed.
    std::string 令牌() const;
    // What a press does now: the unit under the pointer, refused, warned about or taken.
    void 确认所指();

  private:
    eng::Sequence 排队();
    eng::Sequence 关闭();
    单位* 指针下单位() const;
    eng::Vec3 在指针处() const;
    void 跟随(const 单位* 目标);
    void 按下(单位* 目标);
    void 确认();
};

// A cursor for a spell's unit effect (also the player-made effect's pick, 指向::DIY选择).
指向* 打开指向(eng::World& 世界, const std::string& 法术名);
// A cursor in unit-choice mode for the unit standing in 位置.
指向* 打开单位选择(eng::World& 世界, int 位置);

// One row per card whose effect waits for the unit the player points at: the targeted spells and the
// battlecries that point (battle/cursor_effects.cpp). 只限己方: only the player's own units are valid.
struct 指向效果行 {
    std::string_view 法术;
    void (*做)(单位&);
    bool 只限己方 = false;
};
std::span<const 指向效果行> 指向效果表();

// The unit effect of a targeted spell on 目标, or the player-made effect's pick; false when the spell has
// none.
bool 施加指向效果(const std::string& 法术名, 单位& 目标);
