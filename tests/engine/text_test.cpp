// Rich-text markup, label layout and glyph drawing.
#include "engine/font.h"
#include "engine/rich_text.h"
#include "engine/text_label.h"
#include "engine/utf8.h"
#include "engine/world.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Encodes one code point as UTF-8, by hand, so that the expected text does not depend on the code
// under test. 中 is U+4E2D and gives E4 B8 AD: the top 4 bits, then two groups of 6. Surrogates and
// values past U+10FFFF are not filtered out, so the caller must pass a real character.
std::string utf8(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += char(cp);
    } else if (cp < 0x800) {
        s += char(0xC0 | (cp >> 6)), s += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += char(0xE0 | (cp >> 12)), s += char(0x80 | ((cp >> 6) & 0x3F)), s += char(0x80 | (cp & 0x3F));
    } else {
        s += char(0xF0 | (cp >> 18)), s += char(0x80 | ((cp >> 12) & 0x3F));
        s += char(0x80 | ((cp >> 6) & 0x3F)), s += char(0x80 | (cp & 0x3F));
    }
    return s;
}

// Writes a colour as #RRGGBBAA. Components are expected in 0 to 1; a larger one would print more
// than two digits. Rounding matters because 0x12 / 255.0f * 255 may come out just under 18, and
// truncation would then print 11 instead of 12.
std::string hex(const Color& c) {
    char buf[16];
    const auto byte = [](float v) { return unsigned(std::lround(v * 255)); };
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

// The parts come in a fixed order, whatever the order of the tags: b, u, n, colour, size, scale.
// The expected strings must follow it, so bold inside red reads {b,#FF0000FF}. A plain style gives
// an empty string, which leaves unstyled text as it was written.
std::string describe(const TextStyle& s) {
    std::vector<std::string> parts;
    if (s.bold) {
        parts.push_back("b");
    }
    if (s.underline) {
        parts.push_back("u");
    }
    if (s.no_break) {
        parts.push_back("n");
    }
    if (s.color) {
        parts.push_back(hex(*s.color));
    }
    // A size of 0 stands for no size of its own, and a scale of 1 for no scaling, so neither is
    // printed.
    if (s.size > 0) {
        parts.push_back("s" + std::to_string(int(s.size)));
    }
    if (s.size_scale != 1) {
        parts.push_back("s" + std::to_string(int(std::lround(s.size_scale * 100))) + "%");
    }
    std::string out;
    for (auto& p : parts) {
        out += (out.empty() ? "{" : ",") + p;
    }
    return out.empty() ? out : out + "}";
}

// Parsed text at a glance: glyphs as written, sprites as [name], breaks as |, each styled character
// followed by its style in braces.
std::string describe(const std::vector<RichChar>& chars) {
    std::string out;
    for (const RichChar& c : chars) {
        // A break is printed without its style, so a break inside <b> is still a bare bar.
        if (c.kind == RichKind::LineBreak) {
            out += "|";
            continue;
        }
        out += c.kind == RichKind::Sprite ? "[" + c.sprite + "]" : utf8(c.code);
        out += describe(c.style);
    }
    return out;
}

struct ParseCase {
    const char* input;
    const char* expected;
};

// EXPECT lets the rest of a table run after a mismatch, and the input is printed because one line
// number serves for all the cases.
void expect_parses(const std::vector<ParseCase>& cases) {
    for (const ParseCase& c : cases) {
        EXPECT_EQ(describe(parse_rich_text(c.input)), c.expected) << "input: " << c.input;
    }
}

} // namespace

// "\r\n" makes one break, not two. Tag names and colour names ignore case, six colour digits get
// full alpha, and a tag that is not closed lasts to the end of the text.
TEST(RichText, EachTagStylesTheCharactersInside) {
    expect_parses({
        {"纸片", "纸片"},
        {"a<br>b\nc<br/>d\r\n", "a|b|c|d|"},
        {"<b>a</b>b", "a{b}b"},
        {"<u>a</u>b", "a{u}b"},
        {"<nobr>a</nobr>b", "a{n}b"},
        {"<color=red>a</color>b", "a{#FF0000FF}b"},
        {"<color=purple>a<color=grey>b<color=gray>c", "a{#A020F0FF}b{#808080FF}c{#808080FF}"},
        {"<color=#12ab34>a", "a{#12AB34FF}"},
        {"<color=#00FF0080>a", "a{#00FF0080}"},
        {"<color=\"blue\">a", "a{#0000FFFF}"},
        {"<size=20>a</size>b", "a{s20}b"},
        {"<size=25%>a", "a{s25%}"},
        {"<B>a</B><COLOR=Red>b", "a{b}b{#FF0000FF}"},
        {"<sprite name=\"纸片\">×3", "[纸片]×3"},
        {"<sprite name=纸片>", "[纸片]"},
        {"<b>a", "a{b}"},
    });
}

