// 图鉴搜索.
#include "decks/card_search.h"

#include "battle/scene_sound.h"
#include "engine/app.h"
#include "engine/imgui_layer.h"
#include "engine/world.h"

#include <cstring>

namespace {
// Counted in bytes: a Chinese character usually takes three in UTF-8, so about 21 fit.
constexpr size_t k最多字节 = 64;
constexpr float k宽 = 360, k高 = 76;
} // namespace

图鉴搜索* 打开搜索框(eng::World& 世界, std::function<void(const std::string&)> 当输入变化) {
    eng::GameObject* 顶层 = 世界.find("置顶文字");
    if (!顶层 || !世界.find_all<图鉴搜索>().empty()) {
        return nullptr;
    }
    auto& 框 = 世界.create("图鉴搜索", 顶层).add<图鉴搜索>();
    框.当输入变化 = std::move(当输入变化);
    return &框;
}

void 图鉴搜索::start() {
    // 音效 is read here, so whoever opens the box must set it before start runs.
    音响播放(找音响(world()), 音效);
}

void 图鉴搜索::on_gui() {
    eng::ImGuiLayer* 层 = eng::App::exists() ? eng::App::current().gui() : nullptr;
    if (!层 || !层->initialised()) {
        return;
    }
    层->add_glyphs("搜索卡牌：名字、描述或数字");
    const ImVec2 屏 = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({(屏.x - k宽) / 2, 12}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({k宽, k高}, ImGuiCond_Always);
    const ImGuiWindowFlags 样式 = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                  ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                                  ImGuiWindowFlags_NoScrollbar;
    // ImGui takes the window's identity from the part after "###", so the visible title can change
    // freely.
    if (ImGui::Begin("搜索卡牌：名字、描述或数字###图鉴搜索", nullptr, 样式)) {
        char 缓冲[k最多字节 + 1] = {};
        // The zeroed buffer has one byte more than is copied, so the text stays terminated.
        std::strncpy(缓冲, 输入.c_str(), k最多字节);
        ImGui::SetNextItemWidth(-1);
        // Takes the keyboard while no item is active, so typing works without a click.
        if (!ImGui::IsAnyItemActive()) {
            ImGui::SetKeyboardFocusHere();
        }
        if (ImGui::InputText("##搜索", 缓冲, sizeof 缓冲)) {
            输入 = 缓冲;
            层->add_glyphs(输入);
            if (当输入变化) {
                // The owner may mark this box for destruction here when the text is blank.
                当输入变化(输入);
            }
        }
    }
    // ImGui needs End even when Begin returned false.
    ImGui::End();
}
