// 作弊窗口: drawing the debug window and its side windows, and moving them with the pointer.
#include "hand/debug_window.h"

#include "battle/outside_links.h"
#include "battle/unit.h"
#include "battle/unit_effects.h"
#include "core/background.h"
#include "engine/app.h"
#include "engine/imgui_layer.h"
#include "engine/input.h"
#include "engine/world.h"
#include "hand/battle_body.h"
#include "hand/debug_tools.h"

#include <algorithm>
#include <array>

namespace {

// Sizes of the window texts in em (the layer's font is loaded at 20 px to the em).
constexpr float k作弊字号 = 14, k作弊按钮字号 = 12, k作弊标题字号 = 18, k作弊图层字号 = 20;
const ImU32 k作弊白 = IM_COL32(255, 255, 255, 255);
const ImU32 k作弊悬停色 = IM_COL32(255, 235, 4, 255);
const ImU32 k作弊按下色 = IM_COL32(0, 255, 255, 255);
const ImVec4 k主窗口底色(0.1f, 0.1f, 0.15f, 0.95f), k预览底色(0.08f, 0.12f, 0.18f, 0.95f);

// Sizes scale with the loaded font: with FontSize 20 a size of 14 gives 14 px, with FontSize 40 it
// gives 28 px.
float 作弊字高(float 字号) {
    return ImGui::GetFont()->FontSize * 字号 / k作弊图层字号;
}

// The wrap width of 0 keeps the text on one line, so a long name is measured at its full width and
// later cut, not broken.
ImVec2 作弊文字尺寸(const std::string& 文本, float 字号) {
    return ImGui::GetFont()->CalcTextSizeA(作弊字高(字号), 1e6f, 0, 文本.c_str());
}

// Text inside a rectangle: at its left edge, or centred; cut at the rectangle.
void 作弊文字(const std::string& 文本, 屏幕矩形 r, float 字号, ImU32 色 = k作弊白, bool 居中 = false) {
    eng::App::current().gui()->add_glyphs(文本);
    const ImVec2 尺 = 作弊文字尺寸(文本, 字号);
    // A centred text wider than its rectangle gets a negative offset and loses both ends equally:
    // 100 px of text in 80 px starts 10 px left of the edge, and the clip rectangle cuts 10 px on
    // each side.
    const float x = 居中 ? r.x + (r.w - 尺.x) / 2 : r.x;
    const ImVec4 裁(r.x, r.y, r.x + r.w, r.y + r.h);
    ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), 作弊字高(字号), {x, r.y + (r.h - 尺.y) / 2}, 色,
                                        文本.c_str(), nullptr, 0, &裁);
}

// A button at a screen rectangle, its text white, yellow under the pointer and cyan while pressed.
bool 作弊按钮(const std::string& 文本, 屏幕矩形 r) {
    ImGui::SetCursorScreenPos({r.x, r.y});
    // The "##" hides ImGui's own label, but the text still forms the button's ID. Two buttons with
    // the same text in one window therefore need different PushID scopes around them.
    const bool 按下 = ImGui::Button(("##" + 文本).c_str(), {r.w, r.h});
    // These two queries refer to the last submitted item, so they must directly follow the button.
    // Active is tested first because a pressed button is normally hovered as well.
    const ImU32 色 = ImGui::IsItemActive() ? k作弊按下色 : ImGui::IsItemHovered() ? k作弊悬停色 : k作弊白;
    作弊文字(文本, r, k作弊按钮字号, 色, true);
    return 按下;
}

// A button that changes the game: online it is drawn faded and a click only says why nothing happens.
bool 作弊动作按钮(const std::string& 文本, 屏幕矩形 r) {
    // Read once, so that the push and the pop of the style below always match within a call.
    const bool 联机 = 战斗接口::联机中();
    if (联机) {
        // The alpha fades only the button's frame; the text goes to the draw list with its own
        // colour and stays bright.
        ImGui::PushStyleVar(ImGuiStyleVar_Alpha, 0.45f);
    }
    const bool 按下 = 作弊按钮(文本, r);
    if (!联机) {
        return 按下;
    }
    ImGui::PopStyleVar();
    if (按下) {
        单位效果::提示(作弊工具::联机禁用提示);
    }
    // Callers run their cheat on true, so returning false here is what blocks every action drawn
    // through this function online.
    return false;
}