// Each kind of style is closed on its own, so </color> between <b> and </b> ends the red and
// leaves the bold. Within one kind the innermost wins and the outer one returns on closing: 10
// replaces 50% and is not multiplied by it. A closing tag with nothing to close disappears.
TEST(RichText, TagsNestAndCloseIndependently) {
    expect_parses({
        {"<color=red>a<color=blue>b</color>c</color>d", "a{#FF0000FF}b{#0000FFFF}c{#FF0000FF}d"},
        {"<b>a<u>b</u>c</b>", "a{b}b{b,u}c{b}"},
        {"<size=50%>a<size=10>b</size>c</size>d", "a{s50%}b{s10}c{s50%}d"},
        {"<color=red><b>a</color>b</b>c", "a{b,#FF0000FF}b{b}c"},
        {"<b><sprite name=x></b>", "[x]{b}"},
        {"</b>a</color></size>", "a"},
    });
}

// A "<" that opens no known tag is one ordinary character and parsing goes on right after it, so
// "<<b>a" still turns bold. The literals with \xff are split before the b because a hex escape
// takes every hex digit that follows, and b is one.
TEST(RichText, UnknownOrMalformedTagsShowAsWritten) {
    expect_parses({
        {"<i>a</i>", "<i>a</i>"},
        {"<抖动>晃</抖动>", "<抖动>晃</抖动>"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<b", "<b"},
        {"<<b>a", "<a{b}"},
        {"<color=nocolor>a", "<color=nocolor>a"},
        {"<color=#12345>a", "<color=#12345>a"},
        {"<color=#GGHHII>a", "<color=#GGHHII>a"},
        {"<size=abc>a", "<size=abc>a"},
        {"<size=-5>a", "<size=-5>a"},
        {"<size=0>a", "<size=0>a"},
        {"<size=%>a", "<size=%>a"},
        {"<sprite>", "<sprite>"},
        {"<sprite name=\"\">", "<sprite name=\"\">"},
        {"a\xff"
         "b",
         "a\uFFFD"
         "b"},
        {"\xe4\xb8", "\uFFFD\uFFFD"},
        {"\xc0\xaf", "\uFFFD\uFFFD"},
    });
}

TEST(RichText, EscapedTextShowsExactlyAsWrittenWithNoStyle) {
    for (const std::string raw :
         {"<size=90>大</size>", "<color=red><b>红</b>", "<sprite name=纸片>", "<lt>", "a<br>b", "1 < 2"}) {
        SCOPED_TRACE(raw);
        // Comparing the description with the raw text also rules out styles and breaks: a style
        // would add braces, and a <br> taken as a tag would show as a bar.
        EXPECT_EQ(describe(parse_rich_text(escape_rich_text(raw))), raw);
    }
}

TEST(Utf8, RepairReplacesEachBrokenByteAndKeepsEveryWellFormedCharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {"普通 text \uFFFD 😀", "普通 text \uFFFD 😀"}, // a real U+FFFD stays one character
        {"攻击\xe4\xb8", "攻击\uFFFD\uFFFD"},         // cut off at the end
        {"\xe4\xb8"
         "a",
         "\uFFFD\uFFFD"
         "a"},
        {"\xc0\xaf", "\uFFFD\uFFFD"},                     // overlong
        {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},           // a surrogate
        {"\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
        {"", ""},
    };
    // The replacement goes byte by byte, not sequence by sequence: the four bytes that would
    // encode a value past U+10FFFF give four U+FFFD.
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(valid_utf8(in), out);
    }
}

TEST(RichText, VisibleCountSkipsTagsAndBreaks) {
    // Six are 中, 文, a, the space, b and the sprite; neither the <br> nor the newline counts.
    EXPECT_EQ(visible_count(parse_rich_text("<b>中文</b><br>a b<sprite name=x>\n")), 6);
    EXPECT_EQ(visible_count(parse_rich_text("<br><color=red></color>")), 0);
}

