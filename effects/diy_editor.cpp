// 编辑卡牌效果.
#include "effects/diy_editor.h"

#include "battle/scene_sound.h"
#include "core/background.h"
#include "core/message_center.h"
#include "core/message_ids.h"
#include "core/text_tools.h"
#include "effects/diy_hints.h"
#include "effects/diy_list.h"
#include "effects/diy_storage.h"
#include "effects/effect_validator.h"
#include "effects/picture_picker.h"
#include "engine/app.h"
#include "engine/collider.h"
#include "engine/imgui_layer.h"
#include "engine/input.h"
#include "engine/world.h"

#include <imgui.h>

#include <algorithm>

namespace {

const ImVec2 k编辑窗位置{190, 30}, k编辑窗大小{900, 660};
constexpr float k文本框高 = 300;
const ImVec4 k蓝{0, 0, 1, 1}, k黑{0, 0, 0, 1}, k红{1, 0, 0, 1}, k绿{0, 1, 0, 1}, k灰{0.5f, 0.5f, 0.5f, 1};
// Indexed by the value of 步骤 in 导出, so the order must follow the enum: 步骤::单位图 is 2 and picks the
// third name.
constexpr const char* k步骤名[] = {"编辑", "手牌图", "单位图", "完成"};
constexpr const char* k说明 = "每行写“标签：内容”，例如 名字：、费用：、攻击力：、血量：、技能：、打出：。"
                              "按 Tab 补全蓝色的候选词，Ctrl+V 粘贴。";

eng::ImGuiLayer* 编辑器窗口层() {
    eng::ImGuiLayer* 层 = eng::App::exists() ? eng::App::current().gui() : nullptr;
    // A layer that exists but is not initialised counts as none, so callers have one null test to
    // make.
    return 层 && 层->initialised() ? 层 : nullptr;
}

ImVec4 颜色(编辑提示::结论色 c) {
    switch (c) {
    case 编辑提示::结论色::红:
        return k红;
    case 编辑提示::结论色::绿:
        return k绿;
    case 编辑提示::结论色::灰:
        // Grey leaves the switch and shares the return below it, which also gives the function a
        // value for a number outside the enum.
        break;
    }
    return k灰;
}

// "&" would cut a name out of the "&"-joined lists: it never stays in a name line.
bool 去掉名字里的与号(std::string& 文本, int& 光标字节) {
    bool 改了 = false;
    size_t 行首 = 0;
    // The bound includes size(), so an empty last line is still visited; after the last line 行首
    // becomes size() + 1 and the loop ends.
    while (行首 <= 文本.size()) {
        size_t 行尾 = 文本.find('\n', 行首);
        if (行尾 == std::string::npos) {
            行尾 = 文本.size();
        }
        // The line is trimmed for the test alone, so blanks before the label do not hide it; the
        // erasing below works on the untrimmed bytes.
        if (去除空白(std::string_view(文本).substr(行首, 行尾 - 行首)).starts_with("名字：")) {
            // Walks backwards so that an erased byte does not shift the positions still to be
            // visited. Comparing single bytes is enough because "&" is ASCII and cannot occur
            // inside a multi-byte UTF-8 character.
            for (size_t i = 行尾; i-- > 行首;) {
                if (文本[i] == '&') {
                    文本.erase(i, 1);
                    // Keeps 行尾 on the line break as the line shrinks; otherwise the next line
                    // would start too far on.
                    --行尾;
                    // An "&" before the caret pulls it back by one, one at or after it does not.
                    // In "名字：A&B" the "&" is byte 10: a caret at 11 moves to 10, a caret at 10
                    // stays.
                    光标字节 -= int(i) < 光标字节 ? 1 : 0;
                    改了 = true;
                }
            }
        }
        行首 = 行尾 + 1;
    }
    return 改了;
}

} // namespace

编辑卡牌效果* 找卡牌编辑器(const eng::World& 世界) {
    for (编辑卡牌效果* e : 世界.find_all<编辑卡牌效果>()) {
        // An editor already marked for destruction is passed over, so one that is closing does not
        // count as open.
        if (!e->object().destroy_pending()) {
            return e;
        }
    }
    return nullptr;
}

