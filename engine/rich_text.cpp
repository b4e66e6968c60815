/*
 * Turns tagged text into a flat list of characters, line breaks and sprites, so that code using
 * the list needs no knowledge of tags. Parser walks the string once: a recognised tag changes the
 * style stack or adds an entry, and an unrecognised one is read on as ordinary text. An entry on
 * the stack holds a complete style, not a difference, so the top one is the style in effect and
 * push() stamps it on what it adds. The escape function relies on the same parser, which turns the
 * lt tag back into a plain character.
 */
#include "engine/rich_text.h"

#include "engine/utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace eng {

namespace {

// Folds ASCII letters alone and ignores the locale; other bytes, including UTF-8 ones, must match
// exactly.
bool iequals(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// Strips one pair of matching quotes. A lone quote or a mixed pair stays in the value; the size
// check keeps a single quote character from counting as both ends.
std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

std::optional<unsigned> hex_byte(std::string_view two) {
    unsigned v = 0;
    auto [end, ec] = std::from_chars(two.data(), two.data() + two.size(), v, 16);
    // from_chars stops at the first bad digit and still reports success, so "1G" is caught by the
    // end check.
    if (ec != std::errc{} || end != two.data() + two.size()) {
        return std::nullopt;
    }
    return v;
}

std::optional<Color> parse_hex_color(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    // Alpha starts at 255, so six digits give an opaque colour: FF8000 becomes 255, 128, 0, 255.
    unsigned parts[4] = {0, 0, 0, 255};
    for (size_t k = 0; k * 2 < hex.size(); ++k) {
        auto v = hex_byte(hex.substr(k * 2, 2));
        if (!v) {
            return std::nullopt;
        }
        parts[k] = *v;
    }
    return Color::rgba8(parts[0], parts[1], parts[2], parts[3]);
}

// Absolute or relative size of a <size=...> tag; sizes must be positive.
std::optional<TextStyle> parse_size(std::string_view v, TextStyle base) {
    const bool relative = !v.empty() && v.back() == '%';
    if (relative) {
        v.remove_suffix(1);
    }
    float n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // from_chars also accepts "inf" and "nan", hence the isfinite test; the end check refuses
    // trailing text such as "12px".
    if (v.empty() || ec != std::errc{} || end != v.data() + v.size() || !std::isfinite(n) || n <= 0) {
        return std::nullopt;
    }
    // The two fields are set together so that an inner size replaces an outer one: "150%" gives
    // size 0 and scale 1.5, "24" gives size 24 and scale 1. Percentages do not multiply, so 50%
    // inside 50% is still 0.5.
    base.size = relative ? 0 : n;
    base.size_scale = relative ? n / 100 : 1;
    return base;
}

class Parser {
  public:
    explicit Parser(std::string_view s) : s_(s) {}

    std::vector<RichChar> run() {
        // The loop has no step of its own: try_tag or next_code_point must move i forward.
        for (size_t i = 0; i < s_.size();) {
            if (s_[i] == '<' && try_tag(i)) {
                continue;
            }
            const char32_t cp = next_code_point(s_, i);
            // Dropping the carriage return makes "\r\n" a single line break.
            if (cp == '\n') {
                push(RichKind::LineBreak);
            } else if (cp != '\r') {
                push(RichKind::Glyph, cp == '\t' ? U' ' : cp);
            }
        }
        return std::move(out_);
    }

  private:
    // Applies the tag starting at s_[i] and moves past it; false leaves i alone so the '<' shows.
    bool try_tag(size_t& i) {
        // Another opening bracket before the closing one means the first was plain text, as in "a
        // < b" followed by a real tag. Quotes get no special treatment, so a value cannot contain
        // either bracket.
        const size_t close = s_.find_first_of("<>", i + 1);
        if (close == std::string_view::npos || s_[close] != '>') {
            return false;
        }
        if (!apply(s_.substr(i + 1, close - i - 1))) {
            return false;
        }
        i = close + 1;
        return true;
    }

    bool apply(std::string_view tag) {
        const size_t eq = tag.find('=');
        const std::string_view name = tag.substr(0, eq);
        const std::string_view value =
            eq == std::string_view::npos ? std::string_view{} : unquote(tag.substr(eq + 1));
        if (eq == std::string_view::npos) {
            return apply_plain(name);
        }
        if (iequals(name, "color")) {
            auto c = parse_color(value);
            if (c) {
                // Starts from the style in effect, so the new tag changes the colour and inherits
                // the rest.
                TextStyle s = current();
                s.color = c;
                styles_.push_back({Opened::Color, s});
            }
            return c.has_value();
        }
        if (iequals(name, "size")) {
            auto s = parse_size(value, current());
            if (s) {
                styles_.push_back({Opened::Size, *s});
            }
            return s.has_value();
        }
        // The tag is split at its first equals sign, which leaves "sprite name", with exactly one
        // space, as the name to match. An empty picture name is refused and the tag stays visible.
        if (iequals(name, "sprite name") && !value.empty()) {
            push(RichKind::Sprite, 0, std::string(value));
            return true;
        }
        return false;
    }

    bool apply_plain(std::string_view name) {
        if (iequals(name, "lt")) {
            push(RichKind::Glyph, U'<');
            return true;
        }
        if (iequals(name, "br") || iequals(name, "br/") || iequals(name, "br /")) {
            push(RichKind::LineBreak);
            return true;
        }
        static constexpr std::pair<std::string_view, Opened> kClosers[] = {{"/b", Opened::Bold},
                                                                           {"/u", Opened::Underline},
                                                                           {"/nobr", Opened::NoBreak},
                                                                           {"/color", Opened::Color},
                                                                           {"/size", Opened::Size}};
        for (auto [closer, kind] : kClosers) {
            if (iequals(name, closer)) {
                // The tag counts as handled even if nothing of this kind is open, so a stray
                // closer disappears from the text.
                close(kind);
                return true;
            }
        }
        TextStyle s = current();
        if (iequals(name, "b")) {
            s.bold = true;
            styles_.push_back({Opened::Bold, s});
            return true;
        }
        if (iequals(name, "u")) {
            s.underline = true;
            styles_.push_back({Opened::Underline, s});
            return true;
        }
        if (iequals(name, "nobr")) {
            s.no_break = true;
            styles_.push_back({Opened::NoBreak, s});
            return true;
        }
        return false;
    }

    enum class Opened { Bold, Underline, NoBreak, Color, Size };
    struct Open {
        Opened kind;
        TextStyle style; // the style in effect while this tag is the innermost open one
    };

    // Closing restores each property to what the tags still open say, so overlapping tags such as
    // <color=red><b>x</color>y</b> keep y bold.
    void close(Opened kind) {
        auto it =
            std::find_if(styles_.rbegin(), styles_.rend(), [&](const Open& o) { return o.kind == kind; });
        if (it == styles_.rend()) {
            return;
        }
        // A reverse iterator's base() points one element past the one it refers to, so it is
        // advanced first to erase the match itself.
        styles_.erase(std::next(it).base());
        // Entries above the removed one had copied its property, so the styles are rebuilt from
        // the bottom up. Color and Size entries read their own value before being overwritten,
        // which keeps it for the next rebuild.
        TextStyle s;
        for (Open& o : styles_) {
            switch (o.kind) {
            case Opened::Bold:
                s.bold = true;
                break;
            case Opened::Underline:
                s.underline = true;
                break;
            case Opened::NoBreak:
                s.no_break = true;
                break;
            case Opened::Color:
                s.color = o.style.color;
                break;
            case Opened::Size:
                s.size = o.style.size;
                s.size_scale = o.style.size_scale;
                break;
            }
            o.style = s;
        }
    }

    TextStyle current() const { return styles_.empty() ? TextStyle{} : styles_.back().style; }

    void push(RichKind kind, char32_t code = 0, std::string sprite = {}) {
        out_.push_back({kind, code, std::move(sprite), current()});
    }

    // A view of the caller's text, which must outlive run(); sprite names are copied out of it.
    std::string_view s_;
    std::vector<Open> styles_;
    std::vector<RichChar> out_;
};

} // namespace

std::optional<Color> parse_color(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        return parse_hex_color(value.substr(1));
    }
    static constexpr std::pair<std::string_view, unsigned> kNames[] = {
        {"red", 0xFF0000},   {"green", 0x00FF00}, {"blue", 0x0000FF},   {"yellow", 0xFFFF00},
        {"white", 0xFFFFFF}, {"black", 0x000000}, {"orange", 0xFF8000}, {"purple", 0xA020F0},
        {"grey", 0x808080},  {"gray", 0x808080},  {"cyan", 0x00FFFF},   {"magenta", 0xFF00FF}};
    for (auto [name, rgb] : kNames) {
        if (iequals(value, name)) {
            // Unpacks 0xRRGGBB: orange, 0xFF8000, gives 255, 128 and 0.
            return Color::rgba8(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
        }
    }
    return std::nullopt;
}

std::vector<RichChar> parse_rich_text(std::string_view text) {
    return Parser(text).run();
}

std::string escape_rich_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Replacing the opening bracket is enough, because the parser looks for a tag nowhere
        // else. Going byte by byte is fine in UTF-8, where that byte does not occur inside a
        // longer character.
        out += c == '<' ? std::string_view("<lt>") : std::string_view(&c, 1);
    }
    return out;
}

int visible_count(const std::vector<RichChar>& chars) {
    return int(std::ranges::count_if(chars, [](const RichChar& c) { return c.kind != RichKind::LineBreak; }));
}

} // namespace eng
