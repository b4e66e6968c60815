// 摄像机: the controller on the main camera. It keeps the visible area known, shakes the screen, zooms over
// the units of the White Night, darkens the edges for the Apocalypse Bird, shows the birds' full-screen
// pictures and cross-fades the background music. It lives for the whole program.
#pragma once

#include "core/message_center.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/sequence.h"

#include <string>

namespace eng {
class World;
}

class 摄像机 final : public eng::Component {
  public:
    static inline eng::Vec3 摄像机位置{};
    static inline float 半边界高度 = 5;
    static inline float 半边界宽度 = 5 * 16.f / 9;
    static constexpr float 静止尺寸 = 5;

    std::string 终末鸟BGM;
    std::string 原BGM;

    void start() override;
    void update() override;

    void 屏幕抖动(const 消息数据& 幅度);
    void 白夜(const 消息数据&);
    void 终末鸟(const 消息数据&);
    void 鸟CG消息(const 消息数据& 鸟名);
    void 切换BGM(const std::string& 新BGM, float 音量);

    // Creates the controller once; it survives every scene.
    static void 启动(eng::World& 世界);
    // Cross-fades to a scene's music through the controller, or plays it directly without one.
    static void 播放背景音乐(eng::World& 世界, const std::string& 曲目, float 音量 = 0.2f);

  private:
    eng::Sequence 抖动(int 幅度);
    eng::Sequence 白夜镜头();
    eng::Sequence 终末鸟氛围();
    eng::Sequence 播放鸟CG(std::string 鸟名);
    eng::Sequence 音乐渐变(std::string 新BGM, float 音量);
    eng::Sequence 暗角趋向(float 目标);
    eng::SequenceHandle bgm切换协程;
};
