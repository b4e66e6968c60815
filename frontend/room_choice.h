// 选关 and 选关按钮: the room choice panel of the scene "选关". Four rooms are drawn from the room table and
// shown as buttons; the first one pressed takes the player there through the curtain and the panel ignores
// every later press. The panel also carries the run's deck button.
#pragma once

#include "engine/object.h"
#include "engine/sequence.h"

#include <array>
#include <string>
#include <string_view>

namespace eng {
class AudioSource;
class TextLabel;
class World;
class Random;
} // namespace eng

class 选关 final : public eng::Component {
  public:
    static constexpr const char* 场景名 = "选关";
    static constexpr float 停留高度 = 0.5f;
    static constexpr float 入场高度 = 8;

    std::string 音效;
    std::string 按钮 = "选关按钮";
    std::string 卡组 = "卡组按钮";
    bool 已点击 = false;

    void start() override;

  private:
    eng::Sequence 入场();
    eng::AudioSource* 音源_ = nullptr;
};

class 选关按钮 final : public eng::Component {
  public:
    // The room table: each name with the number of its entries among the 18.
    struct 房间 {
        std::string_view 名;
        int 份数;
    };
    static constexpr std::array<房间, 4> 房间表{
        {{"商店", 1}, {"战斗", 10}, {"新增卡牌", 3}, {"随机事件", 4}}};
    static constexpr int 总份数 = 18;

    int 类别 = 0;
    int 位置 = 0;
    std::string 文字;
    std::string 音效;
    bool 已按下 = false;
    eng::TextLabel* 标签 = nullptr;

    // The room of one draw of k in [0, 18).
    static std::string_view 房间名(int k);
    // The kind of a room by its name: 1 商店, 2 战斗, 3 新增卡牌, 4 随机事件, 0 for anything else.
    static int 类别of(std::string_view 名);
    static eng::Vec3 布局(int 位置);

    void start() override;
    void update() override;
    void on_pointer_down() override;
    int focus_rank() const override { return 1; }

  private:
    eng::AudioSource* 音源_ = nullptr;
};

void 注册选关场景(eng::World& 世界);
