// 卡牌文字: the jitter markers and visible characters of card labels.
#include "hand/card_text.h"

#include "engine/rich_text.h"

namespace {

std::string 去掉全部(std::string 文字, std::string_view 片段) {
    for (size_t p; (p = 文字.find(片段)) != std::string::npos;) {
        文字.erase(p, 片段.size());
    }
    return 文字;
}

} // namespace

std::string 去掉抖动标记(std::string 文字) {
    return 去掉全部(去掉全部(std::move(文字), 抖动开), 抖动关);
}

int 可见字数(std::string_view 文字) {
    return eng::visible_count(eng::parse_rich_text(文字));
}
