// 效果段: an effect text cut into segments, a segment into its condition and actions, and words.
#include "effects/effect_text.h"

#include "core/text_tools.h"

namespace {
// The full-width comma takes several bytes in UTF-8, hence the size() when stepping over it.
constexpr std::string_view k段分隔 = "，";
// The spaces belong to the keyword: "那么" without one on each side does not split a segment.
constexpr std::string_view k那么 = " 那么 ";
constexpr std::string_view k否则 = " 否则 ";
constexpr std::string_view k如果 = "如果 ";
constexpr std::string_view k否则在前 = "'否则' 不能出现在 '那么' 之前";

std::string 修剪(std::string_view 文本) {
    return std::string(去除空白(文本));
}
} // namespace

std::vector<std::string_view> 切分效果段(std::string_view 效果文本) {
    std::vector<std::string_view> 各段;
    for (;;) {
        const size_t at = 效果文本.find(k段分隔);
        const std::string_view 段 = 去除空白(效果文本.substr(0, at));
        if (!段.empty()) {
            各段.push_back(段);
        }
        // The last piece has been stored by now, since substr(0, npos) takes all that is left.
        if (at == std::string_view::npos) {
            return 各段;
        }
        效果文本.remove_prefix(at + k段分隔.size());
    }
}

// An empty text gives one empty word, so the result is never empty.
std::vector<std::string_view> 按空格拆词(std::string_view 文本) {
    std::vector<std::string_view> 各词;
    for (;;) {
        const size_t at = 文本.find(' ');
        各词.push_back(文本.substr(0, at));
        if (at == std::string_view::npos) {
            return 各词;
        }
        文本.remove_prefix(at + 1);
    }
}

std::string 去掉如果(std::string_view 文本) {
    std::string 结果;
    结果.reserve(文本.size());
    // For "如果 甲 如果 乙" the pieces "", "甲 " and "乙" are appended, giving "甲 乙". A "如果" without a
    // space after it stays.
    for (size_t at; (at = 文本.find(k如果)) != std::string_view::npos;) {
        结果.append(文本.substr(0, at));
        文本.remove_prefix(at + k如果.size());
    }
    结果.append(文本);
    return 修剪(结果);
}

std::optional<那么两侧> 按那么拆分(std::string_view 段) {
    const size_t at = 段.find(k那么);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view 其后 = 段.substr(at + k那么.size());
    // Anything from a second " 那么 " on is dropped. Both views point into 段.
    return 那么两侧{段.substr(0, at), 其后.substr(0, 其后.find(k那么))};
}

解析结果<效果段> 拆分效果段(std::string_view 段) {
    const auto 两侧 = 按那么拆分(段);
    // Without " 那么 " the whole segment is one action, even if it contains " 否则 ".
    if (!两侧) {
        return 效果段{std::nullopt, 修剪(段), {}};
    }
    // The part before the first " 那么 " starts at offset 0, so its length is the keyword's
    // position.
    const size_t 那么处 = 两侧->前.size();
    const size_t 否则处 = 段.find(k否则);
    if (否则处 == std::string_view::npos) {
        return 效果段{去掉如果(两侧->前), 修剪(两侧->后), {}};
    }
    if (否则处 < 那么处) {
        return 解析错误{std::string(k否则在前)};
    }
    // In "甲 那么 否则 乙" the two words share a space: nothing to do when the condition holds.
    const size_t 那么末 = 那么处 + k那么.size();
    // In that shared-space case 否则处 is one less than 那么末, and the subtraction would wrap to a huge
    // length; the comparison yields an empty action instead.
    const std::string_view 那么部分 =
        否则处 > 那么末 ? 段.substr(那么末, 否则处 - 那么末) : std::string_view{};
    return 效果段{去掉如果(两侧->前), 修剪(那么部分), 修剪(段.substr(否则处 + k否则.size()))};
}
