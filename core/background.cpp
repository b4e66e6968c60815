// 背景: the start-up of the game data, the settings flags, the scene-load clean-up and the dump section.
#include "core/background.h"

#include "core/deferred_toast.h"
#include "core/pref_keys.h"
#include "engine/app.h"
#include "engine/log.h"
#include "engine/world.h"

#include <SDL.h>

#include <algorithm>

namespace {
bool 开关(const eng::Preferences& 偏好, const char* 键) {
    return 偏好.get_int(键, 0) == 1;
}
} // namespace

void 背景::读取设置() {
    auto& app = eng::App::current();
    const auto& 偏好 = app.prefs();
    更大词条图标 = 开关(偏好, 偏好键::更大的词条图标);
    异画 = 开关(偏好, 偏好键::卡牌异画);
    费用25倍 = 开关(偏好, 偏好键::费用为25的倍数);
    二次确认 = 开关(偏好, 偏好键::手牌二次确认);
    大号文字 = std::clamp(偏好.get_int(偏好键::大号文字, 0), 0, 大号文字级数 - 1);
    减少晃动 = 开关(偏好, 偏好键::减少晃动);
    色觉辅助 = 开关(偏好, 偏好键::色觉辅助);
    // The command line's --speed is for this session only and wins over the setting.
    if (!app.options().speed) {
        app.set_speed(偏好.get_int(偏好键::动画速度, 1));
    }
    进度 = 偏好.get_int(偏好键::进度, 101);
}

// The order is fixed: later steps (and the scenes after them) rely on what earlier ones loaded. A second
// instance leaves before it touches anything, so reopening this scene never reloads the cards or clears
// the deck of a running game.
void 背景::start() {
    if (已有同名实例()) {
        object().destroy();
        return;
    }
    // The magic-bullet curve's renderer is prepared here, before the settings, once the curve exists. The
    // engine already holds the window backend to 60 frames per second.
    auto& app = eng::App::current();
    读取设置();
    DIY卡牌效果 = 读取DIY卡牌块(app.prefs().get_string(偏好键::DIY卡牌));

    const auto 文字 = world().resources().text(卡牌数据文件);
    if (!文字.bytes) {
        启动失败(文字.missing() ? "找不到卡牌数据文件“" + 卡牌数据文件 + "”"
                                : "无法读取卡牌数据文件“" + 卡牌数据文件 + "”：" + 文字.problem);
        return;
    }
    if (auto 错误 = 载入卡牌数据(*文字.bytes)) {
        启动失败("卡牌数据文件“" + 卡牌数据文件 + "”有误：" + *错误);
        return;
    }
    构筑.clear();
    构建卡池();

    背景集.push_back(object().ref());
    object().keep_across_scenes();
    world().add_scene_loaded_callback([w = &world()](const std::string&) { 场景载入清理(*w); });

    注册DIY卡牌();
    加载图片存档();
    app.add_dump_section("背景", 导出);
    world().load_scene(首个场景);
    if (app.prefs().file_kept()) {
        延后提示(world(), 设置无法读取提示);
    }
}

bool 背景::已有同名实例() const {
    for (const auto& 引用 : 背景集) {
        const auto o = 引用.lock();
        if (o && o.get() != &object() && o->name == object().name) {
            return true;
        }
    }
    return false;
}

// Nothing of the game works without its cards: say so plainly and stop with status 2.
void 背景::启动失败(const std::string& 说明) {
    eng::log_error(说明);
    auto& app = eng::App::current();
    if (!app.options().headless) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "纸上对决无法启动", 说明.c_str(), nullptr);
    }
    app.quit(2);
}

void 背景::场景载入清理(eng::World& 世界) {
    eng::GameObject* 层 = 世界.find("置顶文字");
    if (!层) {
        return;
    }
    for (eng::GameObject* 子 : 层->children()) {
        if (子->name.find("搜索") != std::string::npos) {
            子->destroy();
        }
    }
}

nlohmann::json 背景::导出() {
    nlohmann::json d;
    d["更大词条图标"] = 更大词条图标;
    d["异画"] = 异画;
    d["费用25倍"] = 费用25倍;
    d["二次确认"] = 二次确认;
    d["大号文字"] = 大号文字;
    d["减少晃动"] = 减少晃动;
    d["色觉辅助"] = 色觉辅助;
    d["进度"] = 进度;
    d["关卡模式"] = 关卡模式;
    d["boss名"] = boss名 ? nlohmann::json(*boss名) : nlohmann::json(nullptr);
    d["全卡解锁"] = eng::App::exists() ? eng::App::current().prefs().get_int(偏好键::全卡解锁, 0) : 0;
    d["我方本体血量"] = 我方本体血量;
    d["纸片"] = 纸片;
    d["种子"] = 种子;
    d["玩家位置"] = {玩家位置.x, 玩家位置.y, 玩家位置.z};
    d["构筑"] = 构筑;
    d["小卡池"] = 小卡池;
    d["整局效果"] = 整局效果;
    d["存档"] = eng::App::exists() ? eng::App::current().prefs().get_string(偏好键::存档) : "";
    d["DIY卡牌"] = DIY卡牌;
    d["名字列表"] = 名字列表.size();
    d["卡池"] = 卡池.size();
    d["法术"] = 法术.size();
    return d;
}
