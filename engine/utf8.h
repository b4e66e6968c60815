// UTF-8 as the game reads text from any source: a broken sequence becomes U+FFFD one byte at a time, so
// such text still shows up instead of stopping whatever reads it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point at s[i] and moves i past it (one byte for a broken sequence).
char32_t next_code_point(std::string_view s, size_t& i);
// The text with every byte that is not part of a well-formed character replaced by "�".
std::string valid_utf8(std::string_view s);

} // namespace eng
