// 联机对象 in the immediate-mode layer: the result window, the window of a lost connection and the lobby
// window of the deck builder. Status texts can hold what the player typed, so every text is drawn
// unformatted.
#include "battle/outside_links.h"
#include "core/background.h"
#include "core/text_tools.h"
#include "engine/app.h"
#include "engine/imgui_layer.h"
#include "engine/world.h"
#include "online/lobby_addresses.h"
#include "online/online_object.h"
#include "online/online_state.h"

#include <cstring>

namespace {

eng::ImGuiLayer* 联机界面() {
    if (!eng::App::exists()) {
        return nullptr;
    }
    eng::ImGuiLayer* 层 = eng::App::current().gui();
    return 层 && 层->initialised() ? 层 : nullptr;
}

constexpr ImGuiWindowFlags k固定窗口 = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoScrollbar;
constexpr size_t k地址最多字节 = 63;

// A fixed box of that size in the middle of the screen.
bool 居中窗口(const char* 标题, ImVec2 大小) {
    const ImVec2 屏 = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({(屏.x - 大小.x) / 2, (屏.y - 大小.y) / 2}, ImGuiCond_Always);
    ImGui::SetNextWindowSize(大小, ImGuiCond_Always);
    return ImGui::Begin(标题, nullptr, k固定窗口);
}

// The engine's window font is larger than the windows' sizes were drawn for; their text runs at this scale.
constexpr float k窗口字号 = 0.8f;

// Puts the cursor so that a thing of 大小 sits centred across the window, 偏下 pixels below the middle of its
// content (below the title bar).
void 放在中间(ImVec2 大小, float 偏下) {
    const float 顶 = ImGui::GetCursorStartPos().y;
    const float 中 = 顶 + (ImGui::GetWindowHeight() - 顶) / 2;
    ImGui::SetCursorPos({(ImGui::GetWindowWidth() - 大小.x) / 2, 中 + 偏下 - 大小.y / 2});
}

void 居中文字(const std::string& 文本, float 偏下, float 倍数) {
    ImGui::SetWindowFontScale(倍数);
    放在中间(ImGui::CalcTextSize(文本.c_str()), 偏下);
    ImGui::TextUnformatted(文本.c_str());
    ImGui::SetWindowFontScale(k窗口字号);
}

// Characters outside ASCII never reach the address field.
int 地址字符(ImGuiInputTextCallbackData* 数据) {
    return 数据->EventChar >= 128 ? 1 : 0;
}

} // namespace

void 联机对象::on_gui() {
    eng::ImGuiLayer* 层 = 联机界面();
    if (!层 || !联机::联机局) {
        return;
    }
    for (const char* 字 : {"对战结束再来一局（返回构筑）胜利！你输了……", "联机返回开始界面", 联机::断线文字,
                           "联机对战（可拖动）已连接！构筑套牌后点击开始（40张）取消创建房间（先手）对方IP："
                           "加入房间重新建或",
                           "对方连接中断，等待重新连接…结束对局秒0123456789"}) {
        层->add_glyphs(字);
    }
    层->add_glyphs(联机::状态.状态文字);
    const std::string& 场景 = world().active_scene();
    if (联机::状态.对局.对战已结束) {
        绘制结果窗口();
    } else if (场景 == "战斗" && 联机::暂停中()) {
        绘制等待窗口();
    } else if (场景 == "战斗" && !联机::已连接) {
        绘制断线窗口();
    } else if (场景 == "自选卡") {
        绘制联机窗口();
    }
}

void 联机对象::绘制结果窗口() {
    if (居中窗口("对战结束", {320, 160})) {
        ImGui::SetWindowFontScale(k窗口字号);
        居中文字(联机::状态.胜负结果, -22, 1.2f);
        放在中间({200, 35}, 25);
        if (ImGui::Button("再来一局（返回构筑）", {200, 35})) {
            联机::返回大厅(world());
        }
    }
    ImGui::End();
}

