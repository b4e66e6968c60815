// 大厅地址: the address lines of a waiting room.
#include "online/lobby_addresses.h"

#include "core/message_center.h"
#include "core/message_ids.h"
#include "engine/app.h"
#include "engine/imgui_layer.h"
#include "engine/platform.h"
#include "online/room_address.h"

// Turns the port-mapping state into text rows and draws them. Rows are rebuilt on each draw: the
// LAN address if known, then at most one row for the mapping phase. 复制 holds the bare address
// without its label, and leaving it empty makes a row plain text.
std::vector<地址行> 大厅地址行(const 映射情况& q) {
    using 阶段 = 映射情况::阶段;
    std::vector<地址行> 行;
    if (!q.局域网地址.empty()) {
        const std::string 地址 = 地址文字(q.局域网地址, q.端口);
        行.push_back({"局域网：" + 地址, 地址});
    }
    if (q.阶 == 阶段::请求中) {
        行.push_back({"正在请求路由器转发端口……", {}});
    } else if (q.阶 == 阶段::已映射) {
        const std::string 地址 = 地址文字(q.公网地址, q.公网端口);
        行.push_back({"公网：" + 地址 + "（" + q.方式 + "）", 地址});
    } else if (q.阶 == 阶段::失败) {
        行.push_back({"路由器没有转发，请手动转发端口 " + std::to_string(q.端口), {}});
    }
    return 行;
}

void 绘制大厅地址(const 映射情况& 情况) {
    eng::ImGuiLayer* 层 = eng::App::current().gui();
    // The tooltip's characters are added here because they belong to no row's text, which is added
    // row by row below.
    层->add_glyphs("点击复制已复制：");
    for (const 地址行& 行 : 大厅地址行(情况)) {
        层->add_glyphs(行.文字);
        if (行.复制.empty()) {
            ImGui::TextUnformatted(行.文字.c_str());
            continue;
        }
        if (ImGui::Selectable(行.文字.c_str())) {
            eng::set_clipboard_text(行.复制);
            MessageCenter::Broadcast(消息::提示文字, "已复制：" + 行.复制);
        }
        if (ImGui::IsItemHovered()) {
            ImGui::SetTooltip("点击复制");
        }
    }
}