TEST(TextLabel, CountsVisibleCharactersInOrder) {
    World w;
    auto& label = w.create("t").add<TextLabel>();
    // Two characters for 单位, five for 攻击力：3, the space, two for 血量 and the sprite make 11. The
    // space is therefore at index 7, the first red character at 8 and the sprite at 10.
    label.text = "<b>单位</b><br>攻击力：3 <color=red>血量</color><sprite name=\"没有这张图\">";
    ASSERT_EQ(label.character_count(), 11);
    const auto& q = label.characters();
    ASSERT_EQ(q.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(q[i].index, i);
    }
    EXPECT_EQ(q[0].code, U'单');
    EXPECT_EQ(q[7].code, U' ');
    EXPECT_TRUE(q[8].own_color);
    // A sprite has no code point, so its code is 0.
    EXPECT_EQ(q[10].code, 0u) << "the missing sprite still takes a place";
}

TEST(TextLabel, SurvivesAnyMarkup) {
    static const char* const kPieces[] = {
        "<",  ">",  "/",  "b",    "u",  "color=", "#FF00", "red", "size=", "50", "%", "sprite name=",
        "\"", "br", "中", "\xff", "\n", " ",      "。"};
    // With a fixed seed mt19937 gives the same numbers on each run, so a failing text turns up
    // again in the same round.
    std::mt19937 rng(7);
    World w;
    auto& label = w.create("t").add<TextLabel>();
    // The small box and auto_size make the label search for a fitting size for each random text,
    // which reaches wrapping and shrinking as well as parsing.
    label.rect = {2, 1};
    label.auto_size = true;
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (int k = 0; k < 24; ++k) {
            text += kPieces[rng() % std::size(kPieces)];
        }
        // The label is the same one in each round, so a count or layout kept from the text before
        // would fail the comparison below.
        label.text = text;
        ASSERT_EQ(label.character_count(), visible_count(parse_rich_text(text))) << text;
        ASSERT_TRUE(std::isfinite(label.preferred_height())) << text;
    }
}

