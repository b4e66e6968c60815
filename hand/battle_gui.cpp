// 牌本体 in the immediate-mode layer: the floating texts, the quick-message window and sending a quick
// message.
#include "battle/outside_links.h"
#include "core/background.h"
#include "core/text_tools.h"
#include "engine/app.h"
#include "engine/imgui_layer.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/floating_text.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Null without a running app or before the layer is initialised, so floating texts can still be
// queued with no GUI.
eng::ImGuiLayer* 界面() {
    if (!eng::App::exists()) {
        return nullptr;
    }
    eng::ImGuiLayer* 层 = eng::App::current().gui();
    return 层 && 层->initialised() ? 层 : nullptr;
}

// Characters outside ASCII never reach the field: the stored text feeds ASCII-only online messages.
int 只收ASCII(ImGuiInputTextCallbackData* 数据) {
    return 数据->EventChar >= 128 ? 1 : 0;
}

// Counted in bytes, which equals characters because the field holds ASCII only.
constexpr size_t k最多字数 = 30;

} // namespace

// The newest text goes first, so the stacking lifts the older ones above it.
void 牌本体::显示飘字(const std::string& 文本, bool 对方) {
    float 现在 = 0;
    if (eng::App::exists()) {
        现在 = float(eng::App::current().world().time().time);
    }
    飘字列表.insert(飘字列表.begin(), 飘字项{文本, 现在, 对方, 0});
    // Entries are inserted at the front, so cutting the tail drops the oldest: a ninth text leaves
    // the newest eight.
    if (飘字列表.size() > 飘字上限) {
        飘字列表.resize(飘字上限);
    }
    if (auto* 层 = 界面()) {
        层->add_glyphs(文本);
    }
}

void 牌本体::显示对方飘字(const std::string& 文本, int& 新字形余量) {
    auto* 层 = 界面();
    // The allowance is passed by reference, so one budget can span several texts; without a layer
    // the text goes in unfiltered and the budget is untouched.
    显示飘字(层 ? 层->admit_glyphs(文本, 新字形余量) : 文本, true);
}

void 牌本体::更新飘字() {
    推进飘字(飘字列表, float(world().time().time));
}

void 牌本体::发送快捷消息(const std::string& 文本) {
    显示飘字(文本, false);
    战斗接口::发联机消息("M|" + 文本);
}

void 牌本体::on_gui() {
    // 绘制快捷消息窗口 uses the layer without a null check and relies on this return.
    if (!界面()) {
        return;
    }
    绘制飘字(飘字列表, float(world().time().time));
    作弊.绘制(world());
    绘制快捷消息窗口();
}

void 牌本体::绘制快捷消息窗口() {
    if (!消息窗口) {
        return;
    }
    eng::ImGuiLayer* 层 = 界面();
    for (const auto& 句 : 预设消息) {
        层->add_glyphs(句);
    }
    层->add_glyphs("快捷消息发送关闭（ESC）");
    const 屏幕矩形& r = 消息窗口矩形;
    ImGui::SetNextWindowPos({r.x, r.y}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({r.w, r.h}, ImGuiCond_Always);
    const ImGuiWindowFlags 样式 = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                  ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                                  ImGuiWindowFlags_NoScrollbar;
    // ImGui takes the window's identity from the part after "###", so the visible title can change
    // without making a new window.
    if (ImGui::Begin(("快捷消息###" + std::to_string(消息窗口ID)).c_str(), nullptr, 样式)) {
        // The 28-pixel buttons hold a line of this size.
        ImGui::SetWindowFontScale(0.8f);
        ImGui::Dummy({0, 10});
        for (const auto& 句 : 预设消息) {
            if (ImGui::Button(句.c_str(), {-1, 28})) {
                发送快捷消息(句);
            }
        }
        ImGui::Dummy({0, 8});
        char 缓冲[k最多字数 + 1] = {};
        // strncpy adds no terminator when it copies all 30 bytes; the zeroed 31st byte ends the
        // string.
        std::strncpy(缓冲, 背景::滤掉非ASCII(消息输入).c_str(), k最多字数);
        ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x - 56 - ImGui::GetStyle().ItemSpacing.x);
        // Focus returns to the field after Enter releases it, but is not taken while a button is
        // being pressed.
        if (!ImGui::IsAnyItemActive()) {
            ImGui::SetKeyboardFocusHere();
        }
        const bool 回车 = ImGui::InputText(
            "##快捷消息输入", 缓冲, sizeof 缓冲,
            ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackCharFilter, 只收ASCII);
        消息输入 = 背景::滤掉非ASCII(缓冲);
        ImGui::SameLine();
        const bool 发送 = ImGui::Button("发送", {56, 24});
        if (回车 || 发送) {
            // Blank input sends nothing, yet the field is still cleared below.
            const std::string 文本(去除空白(消息输入));
            if (!文本.empty()) {
                发送快捷消息(文本);
            }
            消息输入.clear();
        }
        const float 底 = ImGui::GetWindowHeight() - ImGui::GetStyle().WindowPadding.y - 26;
        // Pins the button to the bottom edge; in a window too short for that it follows the
        // content instead of overlapping it.
        ImGui::SetCursorPosY(std::max(ImGui::GetCursorPosY(), 底));
        if (ImGui::Button("关闭（ESC）", {-1, 26})) {
            消息窗口 = false;
        }
    }
    // ImGui requires End even when Begin returned false.
    ImGui::End();
}
