// 卡组按钮 and the deck view it opens.
#include "run/deck_view.h"

#include "battle/motion.h"
#include "battle/scene_sound.h"
#include "core/background.h"
#include "core/picture_names.h"
#include "core/sound_names.h"
#include "engine/collider.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "hand/card.h"
#include "hand/card_list.h"
#include "hand/card_pick.h"

#include <algorithm>

namespace {
constexpr eng::Vec2 k卡组按钮尺寸{0.2f, 0.24f};
constexpr eng::Vec3 k卡组按钮位置{7.6f, -3.6f, 0};
} // namespace

std::string 卡组计数文字(size_t 张数) {
    return "卡组 " + std::to_string(张数) + " 张";
}

卡组选卡* 打开卡组查看(eng::World& 世界) {
    列表视图::重置滚动();
    卡组选卡* 查看 = 新建卡组选卡(世界, 卡组选卡::查看卡组);
    查看->设问题(卡组计数文字(背景::构筑.size()));
    for (size_t i = 0; i < 背景::构筑.size(); ++i) {
        列表视图::加入(世界, 背景::构筑[i], 牌克隆体::卡组查看, int(i));
    }
    return 查看;
}

卡组按钮& 放置卡组按钮(eng::GameObject& o) {
    o.transform.local_position = k卡组按钮位置;
    o.transform.local_scale = {卡组按钮::大小, 卡组按钮::大小, 1};
    auto& 图 = o.add<eng::SpriteRenderer>();
    图.set_picture(图名::卡组按钮);
    图.size = k卡组按钮尺寸;
    图.sorting_layer = "UI";
    o.add<eng::BoxCollider>().size = k卡组按钮尺寸;
    auto& 按钮 = o.add<卡组按钮>();
    按钮.音效 = 音名::点击;
    return 按钮;
}

void 卡组按钮::start() {
    音源 = 找音响(world());
}

// Removals change the deck while the view is open, so its count line follows them.
void 卡组按钮::update() {
    const float 目标 = world().pointer_target() == &object() ? 悬停大小 : 大小;
    缓动::缩放趋近(object().transform.local_scale, 目标);
    if (auto o = 查看_.lock(); o && !o->destroy_pending() && 已报张数_ != 背景::构筑.size()) {
        已报张数_ = 背景::构筑.size();
        o->get<卡组选卡>()->设问题(卡组计数文字(已报张数_));
    }
}

// The button stands above the dimmer, so a click on it while the view is open must not open a second one.
void 卡组按钮::on_pointer_click() {
    if (eng::alive(查看_)) {
        return;
    }
    音响播放(音源, 音效);
    std::ranges::sort(背景::构筑);
    卡组选卡* 查看 = 打开卡组查看(world());
    查看_ = 查看->object().ref();
    已报张数_ = 背景::构筑.size();
}