void 编辑器模板(eng::GameObject& o) {
    // Whatever lies under the editor is not clicked through it.
    o.add<eng::BoxCollider>().size = {100000, 100000};
    o.add<编辑卡牌效果>();
}

void 编辑卡牌效果::start() {
    // The newcomer gives way to an editor that is already there. It returns before registering
    // anything, so 载入回调_ stays -1 and on_destroy has no callback to remove.
    for (编辑卡牌效果* 别的 : world().find_all<编辑卡牌效果>()) {
        if (别的 != this && !别的->object().destroy_pending()) {
            object().destroy();
            return;
        }
    }
    // The callback keeps a reference to lock rather than this, so a call after the object is gone
    // finds nothing to destroy.
    载入回调_ = world().add_scene_loaded_callback([o = object().ref()](const std::string&) {
        if (const auto 编辑器 = o.lock()) {
            编辑器->destroy();
        }
    });
    // Chinese is typed through the input method, whose composition the text box shows.
    world().input().set_composition_enabled(true);
    // Needed once by hand: text and caret start equal to 提示时文本_ and 提示时光标_, so 绘制编辑窗 would see no
    // change and show no hints for the empty box.
    实时更新();
    if (eng::App::exists()) {
        // The section captures the world, not this editor, and looks for the open one at each
        // call; with none open it reports null.
        eng::App::current().add_dump_section("DIY编辑", [w = &world()]() -> nlohmann::json {
            const 编辑卡牌效果* e = 找卡牌编辑器(*w);
            return e ? e->导出() : nlohmann::json();
        });
    }
}

void 编辑卡牌效果::on_destroy() {
    if (载入回调_ >= 0) {
        world().remove_scene_loaded_callback(载入回调_);
        载入回调_ = -1;
    }
    if (const auto 选 = 选择器_.lock()) {
        选->destroy();
    }
}

void 编辑卡牌效果::实时更新() {
    // A refused save stays said only until the text changes.
    保存提示_.clear();
    当前候选词列表 = 编辑提示::获取候选词(文本_, 光标_);
    // Tab takes the front entry, so a blank one there would complete to nothing.
    std::erase_if(当前候选词列表, [](const std::string& w) { return 全是空白(w); });
    结论_ = 验证语法(文本_);
    // Registered now, so the glyphs are in the atlas from the next frame on.
    if (eng::ImGuiLayer* 层 = 编辑器窗口层()) {
        层->add_glyphs(结论_);
        for (const auto& w : 当前候选词列表) {
            层->add_glyphs(w);
        }
    }
}

void 编辑卡牌效果::当输入结束() {
    // Once the picture steps have begun the block is already stored, and a second call must not
    // save it or open another picker.
    if (步骤_ != 步骤::编辑) {
        return;
    }
    // The outcome decides the path: a refusal keeps the editor open with its reason, a block
    // without a name closes it, and a saved one goes on to the hand picture.
    auto 结果 = DIY存储::保存(文本_);
    switch (结果.结果) {
    case DIY存储::保存结果::种类::拒绝:
        保存提示_ = std::move(结果.提示);
        return;
    case DIY存储::保存结果::种类::无名字:
        object().destroy();
        return;
    case DIY存储::保存结果::种类::已保存:
        break;
    }
    保存提示_.clear();
    当前卡牌名 = 结果.名字;
    // 图片选好 files the pictures under this index, so it must be set before the picker opens.
    当前索引 = 结果.索引;
    是否单位 = 结果.是否单位;
    打开选择器(步骤::手牌图);
}

