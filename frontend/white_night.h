// 特效: the White Night caption overlay. Beside the camera's zoom it names each converted unit in turn
// with its apostle line, then grows and fades away.
#pragma once

#include "engine/object.h"
#include "engine/sequence.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace eng {
class TextLabel;
class World;
} // namespace eng
class 单位;

// Each frame a progress value grows by a fiftieth of what is left to 1000: the pace the zoom and the
// caption share.
struct 进度条 {
    float 值 = 0;
    bool 未完() const { return std::ceil(值) < 1000; }
    void 前进() { 值 += (1000 - 值) / 50; }
};

class 特效 final : public eng::Component {
  public:
    static constexpr int 使徒数 = 12;
    std::array<eng::TextLabel*, 使徒数> 文字数组{};
    eng::TextLabel* 字幕 = nullptr;
    std::vector<std::string> 音效;

    void start() override;
    // The k-th line (1 to 12); the fourth also names the third apostle.
    static std::string 使徒台词(int k, const std::string& 名, const std::string& 前一位);

  private:
    eng::Sequence 演出();
};

// The units the White Night converted (side 8), in board order, twelve at most.
std::vector<单位*> 白夜使徒(eng::World& 世界);
// Creates the overlay under the screen canvas "画布"; nothing without one.
void 放置白夜特效(eng::World& 世界);
