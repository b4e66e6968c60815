// 初始卡组: the first screen of a run. With a stored run it restores the run and opens the map at once;
// otherwise it lays out the ten starter-deck icons, of which slots 0 to 3 hold a deck.
#pragma once

#include "engine/object.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace eng {
class World;
}

class 初始卡组 final : public eng::Component {
  public:
    static constexpr int 槽数 = 10;
    static constexpr const char* 空槽 = "无";
    static constexpr const char* 开场提示 = "选择一副卡组作为你的初始卡组。";
    static constexpr const char* 地图场景 = "地图";

    // The screen's leave button, placed by whoever dresses the scene.
    std::function<void(eng::World&)> 离开按钮;

    void start() override;

    // The deck of a slot, one entry per copy; the single entry 空槽 for slots 4 to 9 and any other number.
    static std::vector<std::string> 卡组(int 位置);

  private:
    void 新的一局();
};