// A borderless window at a fixed screen rectangle; the caller ends it.
void 作弊开窗(const char* 名, 屏幕矩形 r, ImVec4 底色) {
    // Position and size are forced each frame from the caller's rectangle: dragging and resizing
    // belong to 处理指针, and ImGui's own moving and resizing are switched off below.
    ImGui::SetNextWindowPos({r.x, r.y}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({r.w, r.h}, ImGuiCond_Always);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, 底色);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::Begin(名, nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    // Begin has already read these styles; popping them here keeps them from reaching the child
    // lists and leaves the caller nothing but End to balance.
    ImGui::PopStyleVar(3);
    ImGui::PopStyleColor();
}

// A scrolling list of 行数 rows 行高 apart inside 区; 画行 draws row i at its screen position.
template <class F> void 作弊滚动列表(const char* 名, 屏幕矩形 区, int 行数, float 行高, F 画行) {
    ImGui::SetCursorScreenPos({区.x, 区.y});
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0, 0, 0, 0));
    if (ImGui::BeginChild(名, {区.w, 区.h}, false)) {
        for (int i = 0; i < 行数; ++i) {
            // Each row gets an absolute position from its index, so skipping the rows out of view
            // does not shift the others.
            ImGui::SetCursorPos({0, float(i) * 行高});
            const ImVec2 位 = ImGui::GetCursorScreenPos();
            if (位.y + 行高 >= 区.y && 位.y <= 区.y + 区.h) {
                // Rows repeat the same button texts, such as the four actions of every unit, and
                // the row index keeps their IDs apart.
                ImGui::PushID(i);
                画行(i, 位);
                ImGui::PopID();
            }
        }
        // An empty item after the last row fixes the scroll range even when the last rows were
        // skipped: 100 rows of 26 px reach 2600 px.
        ImGui::SetCursorPos({0, float(行数) * 行高});
        ImGui::Dummy({std::max(0.f, 区.w - 20), 0});
    }
    // ImGui wants EndChild whatever BeginChild returned, so it stands outside the condition.
    ImGui::EndChild();
    ImGui::PopStyleColor();
}

// A side window: its title and the rows that fit below it at the scroll position; 行文字 gives row i's
// text for its rectangle.
template <class F>
void 作弊预览窗(const char* 名, 屏幕矩形 r, const std::string& 标题, size_t 行数, float 滚动, F 行文字) {
    作弊开窗(名, r, k预览底色);
    作弊文字(标题, {r.x, r.y + 3, r.w, 22}, k作弊标题字号, k作弊白, true);
    const float 首行 = r.y + 作弊窗口::预览首行;
    for (size_t i = 0; i < 行数; ++i) {
        const 屏幕矩形 行{r.x + 10, 首行 + float(i) * 作弊窗口::预览行高 - 滚动, r.w - 20,
                          作弊窗口::预览行高};
        // Only whole rows are drawn, with a pixel of tolerance at the top. At height 560 and
        // scroll 0 there is room for (560 - 32) / 24 = 22 rows; at scroll 20 row 0 is dropped and
        // row 1 starts 4 px below the first line.
        if (行.y >= 首行 - 1 && 行.y + 行.h <= r.y + r.h) {
            作弊文字(行文字(i, 行), 行, k作弊按钮字号);
        }
    }
    ImGui::End();
}

// These three tables are indexed directly by 生成模式, 卡牌类型筛选 and 牌库插入方式, so their order must follow
// those values.
const std::array<const char*, 3> k模式名 = {"生成到手牌", "生成到场上", "生成到牌库"};
const std::array<const char*, 3> k类型名 = {"全部", "单位", "法术"};
const std::array<const char*, 3> k插入名 = {"底部", "顶部", "随机"};

std::string 阵营名(int 阵营) {
    return 阵营 == 单位::玩家方 ? "玩家" : "敌人";
}

} // namespace

