// 自选卡's naming and delete windows, and the three buttons 自选卡按钮.
#include "battle/outside_links.h"
#include "battle/scene_sound.h"
#include "battle/unit_effects.h"
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "core/text_tools.h"
#include "decks/deck_builder.h"
#include "decks/saved_decks.h"
#include "engine/app.h"
#include "engine/collider.h"
#include "engine/imgui_layer.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "hand/battle_body.h"

#include <cstring>

namespace {

// Draws the naming and delete windows with ImGui and drives the three scene buttons. Opening a
// window sets its flag and clears the other, and on_gui then draws the flagged window on each call
// until 关闭弹窗 drops both flags. 牌本体::弹窗打开中 is raised and lowered together with them. Confirmed
// changes go to 已保存卡组 first and 刷新 follows, so the column is rebuilt from the new list. A button
// only passes its 分类 to the 自选卡 on its parent object.
constexpr size_t k名字最长 = 20;
constexpr ImGuiWindowFlags k窗口样式 = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;

// Null without an app, a gui layer or an initialised one. The two draw methods use the result
// unchecked, so they rely on the test in on_gui.
eng::ImGuiLayer* 界面() {
    eng::ImGuiLayer* 层 = eng::App::exists() ? eng::App::current().gui() : nullptr;
    return 层 && 层->initialised() ? 层 : nullptr;
}

// Stored names stay plain: a character outside ASCII never reaches the field.
int 只收ASCII(ImGuiInputTextCallbackData* 数据) {
    return 数据->EventChar >= 128 ? 1 : 0;
}

using 单位效果::提示;

} // namespace

void 自选卡::打开命名窗口() {
    if (正在出场) {
        return;
    }
    命名窗口 = true;
    删除窗口 = false;
    输入名字.clear();
    牌本体::弹窗打开中 = true;
}

void 自选卡::打开删除窗口() {
    if (正在出场) {
        return;
    }
    删除窗口 = true;
    命名窗口 = false;
    牌本体::弹窗打开中 = true;
}

void 自选卡::关闭弹窗() {
    命名窗口 = false;
    删除窗口 = false;
    牌本体::弹窗打开中 = false;
}

void 自选卡::on_gui() {
    if (!界面()) {
        return;
    }
    if (命名窗口) {
        绘制命名窗口();
    } else if (删除窗口) {
        绘制删除窗口();
    }
}

