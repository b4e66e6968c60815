// 设置, 设置选项 and 设置滑动管理: the settings screen, a scrolling list of options.
#pragma once

#include "engine/math.h"
#include "engine/object.h"
#include "frontend/sound.h"

#include <string>

namespace eng {
class SpriteRenderer;
class TextLabel;
class World;
} // namespace eng

class 设置选项 final : public eng::Component {
  public:
    static constexpr float 行间距 = 1.35f;
    // The save and every player-made card go only on a second press within this time.
    static constexpr double 删除确认秒数 = 3;
    static inline float 设置偏移 = 0;
    static inline float 设置流速 = 0;

    int 位置 = 0;
    eng::TextLabel* 文字 = nullptr;
    eng::SpriteRenderer* 精灵渲染器 = nullptr;
    std::string 音效 = 音名::点击;
    eng::Vec3 按下世界位置{};

    void start() override;
    void update() override;
    void on_pointer_down() override;
    void on_pointer_click() override;
    int focus_rank() const override { return 1; }
    void 变化(const std::string& 文本, bool 值);
    void 变化字号(int 级);
    void 变化速度(int 速度);

  private:
    void 显示();
    void 执行();
    void 删除存档();
    bool 按住_ = false;
    double 首次删除点击时刻_ = -999;
};

class 设置滑动管理 final : public eng::Component {
  public:
    float 起始Y = 0;
    void awake() override;
    void update() override;
};

// Builds the list: every option and the leave button.
class 设置 final : public eng::Component {
  public:
    void start() override;
};

void 搭建设置界面(eng::World& 世界);