void 作弊窗口::布置(eng::Vec2 屏) {
    窗口矩形 = {(屏.x - 420) / 2, (屏.y - 560) / 2, 420, 560};
    // The side window stands 10 px right of the main one unless that would leave the screen. On
    // 1280 px it gets min(860, 1030) = 860; on 800 px min(620, 550) = 550, where it overlaps the
    // main window.
    const float 侧x = std::min(窗口矩形.x + 420 + 10, 屏.x - 250);
    牌库预览矩形 = {侧x, 窗口矩形.y, 240, 窗口矩形.h};
    // Both side windows can start at the same place because they belong to different pages and
    // never show together.
    场上单位预览矩形 = 牌库预览矩形;
}

bool 作弊窗口::显示牌库预览() const {
    return 显示窗口 && 当前页 == 1 && 当前生成模式 == 生成模式::牌库;
}

bool 作弊窗口::显示场上单位预览() const {
    return 显示窗口 && 当前页 == 2;
}

bool 作弊窗口::包含(eng::Vec2 点) const {
    return (显示窗口 && 窗口矩形.包含(点)) || (显示牌库预览() && 牌库预览矩形.包含(点)) ||
           (显示场上单位预览() && 场上单位预览矩形.包含(点));
}

// ---- the pointer

void 作弊窗口::处理指针(const eng::Input& 输入) {
    if (!显示窗口) {
        // Hiding the window in the middle of a drag ends the drag, so it does not resume when the
        // window is shown again.
        拖动_ = 拖动::无;
        return;
    }
    const eng::Vec2 点 = 输入.pointer_screen();
    if (输入.button_down(0)) {
        开始拖动(点);
    } else if (!输入.button_held(0)) {
        拖动_ = 拖动::无;
    }
    跟随指针(点);
    滚动预览(输入.wheel(), 点);
}

// The side windows are drawn over the main one, so they are grabbed first.
void 作弊窗口::开始拖动(eng::Vec2 点) {
    const auto 顶条 = [&点](const 屏幕矩形& r, float 高) { return 屏幕矩形{r.x, r.y, r.w, 高}.包含(点); };
    if (显示牌库预览() && 顶条(牌库预览矩形, 预览拖动条高)) {
        拖动_ = 拖动::牌库预览;
        // The offset from the corner to the grabbed point is kept, so the window does not jump on
        // the first frame, when 跟随指针 already runs.
        拖动偏移_ = {点.x - 牌库预览矩形.x, 点.y - 牌库预览矩形.y};
    } else if (显示场上单位预览() && 顶条(场上单位预览矩形, 预览拖动条高)) {
        拖动_ = 拖动::场上单位预览;
        拖动偏移_ = {点.x - 场上单位预览矩形.x, 点.y - 场上单位预览矩形.y};
    } else if (屏幕矩形{窗口矩形.x + 窗口矩形.w - 缩放角, 窗口矩形.y + 窗口矩形.h - 缩放角, 缩放角, 缩放角}
                   .包含(点)) {
        // No offset is stored for resizing: the lower right corner goes to the pointer itself.
        拖动_ = 拖动::缩放;
    } else if (顶条(窗口矩形, 拖动条高)) {
        拖动_ = 拖动::主窗口;
        拖动偏移_ = {点.x - 窗口矩形.x, 点.y - 窗口矩形.y};
    }
}

void 作弊窗口::跟随指针(eng::Vec2 点) {
    const auto 移到 = [&](屏幕矩形& r) { r.x = 点.x - 拖动偏移_.x, r.y = 点.y - 拖动偏移_.y; };
    switch (拖动_) {
    case 拖动::主窗口:
        移到(窗口矩形);
        break;
    case 拖动::缩放:
        // The upper left corner stays fixed, and the minimum size holds even when the pointer
        // passes to its left or above it.
        窗口矩形.w = std::max(最小宽, 点.x - 窗口矩形.x);
        窗口矩形.h = std::max(最小高, 点.y - 窗口矩形.y);
        break;
    case 拖动::牌库预览:
        移到(牌库预览矩形);
        break;
    case 拖动::场上单位预览:
        移到(场上单位预览矩形);
        break;
    case 拖动::无:
        break;
    }
}