void 编辑卡牌效果::打开选择器(步骤 哪步) {
    // Leaving 步骤::编辑 makes on_gui stop drawing the text window, and 图片选好 reads the step to know
    // which picture came back.
    步骤_ = 哪步;
    auto& o = world().create("图片选择器", &object());
    auto& 选 = o.add<图片选择器>();
    选.标题 = 哪步 == 步骤::手牌图 ? "选择「" + 当前卡牌名 + "」的手牌图片"
                                   : "选择「" + 当前卡牌名 + "」的单位图片";
    选.完成 = [this](std::optional<std::string> 路径) { 图片选好(std::move(路径)); };
    选择器_ = o.ref();
}

// A file that cannot be used leaves the entry empty; the toast says so and the editor goes on.
void 编辑卡牌效果::图片选好(std::optional<std::string> 路径) {
    const 步骤 这步 = 步骤_;
    // No path skips the storing alone; the steps go on as they would with a picture. A unit passes
    // here twice, first for 手牌图 and then for 单位图, other cards once.
    if (路径) {
        const auto 种类 = 这步 == 步骤::手牌图 ? DIY图片种类::手牌 : DIY图片种类::单位;
        if (const auto 提示 = DIY存储::设置图片(当前索引, 种类, *路径)) {
            MessageCenter::Broadcast(消息::提示文字, *提示);
        }
    }
    if (这步 == 步骤::手牌图 && 是否单位) {
        打开选择器(步骤::单位图);
    } else {
        完成编辑();
    }
}

void 编辑卡牌效果::完成编辑() {
    步骤_ = 步骤::完成;
    // The refresh comes after the card and its pictures have been handed to the store; without an
    // open list there is nothing to refresh.
    if (DIY卡牌列表* 列表 = 找DIY卡牌列表(world())) {
        列表->刷新();
    }
    音响播放(找音响(world()), 音效);
    object().destroy();
}

// 结论 carries the refused-save line while there is one and the syntax verdict otherwise, the same
// choice 绘制提示 makes on screen.
nlohmann::json 编辑卡牌效果::导出() const {
    nlohmann::json j = {{"文本", 文本_},
                        {"光标", 光标_},
                        {"候选", 当前候选词列表},
                        {"结论", 保存提示_.empty() ? 结论_ : 保存提示_},
                        {"步骤", k步骤名[int(步骤_)]}};
    if (const auto o = 选择器_.lock(); o && !o->destroy_pending()) {
        if (const auto* 选 = o->get<图片选择器>()) {
            j["图片选择器"] = 选->导出();
        }
    }
    return j;
}

// ---------------------------------------------------------------- the window

void 编辑卡牌效果::on_gui() {
    // The drawing methods use the layer without testing it again, so this check has to stay in
    // front of them.
    if (!编辑器窗口层() || 步骤_ != 步骤::编辑 || object().destroy_pending()) {
        return;
    }
    绘制编辑窗();
    if (显示词表_) {
        绘制词表窗();
    }
}

