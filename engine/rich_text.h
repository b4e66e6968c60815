// Rich-text markup of labels: a few tags in angle brackets turn into per-character styles. Kept free of
// SDL and fonts so the markup rules can be checked on their own.
//
//   <br>                         line break (a plain "\n" too)
//   <b> </b>  <u> </u>           bold, underline
//   <nobr> </nobr>               the enclosed characters stay on one line when the text wraps (a run
//                                wider than the box still breaks where it overflows)
//   <color=red> <color=#RRGGBB> <color=#RRGGBBAA> </color>
//   <size=N> (absolute font size) <size=N%> (relative to the label's size) </size>
//   <sprite name="X"> or <sprite name=X>   picture X inline, as one character
//   <lt>                         a literal "<" (what escape_rich_text writes)
//
// Tags nest and close independently of each other; a closing tag with nothing open does nothing. Anything
// between angle brackets that is not one of these is shown as it was written.
#pragma once

#include "engine/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct TextStyle {
    bool bold = false;
    bool underline = false;
    bool no_break = false;
    std::optional<Color> color; // none: the label's own colour
    float size = 0;             // absolute font size from <size=N>; 0 when the size is relative
    float size_scale = 1;       // factor of the label's font size from <size=N%>
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

enum class RichKind { Glyph, Sprite, LineBreak };

// One entry of parsed text. Glyphs and sprites are the visible characters; line breaks are listed in
// order with them but are not visible and do not count.
struct RichChar {
    RichKind kind = RichKind::Glyph;
    char32_t code = 0;  // the code point of a glyph
    std::string sprite; // the picture name of a sprite
    TextStyle style;
};

std::vector<RichChar> parse_rich_text(std::string_view text);
// Text from outside the game (another player's) shown exactly as written: no tag in it takes effect.
std::string escape_rich_text(std::string_view text);
int visible_count(const std::vector<RichChar>& chars);

// A colour name (red, green, blue, yellow, white, black, orange, purple, grey, gray, cyan, magenta) or
// #RRGGBB / #RRGGBBAA; none for anything else.
std::optional<Color> parse_color(std::string_view value);

} // namespace eng
