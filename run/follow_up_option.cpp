// 后续卡组选项.
#include "run/follow_up_option.h"

#include "battle/motion.h"
#include "battle/scene_sound.h"
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "core/picture_names.h"
#include "core/sound_names.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "run/follow_up_sets.h"
#include "run/option_object.h"

namespace {
constexpr eng::Vec2 k选项尺寸{0.32f, 0.32f};
// Options in the row stand 4 units apart. A picture of 0.32 is 2.88 wide at scale 9 and 3.52 at
// 11, so a hovered one still fits its place.
constexpr float k选项大小 = 9, k悬停选项大小 = 11;
} // namespace

后续卡组选项* 新建后续卡组选项(eng::World& 世界, eng::GameObject& 父, int 位置, eng::TextLabel* 介绍) {
    // 位置 runs from 0 to 3 and also indexes the pictures. The columns fall at x = -6, -2, 2 and 6,
    // with the outer two one unit higher than the middle two.
    eng::GameObject& o =
        新建选项对象(世界, 父, "后续卡组选项", 图名::后续卡组[位置], k选项尺寸,
                     {(float(位置) - 1.5f) * 4, 位置 == 1 || 位置 == 2 ? 0.f : 1.f, 0}, k选项大小);
    auto& 选项 = o.add<后续卡组选项>();
    选项.位置 = 位置;
    选项.父文字 = 介绍;
    选项.音效 = 音名::点击;

    auto& 名 = 新建选项文字(世界, o, "名字", 图名::后续卡组[位置], {0, -0.2f, -0.01f}, 0.5f,
                            {0.23f, 0.23f, 0.23f, 1}, 2);
    名.face = eng::FontFace::Title;
    选项.名字 = &名;

    auto& 勾 = 世界.create("打勾", &o).add<eng::SpriteRenderer>();
    勾.object().transform.local_position = {0.1f, -0.08f, -0.02f};
    勾.set_picture(图名::打勾);
    勾.size = {0.18f, 0.18f};
    勾.sorting_layer = "UI";
    勾.order_in_layer = 3;
    选项.打勾 = &勾;
    return &选项;
}

// Both labels must be set by now, as 新建后续卡组选项 does. They are hidden here rather than when built.
void 后续卡组选项::start() {
    音源 = 找音响(world());
    名字->enabled = false;
    打勾->enabled = false;
}

void 后续卡组选项::update() {
    if (!操作) {
        return;
    }
    const float 目标 = world().pointer_target() == &object() ? k悬停选项大小 : k选项大小;
    缓动::缩放趋近(object().transform.local_scale, 目标);
}

// The tick's own visibility is the record of the choice, so whatever shows or hides it also
// changes what the next press does.
bool 后续卡组选项::已勾选() const {
    return 打勾 && 打勾->enabled;
}

void 后续卡组选项::on_pointer_enter() {
    音响播放(音源, 音效);
    名字->enabled = true;
    if (父文字) {
        // The label is shared by the options, so each one writes its own text again on every
        // hover.
        父文字->text = 后续卡组::说明(位置);
        父文字->enabled = true;
    }
}

void 后续卡组选项::on_pointer_exit() {
    音响播放(音源, 音效);
    名字->enabled = false;
    if (父文字) {
        父文字->enabled = false;
    }
}

// With 操作 false a press does nothing, though hovering still shows the name and description.
void 后续卡组选项::on_pointer_down() {
    if (!操作) {
        return;
    }
    音响播放(音源, 音效);
    if (已勾选()) {
        打勾->enabled = false;
        后续卡组::移出小卡池(位置);
        return;
    }
    打勾->enabled = true;
    后续卡组::加入小卡池(位置);
    // A set can be empty, so the hint to begin depends on the pool holding cards, not on the tick.
    if (!背景::小卡池.empty()) {
        MessageCenter::Broadcast(消息::提示文字, std::string(后续卡组::选好提示));
    }
}
