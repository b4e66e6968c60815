/*
 * Lays rich text out as lines of character quads and draws them. The getters and draw go through
 * ensure_layout, which does nothing while the inputs match last_; otherwise it parses and shapes
 * the text if needed, picks a size, breaks lines and places characters. chars_ and shaped_ run in
 * step, one entry per parsed character, while quads_ and draws_ run in step without the line
 * breaks. Shaping is in em units, so a change of size or box reuses it.
 */
#include "engine/text_label.h"

#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace eng {

namespace {

constexpr float kEpsilon = 1e-4f;
// Underline band below the baseline, in em.
constexpr float kUnderlineTop = -0.07f, kUnderlineBottom = -0.13f;
// The crossbar of a 7 as shares of its ink box: across the middle of the stem, about a stroke thick.
constexpr float kCrossLeft = 0.05f, kCrossRight = 0.85f, kCrossBottom = 0.38f, kCrossTop = 0.52f;

bool is_space(const RichChar& c) {
    return c.kind == RichKind::Glyph && (c.code == U' ' || c.code == 0x3000);
}

// Ideographs, kana, full-width forms and sprites may be broken around anywhere.
bool is_wide(const RichChar& c) {
    return c.kind == RichKind::Sprite || c.code >= 0x2E80;
}

bool contains(std::u32string_view set, const RichChar& c) {
    return c.kind == RichKind::Glyph && set.find(c.code) != std::u32string_view::npos;
}

// Closing punctuation never starts a line and opening punctuation never ends one; a <nobr> run stays whole.
bool may_break_between(const RichChar& a, const RichChar& b) {
    // Both neighbours have to be inside <nobr>, so a break at the edge of such a run is still
    // possible.
    if (a.style.no_break && b.style.no_break) {
        return false;
    }
    static constexpr std::u32string_view kNoBreakBefore = U"，。、；：！？）」』】》〉…—～·”’,.;:!?)]}%";
    static constexpr std::u32string_view kNoBreakAfter = U"（「『【《〈“‘([{";
    // A break goes after a space, never before it, so spaces stay at the end of the line, where
    // add_line leaves them out of the width.
    if (is_space(b) || contains(kNoBreakBefore, b) || contains(kNoBreakAfter, a)) {
        return false;
    }
    // Two neighbouring Latin letters meet none of these conditions, which keeps a word together.
    return is_space(a) || is_wide(a) || is_wide(b);
}

// Horizontal and vertical placement of an alignment: -1 left/top, 0 centre, 1 right/bottom.
int column_of(TextAlign a) {
    // Relies on TextAlign listing its values row by row, three to a row: BottomLeft is 6, so the
    // column is 6 % 3 - 1 = -1 and the row 6 / 3 - 1 = 1.
    return int(a) % 3 - 1;
}
int row_of(TextAlign a) {
    return int(a) / 3 - 1;
}

} // namespace

int TextLabel::character_count() {
    ensure_layout();
    return int(quads_.size());
}

float TextLabel::preferred_height() {
    ensure_layout();
    return height_;
}

float TextLabel::effective_font_size() {
    ensure_layout();
    return size_;
}

const std::vector<CharQuad>& TextLabel::characters() {
    ensure_layout();
    return quads_;
}

std::vector<CharQuad>& TextLabel::characters_mut() {
    ensure_layout();
    return quads_;
}

void TextLabel::refresh() {
    // Both flags are needed: dirty_ gets past the first test in ensure_layout, and reshape_ makes
    // it look pictures and glyphs up again instead of reusing shaped_.
    dirty_ = true;
    reshape_ = true;
}

bool TextLabel::inputs_changed() const {
    // color, max_visible_characters and crossed_sevens are left out because drawing reads them
    // afresh each time. A new public field that affects placement has to be added here, in Inputs
    // and in ensure_layout.
    return text != last_.text || font_size != last_.font_size || rect != last_.rect || face != last_.face ||
           align != last_.align || wrap != last_.wrap || auto_size != last_.auto_size ||
           min_size != last_.min_size || max_size != last_.max_size;
}

