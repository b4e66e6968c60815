// 地图父对象: the scrolling parent of the run map's nodes and roads. The wheel, a drag with the primary
// button and the coasting after a drag move it up and down, held between the first row and the boss.
#pragma once

#include "engine/object.h"

#include <string>

class 地图父对象 final : public eng::Component {
  public:
    // Scroll distance per wheel unit, in the map's units (a row is 3 apart): one notch, one row.
    float 滚轮灵敏度 = 3;
    float currentSpeed = 0; // map units per second
    // The template of the deck button, made once when the map opens (when the game has it).
    std::string 卡组 = "卡组按钮";
    eng::Vec3 卡组按钮位置{-7.4f, -3.9f, 0};

    void start() override;
    void update() override;

  private:
    // World units per map unit: the map hangs under a scaled anchor.
    float 每单位() const;
    void 滚动(float 帧时);
    void 夹住();
};
