// 卡组场景.
#include "frontend/deck_scenes.h"

#include "core/picture_names.h"
#include "core/sound_names.h"
#include "decks/codex.h"
#include "decks/deck_builder.h"
#include "decks/new_card_screen.h"
#include "engine/collider.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "frontend/camera.h"
#include "frontend/leave_button.h"
#include "frontend/scene_basics.h"

// The battle's desk, so the cards sit on the same table.
void 放置桌面(eng::World& 世界) {
    auto& 桌 = 世界.create("桌面").add<eng::SpriteRenderer>();
    桌.set_picture(图名::桌面);
    // The negative order keeps the desk behind sprites of the same layer whose order is zero or
    // more.
    桌.order_in_layer = -100;
}

namespace {

void 自选卡按钮模板(eng::GameObject& o) {
    auto& 图 = o.add<eng::SpriteRenderer>();
    图.sorting_layer = "卡组选卡";
    图.order_in_layer = 500;
    o.add<eng::BoxCollider>().size = {1.6f, 0.6f};
    o.add<自选卡按钮>().贴图数组 = {图名::导入导出按钮, 图名::清空按钮, 图名::开始按钮};
}

void 搭建自选卡(eng::World& 世界) {
    放置场景基础(世界);
    放置桌面(世界);
    放置离开按钮(世界);
    世界.create("自选卡").add<自选卡>().操作音效 = 音名::点击;
    // The codex and the new-card screen ask for this same track, at the default volume of 0.2.
    摄像机::播放背景音乐(世界, 音名::标题音乐);
}

void 搭建图鉴(eng::World& 世界) {
    放置场景基础(世界);
    放置桌面(世界);
    放置离开按钮(世界);
    世界.create("图鉴").add<图鉴>().搜索音效 = 音名::点击;
    摄像机::播放背景音乐(世界, 音名::标题音乐);
}

void 搭建新增卡牌(eng::World& 世界) {
    放置场景基础(世界);
    放置桌面(世界);
    世界.create("新增卡牌").add<新增卡牌>();
    放置离开按钮(世界);
    摄像机::播放背景音乐(世界, 音名::标题音乐);
}

} // namespace

// Nothing is built here: names are tied to builder functions that run when a scene is loaded or a
// template instantiated, so the strings must match the ones used there exactly.
void 注册卡组场景(eng::World& 世界) {
    世界.register_template("自选卡按钮", 自选卡按钮模板);
    世界.register_scene("自选卡", 搭建自选卡);
    世界.register_scene("图鉴", 搭建图鉴);
    世界.register_scene("新增卡牌", 搭建新增卡牌);
}
