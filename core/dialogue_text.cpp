// 对话文本: one pass over the lines with an "inside the wanted section" flag. A line holding the full-width
// colon is always an entry, so a title written with "：" reads as an entry and its section cannot be asked
// for.
#include "core/dialogue_text.h"

#include "core/text_tools.h"

namespace {

constexpr std::string_view k冒号 = "：";
constexpr std::string_view k字节序标记 = "\xEF\xBB\xBF";

// The next line of 文件 from 起, which moves past its ending (LF, CR or CRLF).
std::string_view 下一行(std::string_view 文件, size_t& 起) {
    const size_t 止 = std::min(文件.find_first_of("\r\n", 起), 文件.size());
    const std::string_view 行 = 文件.substr(起, 止 - 起);
    起 = 止 + 1;
    if (止 + 1 < 文件.size() && 文件[止] == '\r' && 文件[止 + 1] == '\n') {
        ++起;
    }
    return 行;
}

对话条目 拆条目(std::string_view 行, size_t 冒) {
    std::string_view 人 = 去除空白(行.substr(0, 冒));
    对话条目 条{.说话者 = {}, .内容 = std::string(去除空白(行.substr(冒 + k冒号.size()))), .在左边 = false};
    for (const std::string_view 边 : {std::string_view("左"), std::string_view("右")}) {
        if (人.starts_with(边)) {
            条.在左边 = 边 == "左";
            人.remove_prefix(边.size());
            break;
        }
    }
    条.说话者 = std::string(人);
    return 条;
}

} // namespace

std::vector<对话条目> 对话文本::读取段落(std::string_view 文件, std::string_view 段落名) {
    if (文件.starts_with(k字节序标记)) {
        文件.remove_prefix(k字节序标记.size());
    }
    std::vector<对话条目> 条目;
    bool 在段内 = false;
    for (size_t 起 = 0; 起 < 文件.size();) {
        const std::string_view 行 = 去除空白(下一行(文件, 起));
        if (行.empty()) {
            continue;
        }
        const size_t 冒 = 行.find(k冒号);
        if (冒 == std::string_view::npos) {
            if (在段内) {
                break;
            }
            在段内 = 行 == 段落名;
        } else if (在段内) {
            if (对话条目 条 = 拆条目(行, 冒); !条.内容.empty()) {
                条目.push_back(std::move(条));
            }
        }
    }
    return 条目;
}
