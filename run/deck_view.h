// 卡组按钮: the deck button of the run map. A click sorts the run's deck by name and opens the card-pick
// overlay as the deck view: every card of the deck in rows of five over the dimmed map, a count line at
// the top, and two clicks within a second on a card to take that copy out of the deck.
#pragma once

#include "engine/object.h"

#include <string>

namespace eng {
class GameObject;
class World;
} // namespace eng
class 卡组选卡;

class 卡组按钮 final : public eng::Component {
  public:
    static constexpr float 大小 = 7, 悬停大小 = 9;

    eng::ObjectRef 音源;
    std::string 音效;

    void start() override;
    void update() override;
    void on_pointer_click() override;
    int focus_rank() const override { return 1; }

  private:
    eng::ObjectRef 查看_;
    size_t 已报张数_ = 0;
};

// "卡组 32 张".
std::string 卡组计数文字(size_t 张数);
// The deck view of 构筑 as it stands (the caller sorts it first, if it wants it sorted).
卡组选卡* 打开卡组查看(eng::World& 世界);
// The deck button built on o (the template "卡组按钮"), in the lower right corner of its parent.
卡组按钮& 放置卡组按钮(eng::GameObject& o);
