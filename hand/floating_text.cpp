// 飘字: ageing, stacking, the path and fade, and drawing of the floating texts.
#include "hand/floating_text.h"

#include "engine/app.h"
#include "engine/imgui_layer.h"
#include "hand/battle_body.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float k上移 = 36;
constexpr float k字号 = 26;
constexpr eng::Vec2 k框{440, 44};
// The battle log's note takes the left quarter of the screen's top: the opponent's texts land right of it,
// so that neither hides the other.
constexpr float k便签右缘 = 0.25f;
constexpr float k对方落点高 = 150;
} // namespace

void 推进飘字(std::vector<飘字项>& 列表, float 现在) {
    std::erase_if(列表, [现在](const 飘字项& 项) { return 现在 - 项.出生时间 > 牌本体::飘字寿命; });
    for (size_t k = 0; k < 列表.size(); ++k) {
        // The target is 36 px for each same-side entry earlier in the list, so the third on a side
        // aims at 72. When an earlier one expires the target drops, and the text eases back by a
        // tenth of the gap per call.
        const auto 更早同侧 = std::count_if(列表.begin(), 列表.begin() + long(k),
                                            [&](const 飘字项& 项) { return 项.对方 == 列表[k].对方; });
        列表[k].当前上移 += (float(更早同侧) * k上移 - 列表[k].当前上移) / 10;
    }
}

飘字姿态 飘字位置(const 飘字项& 项, float 现在, float 宽, float 高) {
    const float t = 现在 - 项.出生时间;
    const float e = std::pow(1 - std::clamp(t / 2, 0.f, 1.f), 3.f);
    const float 透明度 = t <= 2.5f ? 1.f : std::clamp(1 - (t - 2.5f) / 1.5f, 0.f, 1.f);
    const eng::Vec2 起 = 项.对方 ? eng::Vec2{-320, -60} : eng::Vec2{宽 + 320, 高 + 60};
    const eng::Vec2 终 =
        项.对方 ? eng::Vec2{宽 * k便签右缘 + k框.x / 2 + 8, k对方落点高} : eng::Vec2{宽 - 260, 高 - 150};
    const eng::Vec2 中心 = 起 + (终 - 起) * (1 - e);
    return {{中心.x, 中心.y - 项.当前上移}, 透明度};
}

void 绘制飘字(const std::vector<飘字项>& 列表, float 现在) {
    // The ImGui calls below need a live context, so a run without the layer leaves here.
    if (列表.empty() || !eng::App::exists() || !eng::App::current().gui() ||
        !eng::App::current().gui()->initialised()) {
        return;
    }
    const ImVec2 屏 = ImGui::GetIO().DisplaySize;
    ImDrawList* 画 = ImGui::GetBackgroundDrawList();
    ImFont* 字体 = ImGui::GetFont();
    for (const 飘字项& 项 : 列表) {
        const 飘字姿态 姿 = 飘字位置(项, 现在, 屏.x, 屏.y);
        const char* 文 = 项.文本.c_str();
        // Measured with the same wrap width as the drawing, so a text of several lines is still
        // centred.
        const ImVec2 尺 = 字体->CalcTextSizeA(k字号, k框.x, k框.x, 文);
        const ImVec2 左上{姿.中心.x - 尺.x / 2, 姿.中心.y - 尺.y / 2};
        const ImU32 黑 = IM_COL32(0, 0, 0, int(255 * 姿.透明度));
        for (int dx = -2; dx <= 2; dx += 2) {
            for (int dy = -2; dy <= 2; dy += 2) {
                if (dx != 0 || dy != 0) {
                    画->AddText(字体, k字号, {左上.x + float(dx), 左上.y + float(dy)}, 黑, 文, nullptr,
                                k框.x);
                }
            }
        }
        const ImU32 白 = IM_COL32(255, 255, 255, int(255 * 姿.透明度));
        // Drawn twice, a pixel apart, for the bold face the label style asks for.
        画->AddText(字体, k字号, 左上, 白, 文, nullptr, k框.x);
        画->AddText(字体, k字号, {左上.x + 1, 左上.y}, 白, 文, nullptr, k框.x);
    }
}