void TextLabel::ensure_layout() {
    if (!dirty_ && !inputs_changed()) {
        return;
    }
    // Compares with the old last_, so it has to come before the assignment below.
    if (reshape_ || text != last_.text || face != last_.face) {
        chars_ = parse_rich_text(text);
        reshape();
    }
    // Filled by position, so the order has to follow the fields of Inputs.
    last_ = {text, font_size, rect, face, align, wrap, auto_size, min_size, max_size};
    dirty_ = reshape_ = false;
    size_ = fitted_size();
    // fitted_size may leave lines_ broken for the last size it tried, which need not be the one it
    // returned, so the lines are broken again.
    break_lines(size_);
    place_characters(size_);
}

void TextLabel::reshape() {
    FontLibrary& fonts = FontLibrary::instance();
    shaped_.assign(chars_.size(), {});
    for (size_t i = 0; i < chars_.size(); ++i) {
        const RichChar& c = chars_[i];
        Shaped& s = shaped_[i];
        // Fetched for line breaks too, since an empty line takes its height from a break.
        s.line = fonts.line_metrics(face, c.style.bold);
        if (c.kind == RichKind::Glyph) {
            const ShapedGlyph& g = fonts.shape(face, c.style.bold, c.code);
            s.glyph = g.metrics;
            s.source = g.source;
            s.drawable = g.drawable;
        } else if (c.kind == RichKind::Sprite) {
            // As tall as the font's ascent plus descent, keeping the picture's proportions; a missing
            // picture keeps a square place.
            s.sprite = world().resources().picture(c.sprite);
            const float h = s.line.ascent + s.line.descent;
            // With h = 1.2, a picture of 200 by 100 pixels becomes 2.4 wide. The height test also
            // avoids a division by zero.
            const float w =
                s.sprite && s.sprite->height() > 0 ? h * s.sprite->width() / s.sprite->height() : h;
            s.glyph = {w, 0, w, -s.line.descent, s.line.ascent};
        }
    }
}

// Absolute sizes shrink along with the label when it auto-sizes; relative ones follow its size.
float TextLabel::em_of(size_t i, float size) const {
    const TextStyle& st = chars_[i].style;
    // With font_size 4 fitted down to 3, an absolute size of 20 becomes 15 and gives an em of 1.5.
    const float shrink = font_size > 0 ? size / font_size : 0;
    return std::max(0.f, (st.size > 0 ? st.size * shrink : size * st.size_scale) / 10);
}

// Greedy line breaking: a character that would pass the width moves the line's tail, from the last place
// a line may break, onto a new line; a single word wider than the box is broken where it overflows.
void TextLabel::break_lines(float size) {
    lines_.clear();
    // Without wrapping or a box width the limit is infinite, so only explicit breaks end a line.
    const float max_width = wrap && rect.x > 0 ? rect.x : std::numeric_limits<float>::infinity();
    const size_t none = std::numeric_limits<size_t>::max();
    size_t begin = 0, opportunity = none;
    float x = 0;
    for (size_t i = 0; i < chars_.size(); ++i) {
        if (chars_[i].kind == RichKind::LineBreak) {
            add_line(begin, i, size);
            begin = i + 1, x = 0, opportunity = none;
            continue;
        }
        // Noted before the overflow test, so the place right before this character can already
        // serve as the cut.
        if (i > begin && may_break_between(chars_[i - 1], chars_[i])) {
            opportunity = i;
        }
        const float advance = shaped_[i].glyph.advance * em_of(i, size);
        // i > begin leaves at least one character on each line, so the loop advances even in a box
        // narrower than a glyph. A space may hang over the edge.
        if (i > begin && x + advance > max_width + kEpsilon && !is_space(chars_[i])) {
            const size_t cut = opportunity != none ? opportunity : i;
            add_line(begin, cut, size);
            begin = cut, x = 0, opportunity = none;
            // Measures the tail that moved down. With advances of 1 and a width of 4, "aa bb"
            // overflows at the last b: the cut is at 3, and x restarts at 1 for the first b.
            for (size_t k = cut; k < i; ++k) {
                x += shaped_[k].glyph.advance * em_of(k, size);
            }
        }
        x += advance;
    }
    // A text ending in a break gets one more, empty line: "a" plus a break makes two lines. An
    // empty text makes none and has height 0.
    if (begin < chars_.size() || (!chars_.empty() && chars_.back().kind == RichKind::LineBreak)) {
        add_line(begin, chars_.size(), size);
    }
}

