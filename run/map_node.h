// 地图端点: one node of the run map. It greys out unless reachable, pulses while reachable, and on a press
// moves the player there and sends the curtain to its room. The node the player stands on announces its
// roads with message 4521, which makes exactly its successors reachable.
#pragma once

#include "core/message_center.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/sequence.h"

#include <string>
#include <vector>

namespace eng {
class SpriteRenderer;
}

class 地图端点 final : public eng::Component {
  public:
    std::vector<int> 道路方向;
    eng::Vec3 理论位置{};
    std::string 音效;
    bool 可到达 = false;
    bool 已到达 = false;
    bool 已加载 = false;
    bool 已点击 = false;
    bool boss = false;
    std::string 房间类型;
    // The boss's picture is the boss's name.
    std::string boss名;
    eng::SpriteRenderer* SR = nullptr;

    static constexpr eng::Color 灰色{0.75f, 0.75f, 0.75f, 1};

    void awake() override;
    void start() override;
    void update() override;
    void on_pointer_down() override;
    // The keyboard walks only the nodes a press would move to.
    int focus_rank() const override { return 可到达 && !已点击 ? 1 : 0; }
    void 刷新数据(const 消息数据& 数据);

    // "x,y,z,x',y',z'": a road from one grid position to the next.
    static std::string 道路消息(eng::Vec3 起, eng::Vec3 止);

  private:
    eng::Sequence 出场();
    void 检查位置();
    void 标记已到达();
    bool 检查已排程_ = false;
};
