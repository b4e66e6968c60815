// 卡组选卡: the card-pick overlay. A full-screen dimmer that waits for its turn in the battle's animation
// queue, shows a discover (category 2) or a choose-from-hand step (category 4), counts the picks down and
// fades away; category 3 is a plain dimmer and category 1 the deck view of the run map.
#pragma once

#include "core/message_center.h"
#include "engine/object.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class SpriteRenderer;
class TextLabel;
class World;
} // namespace eng

class 卡组选卡 final : public eng::Component {
  public:
    static constexpr int 查看卡组 = 1;
    static constexpr int 发现 = 2;
    static constexpr int 遮罩 = 3;
    static constexpr int 选择手牌 = 4;
    static constexpr const char* 无发现物 = "游戏作者：岚站@Tarn_Moth";

    bool 正在排队 = false;
    int ID = 0;
    int 类别 = 发现;
    float 透明度 = 0.5f;
    std::vector<std::string> 发现物{无发现物};
    std::string 要求;
    eng::SpriteRenderer* 精灵渲染器 = nullptr;
    eng::ObjectRef 音源;
    int 选择项数 = 1;
    // What the overlay asks, shown above the choice; empty: said by its category and request.
    std::string 问题;
    eng::TextLabel* 问题文字 = nullptr;
    eng::SpriteRenderer* 问题纸条 = nullptr;

    void start() override;
    void update() override;
    void on_destroy() override;
    void on_pointer_click() override;
    int focus_rank() const override { return 1; }

    // Messages 1800 and 2100: one pick made.
    void 关闭发现(const 消息数据& 数据);
    // Shows a question of its own on the strip at the top (the deck view's count line), sized to it.
    void 设问题(std::string 文字);
    // The token a discover or a choose-from-hand step holds in 动画队列 while it waits and while it shows.
    std::string 令牌() const;

  private:
    eng::Sequence 排队();
    void 展示发现();
    void 展示选择手牌();
    std::string 所问() const;
    void 显示问题();
    // Message 2101, the queue token back, gone.
    void 关闭();
    void 释放令牌();
};

// The question of a choose-from-hand step for the card named 要求; empty for a request with no rule.
std::string 选择手牌问题(std::string_view 要求, int 选择项数);

// A discover among these names (category 2).
卡组选卡* 打开发现(eng::World& 世界, std::vector<std::string> 发现物, int 选择项数 = 1);
// A choose-from-hand step for the card named 要求 ("DIY" for a player-made effect without a card).
卡组选卡* 打开选择手牌(eng::World& 世界, std::string 要求, int 选择项数 = 1);
// Any category with the overlay's defaults; the caller sets the fields before the next frame.
卡组选卡* 新建卡组选卡(eng::World& 世界, int 类别);

// The requesting card's effect on the hand card the player chose; false when the requirement names no
// rule (the step then stays open).
class 牌克隆体;
bool 选择手牌效果(牌克隆体& 被选);