// An empty line takes its height from the break that ends it (or, last, the break before it).
void TextLabel::add_line(size_t begin, size_t end, float size) {
    Line line{begin, end, 0, 0, 0, 0};
    const auto grow = [&](size_t i) {
        const float em = em_of(i, size);
        const LineMetrics& m = shaped_[i].line;
        line.ascent = std::max(line.ascent, m.ascent * em);
        line.descent = std::max(line.descent, m.descent * em);
        line.skip = std::max(line.skip, m.line_skip * em);
    };
    if (begin == end) {
        // chars_ is not empty here, because break_lines adds no line for an empty text, so size()
        // - 1 cannot wrap around.
        grow(std::min(end, chars_.size() - 1));
    }
    float trailing_spaces = 0;
    for (size_t i = begin; i < end; ++i) {
        grow(i);
        const float advance = shaped_[i].glyph.advance * em_of(i, size);
        line.width += advance;
        // Any other character resets the sum, so only spaces at the end are taken off. With
        // advances of 1, "a b" followed by two spaces measures 5 - 2 = 3.
        trailing_spaces = is_space(chars_[i]) ? trailing_spaces + advance : 0;
    }
    line.width -= trailing_spaces;
    lines_.push_back(line);
}

bool TextLabel::fits(float size) {
    // Overwrites lines_ with the breaks for the size being tried.
    break_lines(size);
    float height = 0, width = 0;
    for (const Line& l : lines_) {
        height += l.skip;
        width = std::max(width, l.width);
    }
    // A box side of 0 or less sets no limit. The width is tested as well because, with wrap off,
    // lines are not broken to the box.
    return (rect.x <= 0 || width <= rect.x + kEpsilon) && (rect.y <= 0 || height <= rect.y + kEpsilon);
}

float TextLabel::fitted_size() {
    const float top = std::min(font_size, max_size);
    if (!auto_size || (rect.x <= 0 && rect.y <= 0) || fits(top)) {
        return auto_size ? top : font_size;
    }
    // Fitting is monotonic in the size, so bisect between the floor and the first size that failed.
    float lo = std::min(min_size, top), hi = top;
    // Fourteen halvings shrink the interval 16384 times, so a range of 2 ends near 0.0001. lo is
    // either a size that fitted or the untested floor, at which the text may still overflow.
    for (int k = 0; k < 14; ++k) {
        const float mid = (lo + hi) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

void TextLabel::place_characters(float size) {
    quads_.clear();
    draws_.clear();
    height_ = 0;
    for (const Line& l : lines_) {
        height_ += l.skip;
    }
    const int col = column_of(align), row = row_of(align);
    // The box is centred on the origin with y up. For a box 4 high and text 1 high, the first
    // line's top is at 2, 0.5 or -1 for the top, middle and bottom rows.
    float top = row < 0 ? rect.y / 2 : row == 0 ? height_ / 2 : -rect.y / 2 + height_;
    for (const Line& l : lines_) {
        const float baseline = top - l.ascent;
        float x = col < 0 ? -rect.x / 2 : col == 0 ? -l.width / 2 : rect.x / 2 - l.width;
        for (size_t i = l.begin; i < l.end; ++i) {
            const RichChar& c = chars_[i];
            const Shaped& s = shaped_[i];
            const float em = em_of(i, size);
            const float x0 = x + s.glyph.min_x * em, x1 = x + s.glyph.max_x * em;
            const float y0 = baseline + s.glyph.min_y * em, y1 = baseline + s.glyph.max_y * em;
            CharQuad q{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}},
                       c.kind == RichKind::Glyph ? c.code : 0,
                       int(quads_.size()),
                       c.style.color.value_or(Color{}),
                       c.style.color.has_value(),
                       c.style.underline};
            // Spaces get a quad too, so they count in character_count and max_visible_characters.
            // draws_ has to grow together with quads_, since draw_char uses one index for both.
            quads_.push_back(q);
            draws_.push_back(
                {s.source, c.style.bold, s.drawable, em, {x, baseline}, s.glyph.advance * em, s.sprite});
            x += s.glyph.advance * em;
        }
        top -= l.skip;
    }
}

