// 地图绘制器: builds the run map when the scene "地图" starts: the seed (a new one when the run has none),
// the nodes and roads of its blueprint under the scrolling parent, the boss at the top, and the run save.
#pragma once

#include "engine/object.h"
#include "run/map_generator.h"

#include <nlohmann/json.hpp>

#include <string>

namespace eng {
class GameObject;
class TextLabel;
} // namespace eng

class 地图绘制器 final : public eng::Component {
  public:
    std::string Line = "地图道路";
    std::string 端点 = "地图端点";
    eng::GameObject* 地图父节点 = nullptr;
    std::string 端点音效;
    // Shows "种子 <seed>" once the seed is known, when the scene has such a label.
    eng::TextLabel* 种子文字 = nullptr;
    // The boss takes this share of the visible width.
    static constexpr float boss宽占比 = 0.15f;
    static constexpr const char* 位置无效警告 = "存档位置不在地图上，从第一层重新开始";

    void start() override;
    // The "地图" section of the state dump; null when no map is open.
    static nlohmann::json 导出(eng::World& 世界);

  private:
    地图蓝图 画出蓝图();
    void 生成端点(const 地图节点& 点, const std::string& boss名);
    void 生成线段(eng::Vec2 起, eng::Vec2 止);
    void 调整boss尺寸(eng::GameObject& o) const;
};