namespace {

// A label in a world. Every measure below depends on the Chinese fonts, which the test script installs:
// without them the tests fail rather than pass unseen.
class LabelTest : public ::testing::Test {
  protected:
    // A fatal failure in SetUp makes GoogleTest skip the test's body, so no measurement is taken
    // with a wrong font.
    void SetUp() override {
        ASSERT_TRUE(FontLibrary::instance().has_cjk_font()) << "no Chinese font installed (fonts-noto-cjk)";
    }
    // The label belongs to the world, so the reference is good while the fixture lives. A rect of
    // {} has width 0, which means no wrapping, and size 3 gives an em of 0.3 units.
    TextLabel& make(const std::string& text, Vec2 rect = {}, float size = 3) {
        auto& l = world.create("t").add<TextLabel>();
        l.text = text;
        l.rect = rect;
        l.font_size = size;
        return l;
    }
    struct Box {
        // Starts inside out so that the first quad sets all four sides; with no quads it stays
        // that way, x0 greater than x1.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    };
    static Box ink_box(const std::vector<CharQuad>& quads) {
        Box b;
        for (const CharQuad& q : quads) {
            // Corner 0 has the lowest x and y and corner 2 the highest, as y grows upwards. The
            // characters' own offsets are not added.
            b = {std::min(b.x0, q.corners[0].x), std::min(b.y0, q.corners[0].y),
                 std::max(b.x1, q.corners[2].x), std::max(b.y1, q.corners[2].y)};
        }
        return b;
    }
    World world;
};

} // namespace

TEST_F(LabelTest, PreferredHeightGrowsWithWrappedLines) {
    const std::string twenty = [] {
        std::string s;
        for (int i = 0; i < 20; ++i) {
            s += "中";
        }
        return s;
    }();
    TextLabel& label = make(twenty);
    const float one_line = label.preferred_height();
    ASSERT_GT(one_line, 0.2f);
    // Each 中 advances one em (0.3 units at size 3).
    const struct {
        float width;
        int lines;
    } cases[] = {{0, 1}, {10, 1}, {3.1f, 2}, {1.6f, 4}, {0.1f, 20}};
    // The 20 characters take 6 units in one line. A width of 3.1 holds ten of them, giving 2
    // lines, and 1.6 holds five, giving 4. At 0.1 not even one fits, yet each line takes one, so
    // there are 20 lines rather than an endless search.
    for (auto c : cases) {
        label.rect = {c.width, 0};
        EXPECT_NEAR(label.preferred_height(), one_line * c.lines, 1e-3f) << "width " << c.width;
        // A box narrower than one character cannot contain it, and width 0 sets no box, so the
        // edges are checked only above one em.
        if (c.width > 0.3f) {
            const Box b = ink_box(label.characters());
            EXPECT_GE(b.x0, -c.width / 2 - 1e-3f);
            EXPECT_LE(b.x1, c.width / 2 + 1e-3f);
        }
    }
    label.rect = {};
    // With wrapping off only the written breaks make lines: three breaks give four, the last of
    // them empty.
    label.wrap = false;
    label.text = "中<br>中\n中<br>";
    EXPECT_NEAR(label.preferred_height(), one_line * 4, 1e-3f) << "breaks add lines, a trailing one too";
}

TEST_F(LabelTest, WrapsWordsAtSpacesAndKeepsClosingPunctuationOnTheLine) {
    TextLabel& latin = make("aaa bbb", {0, 0});
    // From the left edge of the first a to that of the space is the width of "aaa". A box of one
    // and a half times that has room for the space and the start of bbb but not for the whole
    // word.
    const float a_width = latin.characters()[3].corners[0].x - latin.characters()[0].corners[0].x;
    latin.rect = {a_width * 1.5f, 0};
    const auto& q = latin.characters();
    EXPECT_LT(q[4].corners[0].y, q[0].corners[0].y) << "bbb moves to the second line";
    // The allowance covers the different blank space to the left of an a and a b.
    EXPECT_NEAR(q[4].corners[0].x, q[0].corners[0].x, 0.03f) << "and starts at its left edge";

    // The box is 2.5 em wide, so 你好 would fit and the full stop would not. A line may not start
    // with the full stop, so the character before it moves down too.
    TextLabel& cjk = make("你好。", {0.3f * 2.5f, 0});
    const auto& c = cjk.characters();
    EXPECT_LT(c[1].corners[0].y, c[0].corners[0].y) << "好 goes down with the full stop";
    // The two glyphs have different heights and so different lower edges; 0.1 allows for that and
    // is still less than half a line.
    EXPECT_NEAR(c[1].corners[0].y, c[2].corners[0].y, 0.1f);
}

// A list of names wraps between the names, never inside one; a kept run wider than the box still breaks.
TEST_F(LabelTest, ANoBreakRunMovesDownWholeUnlessItIsWiderThanTheBox) {
    // The box holds four characters, so without the tag the line would break after 三. The run
    // needs three places and only one is left, so all of it goes to the second line.
    TextLabel& list = make("一二、<nobr>三四五</nobr>", {0.3f * 4.5f, 0});
    const auto& q = list.characters();
    ASSERT_EQ(q.size(), 6u);
    EXPECT_LT(q[3].corners[0].y, q[0].corners[0].y) << "三 goes down with its run";
    EXPECT_GT(q[2].corners[0].y, q[3].corners[0].y) << "the comma stays with 二";
    EXPECT_NEAR(q[5].corners[0].y, q[3].corners[0].y, 0.1f) << "the run stays whole";
    EXPECT_NEAR(q[3].corners[0].x, q[0].corners[0].x, 0.03f);

    // The run is 6 em wide in a box of 4.5, so no line could hold it whole.
    TextLabel& wide = make("<nobr>一二三四五六</nobr>", {0.3f * 4.5f, 0});
    const auto& w = wide.characters();
    EXPECT_LT(w[5].corners[0].y, w[0].corners[0].y) << "too wide for one line, it breaks where it overflows";
}

TEST_F(LabelTest, AlignmentPutsTheTextAtTheBoxEdges) {
    TextLabel& label = make("中中", {6, 3});
    constexpr float kSlack = 0.08f; // side bearings and the space above the ink, at an em of 0.3
    const TextAlign all[] = {TextAlign::TopLeft,    TextAlign::Top,    TextAlign::TopRight,
                             TextAlign::Left,       TextAlign::Center, TextAlign::Right,
                             TextAlign::BottomLeft, TextAlign::Bottom, TextAlign::BottomRight};
    // The list runs row by row, so i % 3 is the column and i / 3 the row: 5 is Right, column 2 of
    // row 1.
    for (int i = 0; i < 9; ++i) {
        label.align = all[i];
        const Box b = ink_box(label.characters());
        const int col = i % 3, row = i / 3;
        // x and y are the distances from the text's aligned edge, or its middle, to the same edge
        // or middle of the box. The box is 6 by 3 around the origin, so its edges lie at 3 and 1.5
        // on either side, and 0 means exact alignment.
        const float x = col == 0 ? b.x0 + 3 : col == 1 ? (b.x0 + b.x1) / 2 : b.x1 - 3;
        const float y = row == 0 ? b.y1 - 1.5f : row == 1 ? (b.y0 + b.y1) / 2 : b.y0 + 1.5f;
        EXPECT_NEAR(x, 0, kSlack) << "alignment " << i;
        EXPECT_NEAR(y, 0, kSlack) << "alignment " << i;
    }
}

TEST_F(LabelTest, AutoSizeShrinksJustEnoughToFit) {
    // 35 characters at size 5 are 17.5 units long and need at least six lines in a box 3 wide, far
    // more than its height of 1.
    const std::string text = "每回合开始时，对所有敌方单位造成等同于你手牌数量的伤害，然后抽一张牌。";
    TextLabel& label = make(text, {3, 1}, 5);
    ASSERT_GT(label.preferred_height(), 1.f);
    label.auto_size = true;
    const float fitted = label.effective_font_size();
    EXPECT_LT(fitted, 5.f);
    // With auto_size on, the height is measured at the fitted size and not at font_size.
    EXPECT_LE(label.preferred_height(), 1.f + 1e-3f);
    const Box b = ink_box(label.characters());
    EXPECT_GE(b.x0, -1.5f - 1e-3f);
    EXPECT_LE(b.x1, 1.5f + 1e-3f);

    label.auto_size = false;
    // Together with the check above, this puts the fitted size within 5% of the largest that fits.
    label.font_size = fitted * 1.05f;
    EXPECT_GT(label.preferred_height(), 1.f) << "a slightly larger size would not have fitted";

    label.auto_size = true;
    label.font_size = 5;
    // The floor is above the size that would fit, so the text is allowed to overflow the box
    // instead of getting smaller.
    label.min_size = 4;
    EXPECT_FLOAT_EQ(label.effective_font_size(), 4.f) << "never below the floor";
    label.text = "中";
    EXPECT_FLOAT_EQ(label.effective_font_size(), 5.f) << "text that fits keeps its size";
}

TEST_F(LabelTest, SizeTagsScaleCharacters) {
    // A percentage is taken of the label's own size, so 50% gives half of 3, while a bare number
    // is a size in the same units as font_size, so 6 gives twice the height.
    TextLabel& label = make("中<size=50%>中</size><size=6>中</size>", {}, 3);
    const auto height = [&](int i) {
        const CharQuad& q = label.characters()[i];
        return q.corners[2].y - q.corners[0].y;
    };
    EXPECT_NEAR(height(1) / height(0), 0.5f, 0.05f);
    EXPECT_NEAR(height(2) / height(0), 2.f, 0.05f);
}

TEST(Fonts, FindsInstalledFamiliesOnly) {
    auto ui = find_font("Noto Sans CJK SC");
    ASSERT_TRUE(ui) << "no Chinese font installed (fonts-noto-cjk)";
    // SDL_ttf counts its initialisations, so the TTF_Quit below undoes this one only. Both fonts
    // must be closed before it.
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* f = TTF_OpenFontIndex(ui->path.c_str(), 16, ui->index);
    ASSERT_NE(f, nullptr);
    // A font collection keeps several families in one file, and a wrong index would open one of
    // its neighbours.
    EXPECT_STREQ(TTF_FontFaceFamilyName(f), "Noto Sans CJK SC") << "the face index comes with the file";
    TTF_CloseFont(f);
    const auto bold = find_font("LXGW WenKai", true);
    ASSERT_TRUE(bold) << "LXGW WenKai is not installed (fonts-lxgw-wenkai)";
    TTF_Font* b = TTF_OpenFontIndex(bold->path.c_str(), 16, bold->index);
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(TTF_FontFaceStyleName(b), "Bold");
    TTF_CloseFont(b);
    TTF_Quit();
    EXPECT_FALSE(find_font("这个字体不存在"));
}

TEST_F(LabelTest, GlyphsMissingFromAFaceComeFromTheFallback) {
    FontLibrary& fonts = FontLibrary::instance();
    // source names the face that really supplied the glyph: 中 is in the Title face, while the
    // Hangul character is not and is taken from Ui.
    EXPECT_EQ(fonts.shape(FontFace::Title, false, U'中').source, FontFace::Title);
    EXPECT_EQ(fonts.shape(FontFace::Title, false, U'한').source, FontFace::Ui);
}

namespace {

// Draws labels with a software renderer into a surface and reads back where ink landed.
class DrawTest : public LabelTest {
  protected:
    // At 72 pixels to the unit the surface shows about 6.7 by 3.3 units, and an em at size 3 is
    // 21.6 pixels.
    static constexpr int kW = 480, kH = 240;
    static constexpr float kPixelsPerUnit = 72;