void TextLabel::draw(DrawContext& ctx) {
    ensure_layout();
    if (!ctx.sdl || quads_.empty()) {
        return;
    }
    const Mat4 m = ctx.view * object().transform.world_matrix();
    // Output pixels per local unit along the label's y axis: what decides how sharp glyphs must be.
    // (The x axis is left out because cards flip by squashing it.)
    const float pixels_per_unit = std::hypot(m.m[4], m.m[5]);
    // A limit beyond the text is cut to its length; any negative value shows everything.
    const size_t shown =
        max_visible_characters < 0 ? quads_.size() : std::min(quads_.size(), size_t(max_visible_characters));
    for (size_t i = 0; i < shown; ++i) {
        draw_char(ctx, m, pixels_per_unit, i);
    }
}

void TextLabel::draw_char(DrawContext& ctx, const Mat4& m, float pixels_per_unit, size_t i) {
    const CharQuad& q = quads_[i];
    CharDraw& d = draws_[i];
    // The offset is added here, so glyph, crossbar and underline move together when game code
    // displaces a character.
    const auto to_output = [&](Vec2 p) { return m.apply({p.x + q.offset.x, p.y + q.offset.y, 0}).xy(); };
    const auto box = [&](float x0, float y0, float x1, float y1, Vec2 out[4]) {
        out[0] = to_output({x0, y0}), out[1] = to_output({x1, y0});
        out[2] = to_output({x1, y1}), out[3] = to_output({x0, y1});
    };
    const Color tint = q.own_color ? q.color : color;
    // A character's own colour replaces the label's rgb, but the two alphas multiply, so fading
    // the label fades coloured characters as well.
    const Color c{tint.r, tint.g, tint.b, q.color.a * color.a};
    Vec2 corners[4];
    if (d.sprite) {
        box(q.corners[0].x, q.corners[0].y, q.corners[2].x, q.corners[2].y, corners);
        if (SDL_Texture* tex = ctx.texture(*d.sprite)) {
            // Sprites keep their own colours and take only the label's alpha.
            ctx.quad(tex, corners, {1, 1, 1, color.a});
        }
    } else if (d.drawable) {
        FontLibrary& fonts = FontLibrary::instance();
        const int bucket = FontLibrary::raster_bucket(pixels_per_unit * d.em);
        // The glyph is fetched again only when the size on screen calls for another bucket; a new
        // layout rebuilds draws_ and so drops this cache.
        if (bucket != d.glyph_bucket) {
            d.glyph = fonts.glyph(d.source, d.bold, q.code, bucket);
            d.glyph_bucket = bucket;
        }
        SDL_Texture* tex =
            d.glyph && d.glyph->cell.w > 0 ? fonts.page_texture(ctx.sdl, d.glyph->page) : nullptr;
        if (tex) {
            const SDL_Rect& cell = d.glyph->cell;
            // Converts atlas pixels to local units: with em 0.3 and bucket 32, a cell 16 pixels
            // wide covers 0.15 units.
            const float scale = d.em / float(bucket);
            const float x0 = d.pen.x + d.glyph->left * scale, y1 = d.pen.y + d.glyph->top * scale;
            box(x0, y1 - cell.h * scale, x0 + cell.w * scale, y1, corners);
            constexpr float k = 1.f / FontLibrary::kPageSize;
            ctx.quad(tex, corners, c, cell.x * k, cell.y * k, (cell.x + cell.w) * k, (cell.y + cell.h) * k);
        }
    }
    if (crossed_sevens && q.code == U'7' && d.drawable) {
        const Vec2 lo = q.corners[0], hi = q.corners[2];
        const auto at = [](float a, float b, float t) { return a + (b - a) * t; };
        box(at(lo.x, hi.x, kCrossLeft), at(lo.y, hi.y, kCrossBottom), at(lo.x, hi.x, kCrossRight),
            at(lo.y, hi.y, kCrossTop), corners);
        ctx.quad(nullptr, corners, c);
    }
    if (q.underline) {
        // Spans the advance rather than the ink, so the lines under neighbouring characters meet
        // and spaces are underlined too.
        box(d.pen.x, d.pen.y + kUnderlineBottom * d.em, d.pen.x + d.advance, d.pen.y + kUnderlineTop * d.em,
            corners);
        ctx.quad(nullptr, corners, c);
    }
}

} // namespace eng
