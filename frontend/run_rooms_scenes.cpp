// 房间场景.
#include "frontend/run_rooms_scenes.h"

#include "battle/outside_links.h"
#include "battle/template_names.h"
#include "core/background.h"
#include "core/picture_names.h"
#include "core/sound_names.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"
#include "frontend/camera.h"
#include "frontend/deck_scenes.h"
#include "frontend/leave_button.h"
#include "frontend/run_start_panel.h"
#include "frontend/scene_basics.h"
#include "frontend/title_screen.h"
#include "run/boss_entrance.h"
#include "run/deck_view.h"
#include "run/follow_up_sets.h"
#include "run/random_events.h"
#include "run/shop.h"
#include "run/starter_decks.h"

namespace {

// The four room builders below call this before creating objects of their own, so the shared sound
// source and canvases can already be found by name.
void 房间底子(eng::World& 世界) {
    放置场景基础(世界);
    放置桌面(世界);
    摄像机::播放背景音乐(世界, 音名::标题音乐);
}

// The label becomes a child of 父, so 位置 is relative to that object. Auto size works between 60% of
// 字号 and 字号 itself: asked for 3.4, the text may shrink to 2.04 but does not grow past 3.4.
eng::TextLabel& 房间文字(eng::World& 世界, eng::GameObject& 父, const char* 名, eng::Vec3 位置, eng::Vec2 框,
                         float 字号) {
    auto& 字 = 世界.create(名, &父).add<eng::TextLabel>();
    字.object().transform.local_position = 位置;
    字.rect = 框;
    字.font_size = 字号;
    字.auto_size = true;
    字.min_size = 字号 * 0.6f;
    字.max_size = 字号;
    字.align = eng::TextAlign::Center;
    字.color = k纸上墨色;
    字.sorting_layer = "UI";
    return 字;
}

void 搭建初始卡组(eng::World& 世界) {
    房间底子(世界);
    auto& 屏 = 世界.create("初始卡组").add<初始卡组>();
    // The component receives functions, not finished objects: nothing is placed here, and 初始卡组
    // holds them to call itself.
    屏.离开按钮 = 放置离开按钮;
    屏.存档选项 = 放置存档选项;
    屏.开局选项 = 放置开局选项;
}

// Relies on the "标题按钮" template that 注册前台场景 registers, and on that template adding a 标题按钮
// component, because the result of get is used directly.
void 放置开始按钮(eng::World& 世界, eng::GameObject& 父) {
    if (eng::GameObject* o = 世界.instantiate("标题按钮", &父)) {
        o->get<标题按钮>()->设类型(101);
    }
}

void 搭建后续卡组(eng::World& 世界) {
    房间底子(世界);
    auto& o = 世界.create("后续卡组");
    auto& 套 = o.add<后续卡组>();
    套.介绍 = &房间文字(世界, o, "介绍", {0, -3, 0}, {13, 1.6f}, 3.4f);
    套.按钮 = 放置开始按钮;
}

void 搭建随机事件(eng::World& 世界) {
    房间底子(世界);
    auto& o = 世界.create("随机事件");
    auto& 事件 = o.add<随机事件>();
    auto& 图 = 世界.create("背景图", &o).add<eng::SpriteRenderer>();
    图.object().transform.local_position = {-4.2f, 1.4f, 0};
    图.size = {8, 4.5f};
    图.sorting_layer = "UI";
    事件.背景图 = &图;
    事件.文字 = &房间文字(世界, o, "文字", {4, 2.1f, 0}, {7.6f, 4.2f}, 3.1f);
    // The backing is a child of the text's object, so the text has to be created first. The small
    // positive z and the order of -1 both keep it behind the letters.
    auto& 纸 = 世界.create("文字底", &事件.文字->object()).add<eng::SpriteRenderer>();
    纸.object().transform.local_position.z = 0.01f;
    纸.set_picture(图名::事件选项);
    纸.sorting_layer = "UI";
    纸.order_in_layer = -1;
    事件.文字底 = &纸;
}

void 搭建商店(eng::World& 世界) {
    房间底子(世界);
    auto& o = 世界.create("店员");
    o.transform.local_position = {-5, -3.5f, 0};
    auto& 图 = o.add<eng::SpriteRenderer>();
    图.set_picture(图名::店员);
    图.sorting_layer = "UI";
    o.add<店员>().离开按钮 = 放置离开按钮;
}

void 卡组按钮模板(eng::GameObject& o) {
    放置卡组按钮(o);
}

// The boss name is read when the template builds an object, not at registration, so 背景::boss名 must
// be set before then. With none set, an empty name is passed.
void BOSS入场模板(eng::GameObject& o) {
    搭建BOSS入场(o, 背景::boss名.value_or(""));
}

} // namespace

void 注册房间场景(eng::World& 世界) {
    世界.register_template("卡组按钮", 卡组按钮模板);
    世界.register_template(模板名::BOSS入场, BOSS入场模板);
    世界.register_scene("初始卡组", 搭建初始卡组);
    世界.register_scene("后续卡组", 搭建后续卡组);
    世界.register_scene(随机事件::场景名, 搭建随机事件);
    世界.register_scene("商店", 搭建商店);
    // The debug window's events page lives below the run layer and opens an event through this hook.
    战斗接口::打开随机事件 = 打开随机事件;
}
