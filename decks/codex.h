// 图鉴: the codex, a scrolling column of every card the player has met, with the search box on F.
#pragma once

#include "engine/object.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace eng {
class Preferences;
}

class 图鉴 final : public eng::Component {
  public:
    std::string 搜索音效;

    void start() override;
    void update() override;
    void on_destroy() override;

    // The stored collection without the names that are no longer cards, newest first; a list that lost
    // names is stored back at once, so an erased player-made card stays gone.
    static std::vector<std::string> 清理收集(eng::Preferences& 偏好);
    // The "图鉴" section of the state dump.
    nlohmann::json 导出() const;

  private:
    std::vector<std::string> 收集_;
    eng::ObjectRef 搜索框_;

    void 建立列(const std::vector<std::string>& 名单);
    void 应用搜索(const std::string& 文本);
};
