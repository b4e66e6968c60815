// 后续卡组: the second screen of a run. Four card sets the player ticks or unticks; every tick adds the
// set's cards to the run's pool 小卡池, from which the shop and the rewards draw, and "开始" opens the map.
#pragma once

#include "engine/object.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class GameObject;
class TextLabel;
class World;
} // namespace eng

class 后续卡组 final : public eng::Component {
  public:
    static constexpr int 套数 = 4;
    static constexpr const char* 开场提示 = "选择至少一套卡牌，它们会出现在你接下来的路上。";
    static constexpr const char* 选好提示 = "选好后，按下[开始]以开始游戏。";

    // The shared description under the sets, hidden until a set is hovered.
    eng::TextLabel* 介绍 = nullptr;
    // The "开始" button, placed as a child by whoever dresses the scene.
    std::function<void(eng::World&, eng::GameObject& 父)> 按钮;

    void start() override;

    // The cards of a set: 草坪, 花园, 中立, then the player's own cards as they are now.
    static const std::vector<std::string>& 卡牌(int 位置);
    static const char* 说明(int 位置);
    // Ticking appends the whole set to the pool, copies included; unticking removes every copy of every
    // name the set holds, whichever set added it.
    static void 加入小卡池(int 位置);
    static void 移出小卡池(int 位置);
};
