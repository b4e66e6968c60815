// Registration of the front end's scenes.
#include "frontend/scene_table.h"

#include "engine/world.h"
#include "frontend/deck_scenes.h"
#include "frontend/dialogue_system.h"
#include "frontend/diy_scene.h"
#include "frontend/room_choice.h"
#include "frontend/run_map_scene.h"
#include "frontend/run_record_scene.h"
#include "frontend/run_rooms_scenes.h"
#include "frontend/run_summary_scene.h"
#include "frontend/settings.h"
#include "frontend/title_screen.h"

void 注册前台场景(eng::World& 世界) {
    世界.register_scene("开始界面", 搭建开始界面);
    世界.register_scene("设置", 搭建设置界面);
    // The title's plate serves as the run's "开始" and the DIY list's "新建" too.
    世界.register_template("标题按钮", 标题按钮模板);
    注册卡组场景(世界);
    注册地图场景(世界);
    注册房间场景(世界);
    注册局终场景(世界);
    注册记录场景(世界);
    注册对话场景(世界);
    注册选关场景(世界);
    注册DIY场景(世界);
}