    void SetUp() override {
        LabelTest::SetUp();
        // RGBA32 means the bytes lie in memory as R, G, B, A on any machine, which lets the pixel
        // readers below use p[0] to p[3].
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        ctx.sdl = renderer;
        // Puts the origin in the middle of the surface and turns y over, because pixel rows count
        // downwards: the point (1, 1) lands on pixel (312, 48).
        ctx.view =
            Mat4::translate({kW / 2.f, kH / 2.f, 0}) * Mat4::scale({kPixelsPerUnit, -kPixelsPerUnit, 1});
        ctx.pixels_per_unit = kPixelsPerUnit;
    }
    void TearDown() override {
        // The renderer draws into the surface, so the surface is freed after it.
        retire_renderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Clears to full transparency first, so alpha above 0 anywhere afterwards is ink of this label
    // alone. SDL may hold drawing back in a batch, and presenting it brings the pixels into the
    // surface before they are read.
    void draw(TextLabel& label) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        label.draw(ctx);
        SDL_RenderPresent(renderer);
    }
    // Pixels inked inside a box of the label's local units (the label sits at the origin).
    struct Ink {
        int pixels = 0;
        // The highest value of each channel on its own; the four need not come from the same
        // pixel.
        int max_r = 0, max_g = 0, max_b = 0, max_a = 0;
    };
    // Turns a box in units into pixel ranges cut to the surface, with x1 and y1 left out. The top
    // edge hi.y gives the first row because y is turned over: the box from (0, 0) to (1, 0.5)
    // covers columns 240 to 311 and rows 84 to 119.
    Ink ink_in(Vec2 lo, Vec2 hi) const {
        Ink ink;
        const int x0 = std::max(0, int(kW / 2 + lo.x * kPixelsPerUnit)),
                  x1 = std::min(kW, int(kW / 2 + hi.x * kPixelsPerUnit));
        const int y0 = std::max(0, int(kH / 2 - hi.y * kPixelsPerUnit)),
                  y1 = std::min(kH, int(kH / 2 - lo.y * kPixelsPerUnit));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                // pitch is the length of a row in bytes and can be larger than the width times 4.
                const auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
                if (p[3] > 0) {
                    ++ink.pixels;
                    ink = {ink.pixels, std::max(ink.max_r, int(p[0])), std::max(ink.max_g, int(p[1])),
                           std::max(ink.max_b, int(p[2])), std::max(ink.max_a, int(p[3]))};
                }
            }
        }
        return ink;
    }
    // The quad's corners do not include its offset, so a moved character is looked for by passing
    // that offset as shift.
    Ink ink_of(const CharQuad& q, Vec2 shift = {}) const {
        return ink_in(q.corners[0] + shift, q.corners[2] + shift);
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    DrawContext ctx;
};

} // namespace

