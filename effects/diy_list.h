// DIY卡牌列表: the DIY list screen's cards, one list card (role 6) per player-made card in stored order,
// their drag scrolling, and its "DIY卡牌" dump section. A second click on a card deletes it (列表视图).
#pragma once

#include "engine/object.h"

#include <nlohmann/json.hpp>

namespace eng {
class World;
}

class DIY卡牌列表 final : public eng::Component {
  public:
    static constexpr const char* 新建按钮名 = "新建按钮";
    static constexpr const char* 提示 = "点击[新建]以创建一张新牌。";

    void start() override;
    void update() override;
    void on_destroy() override;
    // 刷新图鉴: every card of the list made again from 背景::DIY卡牌.
    void 刷新();
    // 列: the names shown, in order; 新建按钮: the button's world centre.
    nlohmann::json 导出() const;
};

// The list of the open DIY list screen, if one is open.
DIY卡牌列表* 找DIY卡牌列表(const eng::World& 世界);
