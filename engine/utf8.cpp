// UTF-8 decoding and the repair of broken text.
#include "engine/utf8.h"

namespace eng {

// Requires i < s.size(). Each failure advances by a single byte, so what follows a bad lead byte
// is still read: E4 41 gives U+FFFD and then "A".
char32_t next_code_point(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned lead = byte(i);
    int len = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        len = 2, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        len = 3, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        len = 4, cp = lead & 0x07;
    } else {
        ++i;
        return kReplacementChar;
    }
    // The sequence is cut off by the end of the text, so the bytes below must not be read.
    if (i + len > s.size()) {
        ++i;
        return kReplacementChar;
    }
    for (int k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return kReplacementChar;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // The smallest value each length may encode, indexed by length. C0 AF decodes to 0x2F, below
    // 0x80, so this overlong form is rejected, as are surrogates and values past 0x10FFFF.
    static constexpr char32_t kMinForLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinForLength[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacementChar;
    }
    i += len;
    return cp;
}

std::string valid_utf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const size_t start = i;
        // A well-formed U+FFFD takes three bytes, so a one-byte step to it marks a broken byte.
        if (next_code_point(s, i) == kReplacementChar && i - start == 1) {
            out += "\xEF\xBF\xBD";
        } else {
            // Well-formed characters are copied byte for byte, so valid input comes back
            // unchanged.
            out += s.substr(start, i - start);
        }
    }
    return out;
}

} // namespace eng
