// 趣闻.
#include "decks/trivia.h"

#include "core/background.h"
#include "core/picture_names.h"
#include "core/text_tools.h"
#include "engine/sprite.h"
#include "engine/text_label.h"
#include "engine/world.h"

#include <algorithm>

namespace {
constexpr eng::Color k趣闻墨色{0.16f, 0.14f, 0.12f, 1};
} // namespace

std::optional<std::string> 趣闻文本(const std::string& 卡名) {
    // A player-made card is answered from its own field alone: when that field is blank there is
    // no story, and the table is not tried even if it holds the same name.
    if (std::ranges::find(背景::DIY卡牌, 卡名) != 背景::DIY卡牌.end()) {
        std::string 文本 = 背景::获取卡牌属性(卡名, "趣闻");
        return 全是空白(文本) ? std::nullopt : std::optional(std::move(文本));
    }
    const auto 表 = 趣闻表();
    const auto 项 = std::ranges::find(表, std::string_view(卡名), &趣闻条目::卡名);
    return 项 == 表.end() ? std::nullopt : std::optional(std::string(项->文本));
}

趣闻* 打开趣闻(eng::World& 世界, const std::string& 卡名) {
    eng::GameObject* 顶层 = 世界.find("置顶文字");
    // Checked before anything is created, so a card without a story leaves no empty panel behind;
    // start() looks the text up again from 内容.
    if (!顶层 || !趣闻文本(卡名)) {
        return nullptr;
    }
    auto& o = 世界.create("趣闻", 顶层);
    o.transform.local_position = {5.3f, 1, 0};
    // A slip of paper of its own, so the story reads over the column of cards behind it.
    auto& 板 = 世界.create("趣闻底", &o);
    板.transform.local_position = {0, 0, 0.005f};
    auto& 纸 = 板.add<eng::SpriteRenderer>();
    纸.set_picture(图名::提示框);
    纸.size = {5.2f, 2.8f};
    纸.sorting_layer = "UI";
    auto& 标签 = o.add<eng::TextLabel>();
    标签.rect = {4.6f, 2.3f};
    标签.font_size = 3.2f;
    标签.color = k趣闻墨色;
    标签.align = eng::TextAlign::TopLeft;
    标签.sorting_layer = "UI";
    标签.order_in_layer = 1;
    // Nothing shows until 讲述 raises this limit one character at a time.
    标签.max_visible_characters = 0;
    auto& 闻 = o.add<趣闻>();
    闻.内容 = 卡名;
    闻.文字 = &标签;
    return &闻;
}

void 趣闻::start() {
    auto 文本 = 趣闻文本(内容);
    if (!文本 || !文字) {
        object().destroy();
        return;
    }
    start_sequence(讲述(std::move(*文本)));
}

eng::Sequence 趣闻::讲述(std::string 文本) {
    // Tags count as characters here, so a coloured line pauses a moment before it shows.
    const int n = 字符数(文本);
    // The count above has to come before this move, which hands the string over to the label.
    文字->text = std::move(文本);
    for (int i = 1; i <= n; ++i) {
        文字->max_visible_characters = i;
        co_await eng::Seconds{每字秒数};
    }
    co_await eng::Until{[] { return 背景::展示卡牌; }};
    // Runs down to 0 inclusive, so the label is blank before the object goes. For 100 characters
    // that is 101 steps of 0.03 s, about 3 seconds.
    for (int i = n; i >= 0; --i) {
        文字->max_visible_characters = i;
        co_await eng::Seconds{每字秒数};
    }
    object().destroy();
}