TEST_F(DrawTest, MaxVisibleCharactersCountsVisibleCharactersOnly) {
    const struct {
        const char* text;
        int limit;
        const char* shown;
    } cases[] = {
        {"中中中中", -1, "XXXX"},
        {"中中中中", 2, "XX.."},
        {"中中中中", 0, "...."},
        {"中中中中", 9, "XXXX"},
        {"<color=red>中</color><b>中</b><br>中中", 3, "XXX."},
    };
    for (auto c : cases) {
        TextLabel& label = make(c.text);
        // A limit of -1 shows everything and one past the end changes nothing. In the last case
        // neither the tags nor the break use up the limit, so 3 hides only the last character.
        label.max_visible_characters = c.limit;
        draw(label);
        std::string shown;
        // Hidden characters keep their quads, so the string has a mark for each character whatever
        // the limit is.
        for (const CharQuad& q : label.characters()) {
            shown += ink_of(q).pixels > 20 ? 'X' : '.';
        }
        EXPECT_EQ(shown, c.shown) << c.text << " limit " << c.limit;
    }
}

TEST_F(DrawTest, TagColourReplacesTheLabelColourAndLabelAlphaFadesBoth) {
    TextLabel& label = make("<color=#FF0000>中</color>中");
    label.color = {0, 0, 1, 0.5f};
    draw(label);
    // Blended at half alpha over transparent black, full red or blue ink comes out at about 127.
    const Ink tagged = ink_of(label.characters()[0]), plain = ink_of(label.characters()[1]);
    EXPECT_NEAR(tagged.max_r, 127, 8);
    // No blue at all in the tagged character shows that the tag's colour takes the place of the
    // label's instead of being mixed with it; only the alpha comes from both.
    EXPECT_EQ(tagged.max_b, 0);
    EXPECT_NEAR(plain.max_b, 127, 8);
    EXPECT_EQ(plain.max_r, 0);
    EXPECT_NEAR(tagged.max_a, 127, 8);
    EXPECT_NEAR(plain.max_a, 127, 8);
}

