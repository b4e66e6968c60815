// 初始卡组图标: one starter-deck slot on the first screen of a run. Hovering a real deck lays its cards
// out below the icons, copies of a name stacked in one column; pressing it takes the deck and goes on to
// the follow-up sets. Empty slots are grey and do nothing.
#pragma once

#include "core/message_center.h"
#include "engine/math.h"
#include "engine/object.h"

#include <string>
#include <vector>

namespace eng {
class World;
}

class 初始卡组图标 final : public eng::Component {
  public:
    static constexpr const char* 下一场景 = "后续卡组";

    int 位置 = 0;
    bool 操作 = true;
    eng::ObjectRef 音源;
    std::string 音效;
    std::vector<std::string> 卡组;

    void start() override;
    void update() override;
    void on_pointer_enter() override;
    void on_pointer_exit() override;
    void on_pointer_down() override;
    int focus_rank() const override { return 操作 && !是空槽() ? 1 : 0; }
    // Message 1100: a deck was chosen, no icon takes a second one.
    void 选中初始卡组(const 消息数据&);

    bool 是空槽() const;
    // Where each card of a deck's preview stands, in deck order: a column per run of equal names, the
    // first name at the right, each copy 0.4 lower, later cards in front (smaller z is further back).
    static std::vector<eng::Vec3> 预览位置(const std::vector<std::string>& 卡组);
};

// The icon of a slot 0 … 9, in its place with its picture.
初始卡组图标* 新建初始卡组图标(eng::World& 世界, int 位置);
