// 开局选项: what the starter-deck screen offers beside the decks. With a stored run: the run's seed, row and
// scraps, "继续" and "放弃本局" (a second click gives it up). For a new run: a field for a typed seed and
// the daily challenge.
#pragma once

#include "engine/object.h"

#include <string>

namespace eng {
class TextLabel;
class World;
} // namespace eng

// The typed seed: a click takes the keyboard, digits and Backspace edit it, Return or a click elsewhere
// lets it go. Every edit sets the next run's seed (none while it is empty or out of range).
class 种子输入框 final : public eng::Component {
  public:
    static constexpr const char* 空白提示 = "点此输入种子";
    eng::TextLabel* 标签 = nullptr;
    std::string 数字;
    bool 输入中 = false;

    void start() override;
    void update() override;
    void on_pointer_up() override;
    int focus_rank() const override { return 1; }

  private:
    void 改动();
    void 刷新标签();
    bool 刚点中_ = false;
};

void 放置存档选项(eng::World& 世界);
void 放置开局选项(eng::World& 世界);

inline constexpr const char* 放弃确认文字 = "再点一次放弃本局";