TEST_F(DrawTest, UnderlineDrawsUnderSpacesToo) {
    TextLabel& label = make("<u>   </u>");
    draw(label);
    const auto& q = label.characters();
    // The line lies below the characters' quads, so the band searched reaches 0.1 units further
    // down.
    const Vec2 lo{q.front().corners[0].x, q.front().corners[0].y - 0.1f},
        hi{q.back().corners[0].x, q.back().corners[0].y};
    EXPECT_GT(ink_in(lo, hi).pixels, 20);
    label.text = "   ";
    draw(label);
    // The box is larger than the surface and is cut to it, so this looks at each pixel there is.
    EXPECT_EQ(ink_in({-5, -2}, {5, 2}).pixels, 0);
}

// The Title face's 1 and 7 are both a slanted stroke with a short top; the 7 of a number label gets a bar
// across its middle, so that the two are told apart by their middles. Measured as the widest inked row in
// the middle of each glyph, in em, from the smallest size the game draws numbers at (a card in the deck
// builder's pool, about 15 px to the em) up to an enlarged card.
TEST_F(DrawTest, ACrossedSevensMiddleIsWideWhereTheOnesIsAStem) {
    // Goes through the rows between 40% and 52% of the glyph's height, one pixel at a time, and
    // returns the largest number of inked pixels in a row, in em. Positions are not cut to the
    // surface, so the glyph has to lie wholly on it.
    const auto 中段最宽 = [&](const CharQuad& q, float em像素) {
        const Vec2 lo = q.corners[0], hi = q.corners[2];
        const float 高 = hi.y - lo.y;
        int 最宽 = 0;
        for (float y = lo.y + 高 * 0.4f; y <= lo.y + 高 * 0.52f; y += 1 / kPixelsPerUnit) {
            int 宽 = 0;
            for (float x = lo.x; x <= hi.x; x += 1 / kPixelsPerUnit) {
                const int px = int(kW / 2 + x * kPixelsPerUnit), py = int(kH / 2 - y * kPixelsPerUnit);
                const auto* p = static_cast<const uint8_t*>(surface->pixels) + py * surface->pitch + px * 4;
                // Adds 1 for a pixel whose alpha is above 160, which leaves out the faint edges of
                // a stroke; at 16 pixels to the em they would widen a thin stem noticeably.
                宽 += p[3] > 160;
            }
            最宽 = std::max(最宽, 宽);
        }
        return float(最宽) / em像素;
    };
    for (const float em像素 : {16.f, 24.f, 40.f, 80.f}) {
        // An em is a tenth of the font size in units, so 16 pixels need a size of 16 / 72 * 10,
        // about 2.2.
        TextLabel& label = make("17", {}, em像素 / kPixelsPerUnit * 10);
        label.face = FontFace::Title;
        label.color = {0, 0, 0, 1};
        label.crossed_sevens = true;
        draw(label);
        const float 一 = 中段最宽(label.characters()[0], em像素),
                    七 = 中段最宽(label.characters()[1], em像素);
        EXPECT_LT(一, 0.2f) << em像素 << " px: the 1 is a stem";
        EXPECT_GT(七, 0.25f) << em像素 << " px: the 7 is crossed";
        // The comparison between the two holds the difference at each size, even where both are
        // near their own limits.
        EXPECT_GT(七, 2 * 一) << em像素 << " px";
        label.object().destroy();
        world.step(0);
    }
}

