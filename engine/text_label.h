// Text drawn in the world or on a canvas: rich-text markup (see rich_text.h), wrapping inside a box,
// alignment, shrinking to fit, and per-character quads that game code may displace.
#pragma once

#include "engine/font.h"
#include "engine/picture.h"
#include "engine/render.h"
#include "engine/rich_text.h"

#include <string>
#include <vector>

namespace eng {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// One visible character as laid out, in the label's local units (y up).
struct CharQuad {
    Vec2 corners[4];   // bottom-left, bottom-right, top-right, top-left of the glyph's ink or the sprite
    char32_t code = 0; // 0 for an inline sprite
    int index = 0;     // position among the visible characters
    Color color;       // the character's own colour; its rgb applies only with own_color
    bool own_color = false;
    bool underline = false;
    // Game code may set this every frame to move the character; it is kept until the next relayout.
    Vec2 offset{};
};

class TextLabel final : public Renderer {
  public:
    std::string text;
    float font_size = 3; // the em height in local units is font_size / 10
    Color color{};
    TextAlign align = TextAlign::TopLeft;
    // Box centred on the object; a width of 0 lays the text out on one line (except at breaks).
    Vec2 rect{0, 0};
    bool wrap = true;
    // Shrinks the size from font_size (at most max_size) down to min_size until the text fits rect.
    bool auto_size = false;
    float min_size = 1, max_size = 100;
    int max_visible_characters = -1; // -1 shows all; counts visible characters, never tags
    FontFace face = FontFace::Body;
    // Numbers on cards and units: a bar across the stem of each 7, so that at a glance and at the smallest
    // sizes it never reads as a 1.
    bool crossed_sevens = false;

    int character_count();
    // Height of the whole text at the current width and size, in local units.
    float preferred_height();
    // font_size after auto-sizing.
    float effective_font_size();
    const std::vector<CharQuad>& characters();
    std::vector<CharQuad>& characters_mut();
    // Lays out anew on next use even though no input changed (e.g. a sprite's picture appeared).
    void refresh();
    void draw(DrawContext& ctx) override;

  private:
    // What a character needs to be drawn, kept beside its public quad.
    struct CharDraw {
        FontFace source = FontFace::Ui;
        bool bold = false;
        bool drawable = false;
        float em = 0;
        Vec2 pen;
        float advance = 0;
        PicturePtr sprite;
        const AtlasGlyph* glyph = nullptr; // cached for glyph_bucket
        int glyph_bucket = 0;
    };
    // Metrics of a parsed character in em units, independent of the size it is shown at.
    struct Shaped {
        GlyphMetrics glyph;
        LineMetrics line;
        FontFace source = FontFace::Ui;
        bool drawable = false;
        PicturePtr sprite;
    };
    struct Line {
        size_t begin, end; // range of parsed characters, the closing break excluded
        float width, ascent, descent, skip;
    };
    // The inputs the current layout was built from; layout is rebuilt only when one changes.
    struct Inputs {
        std::string text;
        float font_size = 0;
        Vec2 rect;
        FontFace face = FontFace::Body;
        TextAlign align = TextAlign::TopLeft;
        bool wrap = false, auto_size = false;
        float min_size = 0, max_size = 0;
    };

    void ensure_layout();
    bool inputs_changed() const;
    void reshape();
    float em_of(size_t i, float size) const;
    void break_lines(float size);
    void add_line(size_t begin, size_t end, float size);
    bool fits(float size);
    float fitted_size();
    void place_characters(float size);
    void draw_char(DrawContext& ctx, const Mat4& m, float pixels_per_unit, size_t i);

    Inputs last_;
    bool dirty_ = true;
    bool reshape_ = true;
    std::vector<RichChar> chars_;
    std::vector<Shaped> shaped_;
    std::vector<Line> lines_;
    std::vector<CharQuad> quads_;
    std::vector<CharDraw> draws_;
    float size_ = 0, height_ = 0;
};

} // namespace eng
