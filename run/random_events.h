// 随机事件: the random-event room of a run. One of seven events, each a picture, a story and two options;
// the chosen option changes the run (hit points, paper scraps, cards added to the deck, or a fight) and the
// map opens on top again.
#pragma once

#include "engine/object.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <span>
#include <string>

namespace eng {
class SpriteRenderer;
class TextLabel;
class World;
} // namespace eng

struct 随机事件条目 {
    const char* 名字;
    const char* 故事;
    const char* 选项[2];
};

// What an option did beyond the run state it changed.
struct 事件结果 {
    std::optional<std::string> 提示;
    bool 开战 = false; // the fight replaces the room; the map is not opened
};

class 随机事件 final : public eng::Component {
  public:
    static constexpr const char* 场景名 = "随机事件";
    static constexpr const char* 地图场景 = "地图";

    eng::SpriteRenderer* 背景图 = nullptr;
    eng::TextLabel* 文字 = nullptr;
    eng::SpriteRenderer* 文字底 = nullptr; // the paper under the story, sized to it
    std::string 名字;
    // The two option texts; those placed in the scene stay for a name outside the table.
    std::array<std::string, 2> 选项文字;

    void start() override;
    nlohmann::json 导出() const;

    static std::span<const 随机事件条目> 事件表();
    static const 随机事件条目* 查事件(std::string_view 名字);
    // The effect of option 1 or 2 of an event on the run; nothing for a name outside the table.
    static 事件结果 选择(std::string_view 名字, int 位置);
};

// The event room with that event (the debug window's events page); the name is used once.
void 打开随机事件(eng::World& 世界, const std::string& 名字);