void 自选卡::绘制命名窗口() {
    界面()->add_glyphs("保存当前卡组输入卡组名（只能用英文/数字）：取消确定");
    const ImVec2 屏 = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({(屏.x - 400) / 2, (屏.y - 190) / 2}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({400, 190}, ImGuiCond_Always);
    // ImGui takes the window's identity from the part after ###, so the title can change without
    // making it a new window.
    if (ImGui::Begin(("保存当前卡组###" + std::to_string(窗口ID命名)).c_str(), nullptr, k窗口样式)) {
        ImGui::Dummy({0, 12});
        ImGui::TextUnformatted("输入卡组名（只能用英文/数字）：");
        char 缓冲[k名字最长 + 1] = {};
        // The buffer is one byte longer than the copy limit and zeroed, so the text stays
        // terminated even at 20 characters.
        std::strncpy(缓冲, 背景::滤掉非ASCII(输入名字).c_str(), k名字最长);
        ImGui::SetNextItemWidth(-1);
        if (!ImGui::IsAnyItemActive()) {
            ImGui::SetKeyboardFocusHere();
        }
        // Return confirms like the button does.
        const bool 回车 = ImGui::InputText(
            "##卡组名输入", 缓冲, sizeof 缓冲,
            ImGuiInputTextFlags_CallbackCharFilter | ImGuiInputTextFlags_EnterReturnsTrue, 只收ASCII);
        // The buffer lives for one call; the member carries the typed text to the next frame.
        输入名字 = 背景::滤掉非ASCII(缓冲);
        const std::string 名字(去除空白(输入名字));
        ImGui::SetCursorPosY(ImGui::GetWindowHeight() - ImGui::GetStyle().WindowPadding.y - 30);
        const float 半 = (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) / 2;
        if (ImGui::Button("取消", {半, 30})) {
            关闭弹窗();
        }
        ImGui::SameLine();
        ImGui::BeginDisabled(名字.empty());
        // The disabled state blocks only the button, so Return needs its own test for a name that
        // is empty after trimming.
        if (ImGui::Button("确定", {半, 30}) || (回车 && !名字.empty())) {
            已保存卡组::保存(名字, 背景::构筑);
            刷新();
            关闭弹窗();
            提示("已保存卡组「" + 名字 + "」！");
        }
        ImGui::EndDisabled();
    }
    // ImGui wants End after each Begin, even one that returned false; the same holds for EndChild
    // below.
    ImGui::End();
}

void 自选卡::绘制删除窗口() {
    auto* 层 = 界面();
    层->add_glyphs("删除已保存卡组还没有保存任何卡组。（张）取消");
    const ImVec2 屏 = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({(屏.x - 420) / 2, (屏.y - 330) / 2}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({420, 330}, ImGuiCond_Always);
    if (ImGui::Begin(("删除已保存卡组###" + std::to_string(窗口ID删除)).c_str(), nullptr, k窗口样式)) {
        ImGui::Dummy({0, 10});
        auto& 列表 = 已保存卡组::已保存;
        if (列表.empty()) {
            ImGui::TextUnformatted("还没有保存任何卡组。");
        }
        const float 高 = std::max(200.f, ImGui::GetContentRegionAvail().y - 40);
        // The choice is kept until the loop is over, because erasing inside it would shift the
        // entries still being drawn.
        std::optional<size_t> 删去;
        if (ImGui::BeginChild("##删除列表", {0, 高})) {
            // Runs from the back, where 保存 appends, so the latest deck is on top: three decks give
            // 2, 1, 0.
            for (size_t i = 列表.size(); i-- > 0;) {
                // The delete buttons share one label; the pushed index gives each its own ImGui
                // identity.
                ImGui::PushID(int(i));
                层->add_glyphs(列表[i].名);
                ImGui::TextUnformatted(
                    (列表[i].名 + "（" + std::to_string(列表[i].牌.size()) + "张）").c_str());
                ImGui::SameLine(ImGui::GetContentRegionAvail().x - 70);
                if (ImGui::Button("删除", {70, 24})) {
                    删去 = i;
                }
                ImGui::PopID();
            }
        }
        ImGui::EndChild();
        if (删去) {
            // Copied first, since the entry is gone by the time the message is built.
            const std::string 名 = 列表[*删去].名;
            已保存卡组::删除(*删去);
            刷新();
            提示("已删除卡组「" + 名 + "」。");
        }
        if (ImGui::Button("取消", {-1, 30})) {
            关闭弹窗();
        }
    }
    ImGui::End();
}

// ---- the buttons

namespace {
// Kinds 1 and 2 side by side under the column, the start button below them.
constexpr eng::Vec3 k按钮位置[3] = {{-7.75f, -3.65f, 0}, {-6.05f, -3.65f, 0}, {-6.9f, -4.4f, 0}};
} // namespace

void 自选卡按钮::start() {
    object().transform.local_position = k按钮位置[std::clamp(分类, 1, 3) - 1];
    if (auto* 图 = object().get<eng::SpriteRenderer>()) {
        图->set_picture(贴图数组[size_t(std::clamp(分类, 1, 3) - 1)]);
        if (auto* 碰 = object().get<eng::BoxCollider>()) {
            const eng::Vec2 尺寸 = 图->world_size();
            // A picture without width keeps the collider's previous size.
            碰->size = 尺寸.x > 0 ? 尺寸 : 碰->size;
        }
    }
}

void 自选卡按钮::update() {
    const bool 在上 = world().pointer_target() == &object();
    // The target scale is 1 at rest, 1.15 under the pointer and 0.85 while pressed; each update
    // closes a fifteenth of the gap.
    const float 目标 = 1 + (在上 ? 0.15f : 0) - (在上 && world().input().button_held(0) ? 0.3f : 0);
    auto& s = object().transform.local_scale;
    s.x += (目标 - s.x) / 15;
    s.y += (目标 - s.y) / 15;
}

void 自选卡按钮::on_pointer_down() {
    if (auto* 选 = object().parent() ? object().parent()->get<自选卡>() : nullptr) {
        选->按下按钮(分类);
    }
}