TEST_F(DrawTest, OffsetMovesACharacterUntilTheTextChanges) {
    TextLabel& label = make("中中");
    // Written once, before the frames, so each step and draw that follows must leave the quads
    // alone.
    label.characters_mut()[0].offset = {1, -0.5f};
    for (int frame = 0; frame < 3; ++frame) {
        world.step(1.0 / 60);
        draw(label);
    }
    const CharQuad& q = label.characters()[0];
    EXPECT_EQ(q.offset, (Vec2{1, -0.5f})) << "an unchanged label keeps its layout";
    // The offset is 72 pixels to the right and 36 down, much more than the 21.6 of an em, so the
    // old place is empty and the new one lies clear of the second character.
    EXPECT_EQ(ink_of(q).pixels, 0);
    EXPECT_GT(ink_of(q, {1, -0.5f}).pixels, 20);
    label.text = "中中中";
    // New text builds new quads, so whoever moves characters must set the offsets again after
    // changing it.
    EXPECT_EQ(label.characters()[0].offset, (Vec2{}));
}

TEST_F(DrawTest, InlineSpritesDrawTheirPictureAndMissingOnesKeepTheirPlace) {
    world.resources().add_picture_generator([](const std::string& name) -> PicturePtr {
        // Null tells the world that this generator has no such picture, which is how the second
        // sprite of the label comes to be missing.
        if (name != "测试/绿块") {
            return nullptr;
        }
        const uint8_t green[4] = {0, 255, 0, 255};
        uint32_t px;
        // Copying the bytes keeps the order R, G, B, A in memory on any machine, which a number
        // written in hex would not.
        std::memcpy(&px, green, 4);
        return std::make_shared<Picture>(name, 8, 8, std::vector<uint32_t>(64, px));
    });
    TextLabel& label = make("<sprite name=\"测试/绿块\">中<sprite name=没有这张图>中");
    ASSERT_EQ(label.character_count(), 4);
    draw(label);
    const auto& q = label.characters();
    EXPECT_GT(ink_of(q[0]).max_g, 200);
    // The missing picture still has a width, and the character after it starts at its right edge
    // or beyond; only the ink is absent.
    EXPECT_GT(q[2].corners[1].x - q[2].corners[0].x, 0.1f);
    EXPECT_EQ(ink_of(q[2]).pixels, 0);
    EXPECT_GT(q[3].corners[0].x, q[2].corners[1].x - 1e-3f);
}

TEST_F(DrawTest, EachGlyphRasterisesOnceAcrossFramesLabelsAndSmallZooms) {
    std::string text;
    // 300 different characters in a row, U+4E00 to U+4F2B, so no glyph is asked for twice within
    // the text.
    for (char32_t cp = 0x4E00; cp < 0x4E00 + 300; ++cp) {
        text += utf8(cp);
    }
    FontLibrary& fonts = FontLibrary::instance();
    // The font library is shared by the whole test program, so only the growth of the count says
    // anything about this test.
    const size_t before = fonts.glyph_count();
    TextLabel& a = make(text, {6, 0});
    draw(a);
    const size_t after_first = fonts.glyph_count();
    EXPECT_LE(after_first - before, 300u);
    // The range contains characters that other tests draw, such as 中 and 一, so up to 50 may
    // already be there.
    EXPECT_GE(after_first - before, 250u) << "these glyphs had not been drawn before at this size";
    draw(a);
    // A second label with the same text but half the width breaks its lines elsewhere and needs no
    // new glyphs.
    draw(make(text, {3, 0}));
    // A zoom of 5% is near enough to use the glyphs already made, so an animated scale does not
    // fill the store with one set for each step.
    ctx.view = ctx.view * Mat4::scale({1.05f, 1.05f, 1});
    draw(a);
    EXPECT_EQ(fonts.glyph_count(), after_first);
}
