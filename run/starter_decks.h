// 初始卡组: the first screen of a run. With a stored run it restores the run and offers to go on with it or
// to give it up; otherwise it lays out the ten starter-deck icons, of which slots 0 to 3 hold a deck, with
// the typed seed and the daily challenge beside them.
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
    // "继续" and "放弃本局" for the stored run; the seed field and the daily challenge for a new one.
    std::function<void(eng::World&)> 存档选项;
    std::function<void(eng::World&)> 开局选项;

    void start() override;

    // The deck of a slot, one entry per copy; the single entry 空槽 for slots 4 to 9 and any other number.
    static std::vector<std::string> 卡组(int 位置);

    // Gives up the stored run (restored by this screen): it goes to the run record as abandoned. The scene
    // that shows its summary.
    static std::string 放弃本局(eng::World& 世界);
    // The daily challenge of today: its seed, marked, on a deck drawn from the seed; then the follow-up sets.
    static void 开始每日挑战(eng::World& 世界);
    // The deck of a daily challenge's seed: one of slots 0 to 2.
    static int 每日卡组(int 种子);

  private:
    void 新的一局();
};