void 编辑卡牌效果::绘制编辑窗() {
    eng::ImGuiLayer* 层 = 编辑器窗口层();
    层->add_glyphs(std::string("编辑卡牌效果获取候选词保存关闭输入法：") + k说明 + 保存提示_ + 结论_);
    ImGui::SetNextWindowPos(k编辑窗位置, ImGuiCond_Always);
    ImGui::SetNextWindowSize(k编辑窗大小, ImGuiCond_Always);
    const ImGuiWindowFlags 样式 = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                  ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
    if (ImGui::Begin("编辑卡牌效果###编辑卡牌效果", nullptr, 样式)) {
        ImGui::TextWrapped("%s", k说明);
        // Asked for once; doing it each frame would keep pulling the keyboard back into the box.
        if (!已聚焦_) {
            ImGui::SetKeyboardFocusHere();
            已聚焦_ = true;
        }
        const ImGuiInputTextFlags 标志 =
            ImGuiInputTextFlags_AllowTabInput | ImGuiInputTextFlags_CallbackCharFilter |
            ImGuiInputTextFlags_CallbackAlways | ImGuiInputTextFlags_CallbackEdit |
            ImGuiInputTextFlags_CallbackResize;
        // The box writes straight into the string's own storage. The size passed counts the
        // closing zero, hence capacity() + 1; when the text needs more room the resize callback
        // grows the string.
        ImGui::InputTextMultiline("##卡牌文本", 文本_.data(), 文本_.capacity() + 1, {-1, k文本框高}, 标志,
                                  &编辑卡牌效果::输入回调, this);
        // The caret is compared as well as the text, since moving it changes the suggestions. The
        // comparison also spares the validator a run on each frame.
        if (文本_ != 提示时文本_ || 光标_ != 提示时光标_) {
            提示时文本_ = 文本_;
            提示时光标_ = 光标_;
            实时更新();
        }
        if (const std::string& 组字 = world().input().composition(); !组字.empty()) {
            层->add_glyphs(组字);
            ImGui::TextColored(k蓝, "输入法：%s", 组字.c_str());
        }
        绘制提示();
        ImGui::SetCursorPos({12, k编辑窗大小.y - 50});
        if (ImGui::Button("获取候选词", {150, 36})) {
            显示词表_ = !显示词表_;
        }
        // Places both buttons against the right edge: 900 - 12 - 120 - 8 - 120 = 640, so with a
        // spacing of 8 the second one ends at 888, 12 short of the border.
        ImGui::SameLine(k编辑窗大小.x - 12 - 120 - 8 - 120);
        // The button stands first in the "||" so that it is drawn each frame; the key test is
        // skipped when it was clicked.
        const bool 保存 = ImGui::Button("保存", {120, 36}) ||
                          (ImGui::GetIO().KeyCtrl && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter)));
        ImGui::SameLine();
        const bool 关闭 = ImGui::Button("关闭", {120, 36});
        // The window is ended before either button acts, because both actions may destroy this
        // object or open a picker.
        ImGui::End();
        if (保存) {
            当输入结束();
        } else if (关闭) {
            object().destroy();
        }
        return;
    }
    // ImGui wants End for each Begin, even when Begin returns false for a window that is not
    // showing.
    ImGui::End();
}

// The suggestions one a line, the first (the one Tab takes) in blue; then the verdict in its colour.
void 编辑卡牌效果::绘制提示() {
    eng::ImGuiLayer* 层 = 编辑器窗口层();
    // The verdict line stays in sight below however many suggestions there are.
    ImGui::BeginChild(
        "提示", {0, k编辑窗大小.y - 50 - ImGui::GetCursorPosY() - 8 - ImGui::GetFrameHeightWithSpacing()},
        false);
    for (size_t i = 0; i < 当前候选词列表.size(); ++i) {
        层->add_glyphs(当前候选词列表[i]);
        ImGui::TextColored(i == 0 ? k蓝 : k黑, "%s", 当前候选词列表[i].c_str());
    }
    ImGui::EndChild();
    if (!保存提示_.empty()) {
        ImGui::TextColored(k红, "%s", 保存提示_.c_str());
    } else if (!结论_.empty()) {
        ImGui::TextColored(颜色(编辑提示::结论颜色(结论_)), "%s", 结论_.c_str());
    }
}

