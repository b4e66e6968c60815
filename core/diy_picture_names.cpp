// DIY图片名.
#include "core/diy_picture_names.h"

#include "engine/utf8.h"

namespace {

// Builds the file names of card pictures and recognises them by their start. Writing and matching
// both go through DIY文件名部分, so a change to its replacements or to this limit would stop files
// already saved from matching their cards.
constexpr size_t kDIY名字部分上限 = 64;

bool 文件系统拒收(char32_t c) {
    return c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
           c == '<' || c == '>' || c == '|' || c == eng::kReplacementChar;
}

} // namespace

std::string_view DIY图片标记(DIY图片种类 种类) {
    return 种类 == DIY图片种类::手牌 ? "_手牌_" : "_单位_";
}

std::string DIY文件名部分(std::string_view 名字) {
    std::string 出;
    size_t i = 0;
    while (i < 名字.size()) {
        const size_t 起 = i;
        const char32_t c = eng::next_code_point(名字, i);
        std::string_view 字 = 名字.substr(起, i - 起);
        if (文件系统拒收(c)) {
            字 = "_";
        } else if (名字.substr(起).starts_with("..")) {
            字 = "_";
            // Steps over both dots, so "a..b" becomes "a_b".
            i = 起 + 2;
        }
        // Tested before appending, so a character goes in whole or not at all: at 63 bytes, one of
        // 3 bytes ends the name there.
        if (出.size() + 字.size() > kDIY名字部分上限) {
            break;
        }
        出 += 字;
    }
    // A bare "." would name the folder itself.
    return 出.empty() || 出 == "." ? "_" : 出;
}

std::string DIY图片文件名(std::string_view 名字, DIY图片种类 种类, long long 刻) {
    return DIY文件名部分(名字) + std::string(DIY图片标记(种类)) + std::to_string(刻) + ".png";
}

bool 是这张卡的图片(std::string_view 文件名, std::string_view 名字, DIY图片种类 种类) {
    return 文件名.starts_with(DIY文件名部分(名字) + std::string(DIY图片标记(种类)));
}