void 作弊窗口::滚动预览(float 滚轮, eng::Vec2 点) {
    if (滚轮 == 0) {
        return;
    }
    const auto 滚 = [滚轮](float& 位置, const 屏幕矩形& r, size_t 行数) {
        // 38 is the 32 px above the first row plus 6 px left free under the last. With 40 rows at
        // height 560 the limit is 960 - 522 = 438; a list that fits gives 0 and does not scroll.
        const float 最远 = std::max(0.f, float(行数) * 预览行高 - (r.h - 38));
        位置 = std::clamp(位置 - 滚轮 * 20, 0.f, 最远);
    };
    if (显示牌库预览() && 牌库预览矩形.包含(点)) {
        滚(牌库滚动位置, 牌库预览矩形, 背景::玩家卡组.size());
    } else if (显示场上单位预览() && 场上单位预览矩形.包含(点)) {
        滚(场上单位滚动位置, 场上单位预览矩形, 牌本体::场上单位.size());
    }
}

// ---- drawing

void 作弊窗口::绘制(eng::World& 世界) {
    if (!显示窗口) {
        return;
    }
    // Grey buttons under the white texts, as a developer's tool, not the paper of the game's own windows.
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.26f, 0.27f, 0.33f, 1));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0.33f, 0.34f, 0.42f, 1));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(0.2f, 0.21f, 0.26f, 1));
    绘制主窗口(世界);
    if (显示牌库预览()) {
        绘制牌库预览();
    }
    if (显示场上单位预览()) {
        绘制场上单位预览();
    }
    ImGui::PopStyleColor(3);
}

void 作弊窗口::绘制主窗口(eng::World& 世界) {
    const 屏幕矩形 r = 窗口矩形;
    作弊开窗("作弊菜单", r, k主窗口底色);
    作弊文字("作弊菜单", {r.x, r.y + 5, r.w, 25}, k作弊标题字号, k作弊白, true);
    const char* 页名[] = {"生成", "单位", "事件"};
    for (int k = 0; k < 3; ++k) {
        if (作弊按钮(页名[k], {r.x + 10 + float(k) * 90, r.y + 35, 80, 25})) {
            当前页 = k + 1;
            // Going to the units or events page drops the cost filter; pressing the spawn tab
            // keeps it.
            if (k > 0) {
                卡牌费用筛选索引 = -1;
            }
        }
    }
    // The 90 px are 70 for the title and tabs and 20 at the bottom, which keeps the page clear of
    // the resize corner.
    const 屏幕矩形 页{r.x, r.y + 70, r.w, r.h - 90};
    if (当前页 == 1) {
        绘制生成页(世界, 页);
    } else if (当前页 == 2) {
        绘制单位页(世界, 页);
    } else {
        绘制事件页(世界, 页);
    }
    // The corner that resizes the window.
    const ImVec2 角(r.x + r.w, r.y + r.h);
    ImGui::GetWindowDrawList()->AddTriangleFilled({角.x - 缩放角, 角.y}, 角, {角.x, 角.y - 缩放角},
                                                  IM_COL32(255, 255, 255, 60));
    ImGui::End();
}

void 作弊窗口::绘制生成页(eng::World& 世界, 屏幕矩形 页) {
    float Y = 页.y;
    绘制作弊按钮(世界, Y);
    const float x = 窗口矩形.x;
    if (作弊按钮(k模式名[size_t(当前生成模式)], {x + 10, Y + 168, 150, 22})) {
        // The new mode applies to the rows below in this same frame. The 3 must match the number
        // of enumerators.
        当前生成模式 = 生成模式((int(当前生成模式) + 1) % 3);
    }
    绘制筛选行(Y + 194);
    const float 列表顶 = 绘制模式行(Y + 224);
    // The list takes what the rows above leave. At the minimum height of 400 the board mode still
    // leaves 370 - 324 = 46 px; a smaller minimum or more rows could bring it to 0 or below, which
    // ImGui reads as "fill the remaining space".
    绘制卡牌列表(世界, {x + 10, 列表顶, 窗口矩形.w - 20, 页.y + 页.h - 10 - 列表顶});
}

