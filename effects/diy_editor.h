// 编辑卡牌效果: the card editor. The player types a whole card block into a text box over the DIY list,
// sees the next words of the effect language and the syntax verdict while typing, completes a word with
// Tab, saves the card (registered at once), then picks its hand picture and, for a unit, its unit picture.
// One editor at a time; a scene load closes it.
#pragma once

#include "core/sound_names.h"
#include "engine/object.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

struct ImGuiInputTextCallbackData;
namespace eng {
class World;
}

class 编辑卡牌效果 final : public eng::Component {
  public:
    enum class 步骤 { 编辑, 手牌图, 单位图, 完成 };

    std::string 音效 = 音名::购买;
    std::string 当前卡牌名;
    int 当前索引 = -1;
    bool 是否单位 = false;
    std::vector<std::string> 当前候选词列表;

    void start() override;
    void on_gui() override;
    void on_destroy() override;

    // The hints for the text and caret now: the suggestions and the verdict.
    void 实时更新();
    // The end of editing: saves the block, or says in red why not.
    void 当输入结束();
    void 完成编辑();

    const std::string& 文本() const { return 文本_; }
    int 光标() const { return 光标_; }
    const std::string& 结论() const { return 结论_; }
    步骤 当前步骤() const { return 步骤_; }
    // 文本, 光标, 候选, 结论, 步骤 (and the open picker).
    nlohmann::json 导出() const;

  private:
    static int 输入回调(ImGuiInputTextCallbackData* 数据);
    int 回调(ImGuiInputTextCallbackData& 数据);
    void 绘制编辑窗();
    void 绘制提示();
    void 绘制词表窗();
    void 打开选择器(步骤 哪步);
    void 图片选好(std::optional<std::string> 路径);

    std::string 文本_;
    int 光标_ = 0;
    std::string 提示时文本_; // what the hints were made for
    int 提示时光标_ = 0;
    std::string 结论_;
    std::string 保存提示_; // the red line of a refused save
    步骤 步骤_ = 步骤::编辑;
    bool 显示词表_ = false;
    bool 要补全_ = false;
    bool 已聚焦_ = false;
    int 载入回调_ = -1;
    eng::ObjectRef 选择器_;
};

编辑卡牌效果* 找卡牌编辑器(const eng::World& 世界);
// The editor as the "新建" button opens it: an object under the top text layer that takes every click
// meant for the screen below.
void 编辑器模板(eng::GameObject& o);
