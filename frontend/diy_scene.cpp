// DIY场景.
#include "frontend/diy_scene.h"

#include "core/sound_names.h"
#include "effects/diy_editor.h"
#include "effects/diy_list.h"
#include "engine/world.h"
#include "frontend/camera.h"
#include "frontend/deck_scenes.h"
#include "frontend/leave_button.h"
#include "frontend/scene_basics.h"
#include "frontend/title_screen.h"

namespace {

// Assembles the scene from the shared desk, leave button and title music, and turns a generic
// title button into the list's "new" button by giving it the list's name and type 201; without
// that template the button is left out.
void 搭建DIY卡牌(eng::World& 世界) {
    放置场景基础(世界);
    放置桌面(世界);
    放置离开按钮(世界);
    if (eng::GameObject* 按钮 = 世界.instantiate("标题按钮")) {
        按钮->name = DIY卡牌列表::新建按钮名;
        按钮->get<标题按钮>()->设类型(201);
    }
    世界.create("DIY卡牌列表").add<DIY卡牌列表>();
    摄像机::播放背景音乐(世界, 音名::标题音乐);
}

} // namespace

void 注册DIY场景(eng::World& 世界) {
    世界.register_template("编辑卡牌效果", 编辑器模板);
    世界.register_scene("DIY卡牌", 搭建DIY卡牌);
}
