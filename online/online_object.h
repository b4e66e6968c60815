// 联机对象: the one object of online play that survives every scene. Each frame it hands the connection its
// work on the main thread; in the immediate-mode layer it draws the lobby window of the deck builder, the
// window of a lost connection in the battle and the result window.
#pragma once

#include "engine/object.h"
#include "hand/battle_body.h"

#include <string>

namespace eng {
class World;
}

class 联机对象 final : public eng::Component {
  public:
    static constexpr int 窗口ID联机 = 9010;
    // The lobby window keeps where the player dragged it for the life of the object.
    屏幕矩形 联机窗口矩形{10, 70, 340, 235};

    // Creates the object once, kept across scenes.
    static void 启动(eng::World& 世界);

    void update() override;
    void on_gui() override;

  private:
    bool 指针在联机窗口内() const;
    void 绘制结果窗口();
    void 绘制断线窗口();
    void 绘制等待窗口();
    void 绘制联机窗口();
    void 绘制空闲内容();
    void 回到开始界面();
};
