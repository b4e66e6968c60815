// 更新日志与待办事项: the settings' note of what changed in each version and what is still to come. It
// grows a little under the pointer and folds away sideways when pressed.
#pragma once

#include "engine/object.h"
#include "frontend/sound.h"

#include <string>
#include <string_view>

namespace eng {
class World;
}

class 更新日志与待办事项 final : public eng::Component {
  public:
    static constexpr float 展开比例 = 14;
    std::string 音效 = 音名::点击;
    int 关闭x = 1, 关闭y = 1;

    void start() override;
    void update() override;
    void on_pointer_down() override;
    int focus_rank() const override { return 1; }
};

// The two columns of the note, newest version first.
std::string_view 更新日志文本();
std::string_view 待办事项文本();

// Registers the template "更新日志与代办事项" the settings' sixth option instantiates.
void 注册更新日志模板(eng::World& 世界);
