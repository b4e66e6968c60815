// 战报面板: the battle log on a note in the upper left corner, above the cost sun, with its button "战报"
// beside the bell. L or the button opens and closes it, and the choice is kept in the preference store
// for the next battle. It shows the newest lines that fit; the wheel over the note pages back through the
// rest of the log.
#pragma once

#include "engine/object.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class BoxCollider;
class GameObject;
class TextLabel;
class World;
} // namespace eng

class 战报面板 final : public eng::Component {
  public:
    static constexpr const char* 标题 = "战报";
    static constexpr const char* 便签标题 = "战报（L）";
    static constexpr const char* 空白文字 = "（还没有发生什么）";
    static constexpr int 最多行数 = 10;

    eng::GameObject* 便签 = nullptr; // shown while open
    eng::TextLabel* 文字 = nullptr;
    eng::BoxCollider* 按钮 = nullptr; // the button beside the bell
    bool 展开 = false;

    void start() override;
    void update() override;
    void 切换();
    // Lines back from the newest that the note is paged to.
    size_t 翻回() const { return 翻回_; }

  private:
    void 处理输入();
    void 刷新文字();
    bool 指针在便签上() const;
    bool 按下按钮() const;
    size_t 翻回_ = 0;
    std::optional<std::vector<std::string>> 已示行_;
    size_t 已示翻回_ = 0;
};

// The note and its button in the battle scene being built.
战报面板& 放置战报面板(eng::World& 世界);
