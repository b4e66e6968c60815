// 店员: the shop room of a run. Eight cards of the run's pool at prices of 1 to 9 paper scraps, a
// shopkeeper swaying behind the counter, and the leave button back to the map.
#pragma once

#include "engine/object.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace eng {
class World;
}

class 店员 final : public eng::Component {
  public:
    static constexpr int 商品数 = 8;

    // The room's leave button, placed by whoever dresses the scene.
    std::function<void(eng::World&)> 离开按钮;

    void start() override;
    void update() override;
    nlohmann::json 导出() const;

  private:
    // An offer as it was last seen, so a bought card that has flown away is still listed.
    struct 商品项 {
        std::string 名字;
        eng::ObjectRef 牌;
        int 价格 = 0;
        bool 已买 = false;
    };
    void 记下商品();
    std::vector<商品项> 商品_;
};

// The toast the shop opens with.
std::string 进店提示(int 纸片);
