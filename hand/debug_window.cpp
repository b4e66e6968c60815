// 牌本体's debug window ("作弊菜单", F12): the window with its three page buttons. The pages' spawn, unit
// and event tools and the two preview windows are added with the debug window's own rules.
#include "engine/app.h"
#include "engine/imgui_layer.h"
#include "hand/battle_body.h"

void 牌本体::绘制作弊窗口() {
    if (!显示窗口) {
        return;
    }
    eng::App::current().gui()->add_glyphs("作弊菜单生成单位事件");
    ImGui::SetNextWindowPos({窗口矩形.x, 窗口矩形.y}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSize({窗口矩形.w, 窗口矩形.h}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSizeConstraints({300, 400}, {1e6f, 1e6f});
    if (ImGui::Begin("作弊菜单", &显示窗口, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings)) {
        const char* 页名[] = {"生成", "单位", "事件"};
        for (int k = 0; k < 3; ++k) {
            if (k) {
                ImGui::SameLine();
            }
            if (ImGui::Button(页名[k], {80, 25})) {
                当前页 = k + 1;
            }
        }
    }
    // Clicks on the board are held back wherever the window has been dragged to.
    const ImVec2 位 = ImGui::GetWindowPos(), 尺 = ImGui::GetWindowSize();
    窗口矩形 = {位.x, 位.y, 尺.x, 尺.y};
    ImGui::End();
}