void 编辑卡牌效果::绘制词表窗() {
    eng::ImGuiLayer* 层 = 编辑器窗口层();
    ImGui::SetNextWindowPos({k编辑窗位置.x + 40, k编辑窗位置.y + 60}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSize({820, 540}, ImGuiCond_Appearing);
    // The window's close cross clears the same flag that the "获取候选词" button toggles.
    if (!ImGui::Begin("候选词###候选词", &显示词表_, ImGuiWindowFlags_NoSavedSettings)) {
        ImGui::End();
        return;
    }
    for (const auto& 表 : 编辑提示::全部词表()) {
        std::string 行 = std::string(表.名称) + "：";
        for (size_t i = 0; i < 表.词.size(); ++i) {
            行 += (i ? "、" : "") + std::string(表.词[i]);
        }
        层->add_glyphs(行);
        ImGui::TextWrapped("%s", 行.c_str());
    }
    ImGui::Separator();
    层->add_glyphs("动作第一个参数第二个参数第三个参数");
    if (ImGui::BeginTable("参数表", 4, ImGuiTableFlags_Borders | ImGuiTableFlags_RowBg)) {
        for (const char* 列 : {"动作", "第一个参数", "第二个参数", "第三个参数"}) {
            ImGui::TableSetupColumn(列);
        }
        ImGui::TableHeadersRow();
        for (const auto& 行 : 编辑提示::参数表()) {
            for (std::string_view 格 : {行.动作, 行.第一个, 行.第二个, 行.第三个}) {
                ImGui::TableNextColumn();
                层->add_glyphs(格);
                // Both ends are passed because a string_view need not end in a zero byte.
                ImGui::TextUnformatted(格.data(), 格.data() + 格.size());
            }
        }
        ImGui::EndTable();
    }
    ImGui::End();
}

// ---------------------------------------------------------------- the text box

int 编辑卡牌效果::输入回调(ImGuiInputTextCallbackData* 数据) {
    // ImGui takes a plain function pointer, so the editor travels through UserData, given as this
    // in 绘制编辑窗.
    return static_cast<编辑卡牌效果*>(数据->UserData)->回调(*数据);
}

int 编辑卡牌效果::回调(ImGuiInputTextCallbackData& 数据) {
    switch (数据.EventFlag) {
    case ImGuiInputTextFlags_CallbackResize:
        // BufTextLen already holds the length wanted. Resizing may move the storage, so Buf has to
        // be pointed at the new place before ImGui goes on writing.
        文本_.resize(size_t(数据.BufTextLen));
        数据.Buf = 文本_.data();
        return 0;
    case ImGuiInputTextFlags_CallbackCharFilter:
        // Tab completes instead of typing itself; "," would split the stored blocks.
        if (数据.EventChar == '\t') {
            要补全_ = true;
            // A non-zero return makes ImGui drop the character.
            return 1;
        }
        // The range test comes before the narrowing to char: "，" is U+FF0C and would otherwise be
        // cut to 0x0C and compared as a different character.
        return 数据.EventChar < 0x80 && 背景::DIY禁用字符.find(char(数据.EventChar)) != std::string_view::npos
                   ? 1
                   : 0;
    case ImGuiInputTextFlags_CallbackEdit: {
        std::string 文(数据.Buf, size_t(数据.BufTextLen));
        int 光 = 数据.CursorPos;
        if (去掉名字里的与号(文, 光)) {
            // The edit goes through DeleteChars and InsertChars so that ImGui keeps its own length
            // and change marks right; writing into Buf would bypass them.
            数据.DeleteChars(0, 数据.BufTextLen);
            数据.InsertChars(0, 文.c_str());
            数据.CursorPos = 数据.SelectionStart = 数据.SelectionEnd = 光;
        }
        return 0;
    }
    // What falls out of the switch is the always-event, which completes a word if Tab was pressed
    // and then records the caret.
    default:
        break;
    }
    const std::string_view 文(数据.Buf, size_t(数据.BufTextLen));
    if (要补全_) {
        // Cleared before the list is looked at, so a Tab with no suggestions is spent and does not
        // complete something later.
        要补全_ = false;
        if (!当前候选词列表.empty()) {
            // ImGui counts the caret in bytes and the hints count it in characters, so it is
            // converted here and back again after the insertion.
            const int 光标 = 编辑提示::字节到字符(文, size_t(数据.CursorPos));
            const auto 补 = 编辑提示::替换光标处的词(文, 光标, 去除空白(当前候选词列表.front()));
            数据.DeleteChars(0, 数据.BufTextLen);
            数据.InsertChars(0, 补.文本.c_str());
            数据.CursorPos = 数据.SelectionStart = 数据.SelectionEnd =
                int(编辑提示::字符到字节(补.文本, 补.光标));
        }
    }
    // The text itself reaches 文本_ through the resize callback once the box applies it.
    光标_ = 编辑提示::字节到字符(std::string_view(数据.Buf, size_t(数据.BufTextLen)), size_t(数据.CursorPos));
    return 0;
}
