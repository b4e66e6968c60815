// 战报面板: the battle log on a note in the upper left corner, above the cost sun, with its button "战报"
// beside the bell. L or the button opens and closes it, and the choice is kept in the preference store
// for the next battle. It shows the newest lines that fit; the wheel over the note pages back through the
// rest of the log.
#pragma once

#include "engine/object.h"

#include <cstddef>
#include <string>

namespace eng {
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
    size_t 翻回_ = 0;
    size_t 已示条数_ = size_t(-1);
    size_t 已示翻回_ = 0;
};

class 战报按钮 final : public eng::Component {
  public:
    战报面板* 面板 = nullptr;
    void on_pointer_down() override;
};

// The note and its button in the battle scene being built.
战报面板& 放置战报面板(eng::World& 世界);
