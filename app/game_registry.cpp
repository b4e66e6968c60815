#include "app/game_registry.h"

#include "core/startup_scene.h"
#include "effects/effect_executor.h"
#include "engine/app.h"
#include "engine/check_scene.h"
#include "engine/log.h"
#include "frontend/art.h"
#include "frontend/battle_scene.h"
#include "frontend/camera.h"
#include "frontend/fullscreen_toggle.h"
#include "frontend/gallery.h"
#include "frontend/scene_table.h"
#include "hand/battle_options.h"
#include "hand/card_list.h"
#include "hand/keyboard_focus.h"
#include "online/enemy_hand_manager.h"
#include "online/match_protocol.h"
#include "online/online_object.h"
#include "online/online_options.h"
#include "online/online_state.h"
#include "run/map_entry.h"

namespace {
// The engine's check scene needs none of the game's data; every other scene asked for on the command line
// is opened by the start-up in place of the title screen, so it finds the cards and settings loaded.
bool 直接打开(const std::string& scene) {
    return scene == eng::kCheckSceneName;
}

using 选项表 = std::map<std::string, std::string>;
using 选项应用 = std::optional<std::string> (*)(const 选项表&);

// Developer options go through a one-shot scene that applies them once the start-up has loaded the run
// state, then opens 下一个; options that do not apply stop the program with status 2.
void 注册选项场景(eng::World& 世界, const char* 名, 选项表 选项, 选项应用 应用, const char* 错误前缀,
                  std::string 下一个) {
    世界.register_scene(名,
                        [选项 = std::move(选项), 应用, 错误前缀, 下一个 = std::move(下一个)](eng::World& w) {
                            if (const auto 错误 = 应用(选项)) {
                                eng::log_error(错误前缀 + *错误);
                                eng::App::current().quit(2);
                                return;
                            }
                            w.load_scene(下一个);
                        });
}

// A battle opened from the command line.
constexpr const char* 开发者开战 = "开发者开战";

void 注册开发者开战(eng::World& 世界, 选项表 选项) {
    注册选项场景(世界, 开发者开战, std::move(选项), 应用开战选项, "开战选项有误：", 战斗场景名);
}
// --host and --join open the online deck builder the same way.
constexpr const char* 开发者联机 = "开发者联机";

void 注册开发者联机(eng::World& 世界, 选项表 选项) {
    注册选项场景(世界, 开发者联机, std::move(选项), 应用联机选项, "联机选项有误：", "自选卡");
}

// --scene 地图 opens the map of the stored run, or of a new one, through this one-shot scene.
constexpr const char* 直开地图 = "开发者地图";
constexpr const char* 地图场景名 = "地图";

void 注册直开地图(eng::World& 世界, std::optional<int> 种子) {
    世界.register_scene(直开地图, [种子](eng::World& w) {
        准备直开地图(w, 种子);
        w.load_scene(地图场景名);
    });
}

// --run-seed without the map: a new run started later takes the seed; then the first scene opens.
constexpr const char* 定种开局 = "定种开局";

void 注册定种开局(eng::World& 世界, int 种子, std::string 下一个) {
    世界.register_scene(定种开局, [种子, 下一个](eng::World& w) {
        应用局种子(种子);
        w.load_scene(下一个);
    });
}

std::optional<int> 局种子(const eng::AppOptions& options) {
    const auto it = options.game.find(局种子选项);
    return it == options.game.end() ? std::nullopt : 解析局种子(it->second).种子;
}
} // namespace

std::vector<std::string> game_option_names() {
    auto 名 = 开战选项名();
    for (auto& n : 联机选项名()) {
        名.push_back(n);
    }
    名.push_back(局种子选项);
    return 名;
}

std::vector<std::string> game_flag_names() {
    return 联机开关名();
}

std::optional<std::string> command_line_error(eng::App& app) {
    const auto& options = app.options();
    if (!options.scene.empty() && !app.world().has_scene(options.scene)) {
        return "unknown scene " + options.scene;
    }
    if (const auto 联机错误 = 联机选项错误(options.game)) {
        return 联机错误;
    }
    if (要联机(options.game)) {
        return options.scene.empty()
                   ? std::nullopt
                   : std::optional<std::string>("--host and --join open the deck builder: no --scene");
    }
    for (const auto& [name, value] : options.game) {
        if (name == 局种子选项) {
            if (auto 解析 = 解析局种子(value); !解析.种子) {
                return 解析.错误;
            }
        } else if (options.scene != 战斗场景名) {
            return name + " starts a battle: it needs --scene " + 战斗场景名;
        }
    }
    return std::nullopt;
}

void register_game(eng::App& app) {
    DIY卡牌工具::注册到战斗();
    联机对局::注册联机对局(app.world());
    eng::register_check_scene(app.world());
    注册美术资源(app.world().resources(), 按数据库查卡面, app.data_dir());
    注册画廊(app.world());
    注册前台场景(app.world());
    注册战斗场景(app.world());
    app.add_dump_section("列表卡牌", [w = &app.world()] { return 列表视图::导出(*w); });
    app.add_dump_section("联机", [] {
        auto 表 = 联机::导出();
        联机::映射.写入导出(表);
        return 表;
    });
    const auto& scene = app.options().scene;
    const auto 种子 = 局种子(app.options());
    std::string 首个场景 = "开始界面";
    if (要联机(app.options().game)) {
        注册开发者联机(app.world(), app.options().game);
        首个场景 = 开发者联机;
    } else if (scene == 战斗场景名) {
        注册开发者开战(app.world(), app.options().game);
        首个场景 = 开发者开战;
    } else if (scene == 地图场景名) {
        注册直开地图(app.world(), 种子);
        首个场景 = 直开地图;
    } else if (!scene.empty() && scene != 启动场景名 && !直接打开(scene)) {
        首个场景 = scene;
    }
    if (种子 && scene != 地图场景名) {
        注册定种开局(app.world(), *种子, 首个场景);
        首个场景 = 定种开局;
    }
    注册启动场景(app.world(), 首个场景);
}

void start_game(eng::App& app) {
    const auto& scene = app.options().scene;
    app.world().load_scene(直接打开(scene) ? scene : 启动场景名);
    // The objects that live for the whole program are created once, right after the first scene.
    全屏切换::启动(app.world());
    键盘焦点::启动(app.world());
    摄像机::启动(app.world());
    敌方手牌管理::启动(app.world());
    联机对象::启动(app.world());
    // Only a player at a window can be the host a friend outside the home network joins; tests and tools
    // run headless and never touch the router.
    联机::映射.设置.询问路由器 = !app.options().headless;
}