void 作弊窗口::绘制作弊按钮(eng::World& 世界, float Y) {
    const float x = 窗口矩形.x + 10, w = 窗口矩形.w - 20;
    if (作弊动作按钮("增加10回合", {x, Y, w, 28})) {
        作弊工具::增加十回合();
    }
    if (作弊动作按钮("一键胜利", {x, Y + 32, w, 28})) {
        作弊工具::一键胜利();
    }
    if (作弊动作按钮("无限费用 + 无限血量", {x, Y + 64, w, 28})) {
        作弊工具::无限费用血量();
    }
    if (作弊动作按钮("一键将99张普通僵尸加入卡组底", {x, Y + 96, w, 28})) {
        作弊工具::加入九十九普通僵尸();
    }
    const double 现在 = 世界.time().time;
    const bool 确认中 = 作弊工具::等待删档确认(现在, 确认删档至);
    // The label is also the button's ID, so the two states are two different buttons to ImGui: a
    // press begun on one does not complete as a click on the other when the confirmation time runs
    // out in between.
    if (作弊动作按钮(确认中 ? "再次点击：确认删除所有本地存档！" : "删除所有本地存档数据",
                     {x, Y + 132, w, 28})) {
        作弊工具::删档点击(现在, 确认删档至);
    }
}

void 作弊窗口::绘制筛选行(float Y) {
    const float x = 窗口矩形.x;
    if (作弊按钮(std::string("类型:") + k类型名[size_t(卡牌类型筛选)], {x + 10, Y, 80, 22})) {
        卡牌类型筛选 = (卡牌类型筛选 + 1) % 3;
        // The index points into the costs of one type, so under another type the same index could
        // mean a different cost.
        卡牌费用筛选索引 = -1;
    }
    if (作弊按钮("-1", {x + 100, Y, 30, 22})) {
        卡牌费用筛选索引 = 作弊工具::移动费用索引(卡牌类型筛选, 卡牌费用筛选索引, -1);
    }
    if (作弊按钮("+1", {x + 135, Y, 30, 22})) {
        卡牌费用筛选索引 = 作弊工具::移动费用索引(卡牌类型筛选, 卡牌费用筛选索引, +1);
    }
    // The label call takes the index by reference and may reset it to −1, so it has to run before
    // 绘制卡牌列表 filters with it.
    作弊文字(作弊工具::费用标签(卡牌类型筛选, 卡牌费用筛选索引), {x + 175, Y, 80, 22}, k作弊字号);
}

// The row under the filters for the chosen target; returns where the card list starts.
float 作弊窗口::绘制模式行(float Y) {
    const float x = 窗口矩形.x;
    if (当前生成模式 == 生成模式::牌库) {
        作弊文字("插入:", {x + 10, Y, 60, 22}, k作弊字号);
        if (作弊按钮(k插入名[size_t(std::clamp(牌库插入方式, 0, 2))], {x + 70, Y, 80, 22})) {
            牌库插入方式 = (牌库插入方式 + 1) % 3;
        }
        return Y + 26;
    }
    if (当前生成模式 == 生成模式::手牌) {
        return Y;
    }
    作弊文字("阵营:", {x + 10, Y, 60, 22}, k作弊字号);
    // Cells 10 to 14 follow the chosen side and get a button; elsewhere the cell decides, so its
    // side is plain text and 生成阵营 keeps its value for later.
    if (生成位置 < 10 || 生成位置 >= 15) {
        作弊文字(阵营名(作弊工具::格子阵营(生成位置, 生成阵营)), {x + 70, Y, 100, 22}, k作弊字号);
    } else if (作弊按钮(阵营名(生成阵营), {x + 70, Y, 70, 22})) {
        生成阵营 = 生成阵营 == 单位::玩家方 ? 单位::电脑方 : 单位::玩家方;
    }
    作弊文字("位置:" + std::to_string(生成位置), {x + 150, Y, 60, 22}, k作弊字号);
    const std::array<std::pair<const char*, int>, 4> 步 = {{{"-5", -5}, {"-1", -1}, {"+1", 1}, {"+5", 5}}};
    for (size_t k = 0; k < 步.size(); ++k) {
        // The filter row of the same window already has "-1" and "+1" buttons, and without this
        // scope the two pairs would share IDs.
        ImGui::PushID(int(k) + 100);
        if (作弊按钮(步[k].first, {x + 210 + float(k) * 35, Y, 30, 22})) {
            // Steps stop at the ends: +5 from 17 gives 19.
            生成位置 = std::clamp(生成位置 + 步[k].second, 0, 19);
        }
        ImGui::PopID();
    }
    return Y + 30;
}

