// 趣闻: the trivia panel beside the enlarged card in the codex. It types the card's little story, keeps
// it while the card is enlarged, erases it once the card is closed, and goes.
#pragma once

#include "engine/object.h"
#include "engine/sequence.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace eng {
class TextLabel;
class World;
} // namespace eng

struct 趣闻条目 {
    std::string_view 卡名;
    std::string_view 文本; // rich text: <br> breaks a line, colour tags allowed
};
// Every card of the game's own table that has a story, the designers' thanks among them.
std::span<const 趣闻条目> 趣闻表();
// A player-made card's own "趣闻" field, else the table's text; none when the card has no story.
std::optional<std::string> 趣闻文本(const std::string& 卡名);

class 趣闻 final : public eng::Component {
  public:
    static constexpr double 每字秒数 = 0.03;
    std::string 内容; // the card's name
    eng::TextLabel* 文字 = nullptr;

    void start() override;

  private:
    eng::Sequence 讲述(std::string 文本);
};

// The panel for the card, under "置顶文字"; null when the card has no story or "置顶文字" is missing.
趣闻* 打开趣闻(eng::World& 世界, const std::string& 卡名);