// The link dropped in the battle: the match waits for the peer, the countdown in wall seconds.
void 联机对象::绘制等待窗口() {
    if (居中窗口("联机##等待", {320, 150})) {
        ImGui::SetWindowFontScale(k窗口字号);
        居中文字(联机::状态.状态文字, -34, 1);
        居中文字(std::to_string(联机::重连余秒()) + " 秒", -6, 1.2f);
        放在中间({120, 30}, 30);
        if (ImGui::Button("结束对局", {120, 30})) {
            联机::结束暂停();
        }
    }
    ImGui::End();
}

// After a pause that ran out the player who stayed is told the win above the status.
void 联机对象::绘制断线窗口() {
    const std::string& 结果 = 联机::状态.胜负结果;
    if (居中窗口("联机", {320, 结果.empty() ? 120.f : 150.f})) {
        ImGui::SetWindowFontScale(k窗口字号);
        if (!结果.empty()) {
            居中文字(结果, -34, 1.2f);
        }
        居中文字(联机::状态.状态文字, 结果.empty() ? -18 : -6, 1);
        放在中间({120, 30}, 结果.empty() ? 16 : 30);
        if (ImGui::Button("返回开始界面", {120, 30})) {
            回到开始界面();
        }
    }
    ImGui::End();
}

void 联机对象::绘制联机窗口() {
    屏幕矩形& r = 联机窗口矩形;
    ImGui::SetNextWindowPos({r.x, r.y}, ImGuiCond_Once);
    ImGui::SetNextWindowSize({r.w, r.h}, ImGuiCond_Always);
    const ImGuiWindowFlags 样式 = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                  ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar;
    // Tight rows, so the idle content fits the window's 235 pixels; thin frames, so a label stays centred
    // in the window's low buttons instead of sinking to their bottom edge and being cut.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {8, 4});
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {8, 2});
    const std::string 标题 = "联机对战（可拖动）###" + std::to_string(窗口ID联机);
    if (ImGui::Begin(标题.c_str(), nullptr, 样式)) {
        r.x = ImGui::GetWindowPos().x;
        r.y = ImGui::GetWindowPos().y;
        ImGui::SetWindowFontScale(k窗口字号);
        ImGui::Dummy({0, 6});
        if (联机::已连接) {
            ImGui::TextUnformatted("已连接！构筑套牌后点击开始（40张）");
        } else if (联机::联机中()) {
            ImGui::PushTextWrapPos(0);
            ImGui::TextUnformatted(联机::状态.状态文字.c_str());
            ImGui::PopTextWrapPos();
            if (联机::状态.模式 == 1) {
                绘制大厅地址(联机::映射.情况());
            }
            if (ImGui::Button("取消", {-1, 25})) {
                回到开始界面();
            }
            // After a lost peer the player wants another room, not the title screen: the lobby starts over,
            // the old peer's deck and bans forgotten.
            if (联机::状态.状态文字 == 联机::断线文字 && ImGui::Button("重新建房或加入", {-1, 25})) {
                联机::断开并重置();
                联机::进入联机();
            }
        } else {
            绘制空闲内容();
        }
    }
    ImGui::End();
    ImGui::PopStyleVar(2);
}

void 联机对象::绘制空闲内容() {
    auto& s = 联机::状态;
    if (ImGui::Button("创建房间（先手）", {-1, 33})) {
        联机::创建房间();
        return;
    }
    ImGui::Dummy({0, 6});
    ImGui::TextUnformatted("对方IP：");
    char 缓冲[k地址最多字节 + 1] = {};
    std::strncpy(缓冲, s.输入IP.c_str(), k地址最多字节);
    ImGui::SetNextItemWidth(-1);
    if (ImGui::InputText("##对方IP", 缓冲, sizeof 缓冲, ImGuiInputTextFlags_CallbackCharFilter, 地址字符)) {
        s.输入IP = 背景::滤掉非ASCII(缓冲);
    }
    if (ImGui::Button("加入房间", {-1, 28})) {
        联机::加入房间(std::string(去除空白(s.输入IP)));
        return;
    }
    if (ImGui::Button("返回开始界面", {-1, 24})) {
        回到开始界面();
    }
}

void 联机对象::回到开始界面() {
    联机::断开并重置();
    战斗接口::转场到(world(), "开始界面");
}
