// 缓动: the shared decay wait.
#include "battle/motion.h"

namespace 缓动 {

eng::Sequence 衰减等待(std::function<void()> 每帧) {
    for (float v = 1; std::floor(v * 1000) > 0; v *= 0.9f) {
        if (每帧) {
            每帧();
        }
        co_await eng::NextFrame{};
    }
}

} // namespace 缓动
