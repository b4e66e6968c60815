// 图鉴搜索: the card search box of the codex and of the deck builder, a small window at the top of the
// screen whose text filters a card column as it is typed.
#pragma once

#include "engine/object.h"

#include <functional>
#include <string>

namespace eng {
class World;
}

class 图鉴搜索 final : public eng::Component {
  public:
    std::string 音效;
    std::string 输入;
    // Runs on every change of the text.
    std::function<void(const std::string&)> 当输入变化;

    void start() override;
    void on_gui() override;
};

// A search box under "置顶文字" bound to 当输入变化; null when "置顶文字" is missing or a box is open.
图鉴搜索* 打开搜索框(eng::World& 世界, std::function<void(const std::string&)> 当输入变化);
