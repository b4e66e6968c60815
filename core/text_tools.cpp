// 文字工具: splitting, joining and trimming of stored texts, and numbers written culture-independently.
#include "core/text_tools.h"

#include <charconv>
#include <cmath>

namespace {
// Both blanks take several bytes in UTF-8, so they are matched as whole strings and removed by
// their full size.
constexpr std::string_view kWideBlanks[] = {"\u00A0", "\u3000"};

// Length of the blank at the front (or, with 从尾, the back) of the text; 0 when there is none.
size_t 空白长度(std::string_view 文字, bool 从尾) {
    if (文字.empty()) {
        return 0;
    }
    // Unsigned, because a byte of 128 or more could be negative as a plain char and would then
    // pass as a control character.
    const unsigned char c = 从尾 ? 文字.back() : 文字.front();
    if (c <= 0x20 || c == 0x7F) {
        return 1;
    }
    for (std::string_view w : kWideBlanks) {
        if (从尾 ? 文字.ends_with(w) : 文字.starts_with(w)) {
            return w.size();
        }
    }
    return 0;
}

// from_chars knows only the minus sign; a plus is accepted once, never before a minus.
std::string_view 去掉正号(std::string_view 文字) {
    // "+5" becomes "5"; "+-5" and "++5" still start with a plus afterwards, so the number parsers
    // refuse them.
    if (文字.starts_with('+') && !文字.substr(1).starts_with('-')) {
        文字.remove_prefix(1);
    }
    return 文字;
}

template <class F> std::vector<std::string> 逐段(std::string_view 文字, std::string_view 分隔符, F 收下) {
    std::vector<std::string> 各段;
    // An empty separator is found at 0 every time and would never shorten the text, so the loop
    // would not end.
    if (分隔符.empty()) {
        收下(各段, 文字);
        return 各段;
    }
    for (;;) {
        const size_t at = 文字.find(分隔符);
        // When no separator is left, at is npos and substr takes the whole rest: "a&&b" yields
        // "a", "" and "b".
        收下(各段, 文字.substr(0, at));
        if (at == std::string_view::npos) {
            return 各段;
        }
        文字.remove_prefix(at + 分隔符.size());
    }
}
} // namespace

std::vector<std::string> 分割(std::string_view 文字, std::string_view 分隔符) {
    return 逐段(文字, 分隔符, [](auto& 各段, std::string_view 段) { 各段.emplace_back(段); });
}

std::vector<std::string> 分割去空(std::string_view 文字, std::string_view 分隔符) {
    return 逐段(文字, 分隔符, [](auto& 各段, std::string_view 段) {
        if (!段.empty()) {
            各段.emplace_back(段);
        }
    });
}

std::string 连接(const std::vector<std::string>& 各项, std::string_view 分隔符) {
    std::string 结果;
    for (size_t i = 0; i < 各项.size(); ++i) {
        if (i > 0) {
            结果 += 分隔符;
        }
        结果 += 各项[i];
    }
    return 结果;
}

// The result is a view into the caller's text and must not outlive it. A text of blanks alone is
// used up by the first loop.
std::string_view 去除空白(std::string_view 文字) {
    while (size_t n = 空白长度(文字, false)) {
        文字.remove_prefix(n);
    }
    while (size_t n = 空白长度(文字, true)) {
        文字.remove_suffix(n);
    }
    return 文字;
}

bool 全是空白(std::string_view 文字) {
    return 去除空白(文字).empty();
}

std::optional<int> 解析整数(std::string_view 文字) {
    文字 = 去掉正号(去除空白(文字));
    int 值 = 0;
    const auto [end, ec] = std::from_chars(文字.data(), 文字.data() + 文字.size(), 值);
    // The end check refuses trailing characters such as "12a"; ec covers text without digits and
    // values too large for int.
    if (文字.empty() || ec != std::errc() || end != 文字.data() + 文字.size()) {
        return std::nullopt;
    }
    return 值;
}

std::optional<float> 解析小数(std::string_view 文字) {
    文字 = 去掉正号(去除空白(文字));
    float 值 = 0;
    const auto [end, ec] =
        std::from_chars(文字.data(), 文字.data() + 文字.size(), 值, std::chars_format::general);
    // from_chars also accepts "inf" and "nan", which the finiteness check turns away.
    if (文字.empty() || ec != std::errc() || end != 文字.data() + 文字.size() || !std::isfinite(值)) {
        return std::nullopt;
    }
    return 值;
}

std::string 小数文字(float 值) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, 值);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

int 字符数(std::string_view 文字) {
    int n = 0;
    for (unsigned char c : 文字) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so "卡a", four bytes
        // long, gives 2.
        n += (c & 0xC0) != 0x80;
    }
    return n;
}