void 作弊窗口::绘制卡牌列表(eng::World& 世界, 屏幕矩形 区) {
    const auto 名单 = 作弊工具::筛选卡牌(卡牌类型筛选, 卡牌费用筛选索引);
    作弊滚动列表("卡牌列表", 区, int(名单.size()), 26, [&](int i, ImVec2 位) {
        if (作弊动作按钮(名单[size_t(i)], {位.x, 位.y, 窗口矩形.w - 70, 22})) {
            生成(世界, 名单[size_t(i)]);
        }
    });
}

void 作弊窗口::生成(eng::World& 世界, const std::string& 名字) {
    switch (当前生成模式) {
    case 生成模式::场上:
        // The result can be ignored, since a refusal has already shown its toast.
        作弊工具::生成单位到场上(世界, 名字, 生成阵营, 生成位置);
        break;
    case 生成模式::牌库:
        作弊工具::生成卡牌到牌库(名字, 牌库插入方式, 世界.random());
        break;
    case 生成模式::手牌:
        作弊工具::生成卡牌(世界, 名字);
        break;
    }
}

void 作弊窗口::绘制单位页(eng::World& 世界, 屏幕矩形 页) {
    const auto 单位们 = 作弊工具::列出单位(世界);
    // Rows are 405 px wide: the list takes the window's width but for a narrow margin.
    const 屏幕矩形 区{页.x + 5, 页.y, 页.w - 10, 页.h - 10};
    作弊滚动列表("单位列表", 区, int(单位们.size()), 40, [&](int i, ImVec2 位) {
        // The later buttons of the row still read u after an action has run, so the actions must
        // not free the unit at once.
        单位& u = *单位们[size_t(i)];
        作弊文字(u.名字 + " 阵营" + std::to_string(u.阵营) + " 位置" + std::to_string(u.位置),
                 {位.x, 位.y, 150, 20}, k作弊字号);
        if (作弊动作按钮("消灭", {位.x + 155, 位.y, 45, 20})) {
            作弊工具::消灭(u);
        }
        if (作弊动作按钮("魅惑", {位.x + 205, 位.y, 45, 20})) {
            作弊工具::魅惑(u);
        }
        if (作弊动作按钮("离场", {位.x + 255, 位.y, 45, 20})) {
            作弊工具::移出场地(u);
        }
        if (作弊动作按钮("阵营:" + 阵营名(u.阵营), {位.x + 305, 位.y, 100, 20})) {
            作弊工具::切换阵营(u);
        }
    });
}

void 作弊窗口::绘制事件页(eng::World& 世界, 屏幕矩形 页) {
    const auto& 事件 = 牌本体::随机事件名列表;
    const 屏幕矩形 区{页.x + 10, 页.y, 页.w - 20, 页.h - 10};
    作弊滚动列表("事件列表", 区, int(事件.size()), 28, [&](int i, ImVec2 位) {
        if (作弊动作按钮(事件[size_t(i)], {位.x, 位.y, 窗口矩形.w - 70, 24})) {
            作弊工具::打开随机事件(世界, 事件[size_t(i)]);
        }
    });
}

void 作弊窗口::绘制牌库预览() {
    // Preview rows are painted text and not ImGui items, so hovering is a plain rectangle test
    // against the pointer.
    const ImVec2 指针 = ImGui::GetIO().MousePos;
    作弊预览窗("牌库透视", 牌库预览矩形, "牌库透视（共" + std::to_string(背景::玩家卡组.size()) + "张）",
               背景::玩家卡组.size(), 牌库滚动位置, [&指针](size_t i, const 屏幕矩形& 行) {
                   return 作弊工具::牌库行(i, 行.包含({指针.x, 指针.y}));
               });
}

void 作弊窗口::绘制场上单位预览() {
    const auto& 名单 = 牌本体::场上单位;
    作弊预览窗("场上单位", 场上单位预览矩形, "场上单位（共" + std::to_string(名单.size()) + "个）",
               名单.size(), 场上单位滚动位置,
               [](size_t i, const 屏幕矩形&) { return std::to_string(i + 1) + ". " + 牌本体::场上单位[i]; });
}
