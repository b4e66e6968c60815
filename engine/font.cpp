#include "engine/font.h"

#include "engine/log.h"
#include "engine/render.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>

namespace eng {

namespace {

// Layout metrics come from one raster size; light hinting only snaps vertically, so advances scale
// linearly to every other size.
constexpr int kMetricsPx = 64;
constexpr int kBuckets[] = {16, 24, 32, 48, 64, 96, 128, 192, 256};
// Transparent border around each cell so linear filtering never picks up a neighbour.
constexpr int kPad = 1;
// Transparent white rather than transparent black, so filtered edges do not darken.
constexpr uint32_t kClearPixel = 0x00FFFFFF;

struct FcPatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, FcPatternDeleter>;

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
    });
}

// Fontconfig always answers with some font; only a match that carries the family name asked for counts.
bool has_family(FcPattern* match, std::string_view family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (equal_ignoring_case(reinterpret_cast<const char*>(name), family)) {
            return true;
        }
    }
    return false;
}

PatternPtr match_family(std::string_view family, bool bold) {
    PatternPtr pattern(FcPatternCreate());
    const std::string name(family);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddLangSet(pattern.get(), FC_LANG, langs);
    FcLangSetDestroy(langs);
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    return PatternPtr(FcFontMatch(nullptr, pattern.get(), &result));
}

uint64_t glyph_key(FontFace face, bool bold, char32_t cp, int bucket) {
    return (uint64_t(face) << 40) | (uint64_t(bold) << 39) | (uint64_t(bucket) << 24) | uint64_t(cp);
}

// Stand-in metrics when no font opens, so labels still measure sensibly.
ShapedGlyph nominal_glyph(char32_t cp) {
    const float advance = cp >= 0x2E80 ? 1.f : 0.5f;
    return {FontFace::Ui, false, {advance, 0, advance, -0.1f, 0.8f}};
}

void mark_dirty(int& top, int& bottom, int y0, int y1) {
    if (bottom <= top) {
        top = y0, bottom = y1;
    } else {
        top = std::min(top, y0), bottom = std::max(bottom, y1);
    }
}

struct InkBox {
    int x0, y0, x1, y1; // inclusive
};

// The blended renderer gives ARGB8888 surfaces; the box of pixels with any coverage.
std::optional<InkBox> ink_box(const SDL_Surface* s) {
    InkBox box{s->w, s->h, -1, -1};
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if (row[x] >> 24) {
                box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
            }
        }
    }
    return box.x1 < 0 ? std::nullopt : std::optional(box);
}

// Fontconfig keeps its configuration for the whole process once loaded. It is let go at exit, so the
// leak check at the end of every test program has nothing of it to look up.
bool fontconfig_ready() {
    static const bool ready = [] {
        if (!FcInit()) {
            return false;
        }
        std::atexit(FcFini);
        return true;
    }();
    return ready;
}

} // namespace

std::string_view font_family(FontFace face) {
    static constexpr std::string_view kFamilies[kFontFaceCount] = {"LXGW WenKai", "Smiley Sans",
                                                                   "Noto Sans CJK SC"};
    return kFamilies[int(face)];
}

namespace {
std::optional<FontFile> ask_fontconfig(std::string_view family, bool bold) {
    if (!fontconfig_ready()) {
        log_error("fontconfig 初始化失败 (fontconfig failed to initialise)");
        return std::nullopt;
    }
    PatternPtr match = match_family(family, bold);
    if (!match || !has_family(match.get(), family)) {
        return std::nullopt;
    }
    // Fontconfig marks a regular face it would embolden as bold, which is not a bold file.
    int weight = FC_WEIGHT_REGULAR;
    FcBool embolden = FcFalse;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    FcPatternGetBool(match.get(), FC_EMBOLDEN, 0, &embolden);
    if (bold && (weight < FC_WEIGHT_DEMIBOLD || embolden)) {
        return std::nullopt;
    }
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return FontFile{reinterpret_cast<const char*>(file), index};
}
} // namespace

// Each family is asked for once a process: the start-up, the text and the painters all want the same few,
// and fontconfig takes milliseconds a question.
std::optional<FontFile> find_font(std::string_view family, bool bold) {
    static std::mutex lock;
    static std::map<std::pair<std::string, bool>, std::optional<FontFile>, std::less<>> found;
    const std::lock_guard hold(lock);
    auto key = std::make_pair(std::string(family), bold);
    if (const auto it = found.find(key); it != found.end()) {
        return it->second;
    }
    return found.emplace(std::move(key), ask_fontconfig(family, bold)).first->second;
}

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    ttf_ready_ = TTF_Init() == 0;
    if (!ttf_ready_) {
        log_error(std::string("SDL_ttf 初始化失败，文字将不显示 (SDL_ttf failed to initialise): ") +
                  TTF_GetError());
    }
}

// Atlas textures are left to their renderers: at exit the renderer may already be gone, and SDL frees a
// renderer's textures with it. The fonts close before SDL_ttf shuts down.
FontLibrary::~FontLibrary() {
    for (Page& p : pages_) {
        (void)p.texture.release();
    }
    for (auto& by_bold : faces_) {
        for (Typeface& t : by_bold) {
            t.sizes.clear();
        }
    }
    if (ttf_ready_) {
        TTF_Quit();
    }
}

FontLibrary::Typeface& FontLibrary::typeface(FontFace face, bool bold) {
    Typeface& t = faces_[int(face)][bold];
    if (!t.resolved) {
        resolve(t, face, bold);
    }
    return t;
}

void FontLibrary::resolve(Typeface& t, FontFace face, bool bold) {
    t.resolved = true;
    const std::string_view family = font_family(face);
    t.file = find_font(family, bold);
    if (t.file) {
        return;
    }
    if (bold) {
        // No bold file: embolden the regular face instead.
        t.file = typeface(face, false).file;
        t.synthetic_bold = t.file.has_value();
    } else if (face == FontFace::Ui) {
        log_error("缺少中文字体，请安装 fonts-noto-cjk (no Chinese font found; install the fonts-noto-cjk "
                  "package). 文字将不显示 (text will not be drawn).");
    } else if (typeface(FontFace::Ui, false).file) {
        // Without the fallback either, the error above already says what to install.
        log_warning("找不到字体「" + std::string(family) + "」，改用 Noto Sans CJK SC (font " +
                    std::string(family) + " not found, using Noto Sans CJK SC)");
    }
}

TTF_Font* FontLibrary::font_at(FontFace face, bool bold, int pixels) {
    Typeface& t = typeface(face, bold);
    if (!t.file || !ttf_ready_) {
        return nullptr;
    }
    if (auto it = t.sizes.find(pixels); it != t.sizes.end()) {
        return it->second.get();
    }
    FontPtr font(TTF_OpenFontIndex(t.file->path.c_str(), pixels, t.file->index));
    if (!font) {
        log_error("无法打开字体文件 (cannot open font file): " + t.file->path + " " + TTF_GetError());
        t.file.reset();
        return nullptr;
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    if (t.synthetic_bold) {
        TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    }
    return t.sizes.emplace(pixels, std::move(font)).first->second.get();
}

bool FontLibrary::has_cjk_font() {
    return font_at(FontFace::Ui, false, kMetricsPx) != nullptr;
}

const ShapedGlyph& FontLibrary::shape(FontFace face, bool bold, char32_t cp) {
    Typeface& t = typeface(face, bold);
    if (auto it = t.shaped.find(cp); it != t.shaped.end()) {
        return it->second;
    }
    TTF_Font* own = font_at(face, bold, kMetricsPx);
    TTF_Font* fallback = face == FontFace::Ui ? nullptr : font_at(FontFace::Ui, bold, kMetricsPx);
    // A glyph neither face has is drawn by the requested face, as its "missing glyph" box.
    const bool use_fallback =
        fallback && (!own || (!TTF_GlyphIsProvided32(own, cp) && TTF_GlyphIsProvided32(fallback, cp)));
    TTF_Font* font = use_fallback ? fallback : own;
    ShapedGlyph g = nominal_glyph(cp);
    int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
    if (font && TTF_GlyphMetrics32(font, cp, &min_x, &max_x, &min_y, &max_y, &advance) == 0) {
        constexpr float k = 1.f / kMetricsPx;
        g = {use_fallback ? FontFace::Ui : face,
             true,
             {advance * k, min_x * k, max_x * k, min_y * k, max_y * k}};
    }
    return t.shaped.emplace(cp, g).first->second;
}

LineMetrics FontLibrary::line_metrics(FontFace face, bool bold) {
    TTF_Font* font = font_at(face, bold, kMetricsPx);
    if (!font) {
        font = font_at(FontFace::Ui, bold, kMetricsPx);
    }
    if (!font) {
        return {};
    }
    constexpr float k = 1.f / kMetricsPx;
    return {TTF_FontAscent(font) * k, -TTF_FontDescent(font) * k, TTF_FontLineSkip(font) * k};
}

int FontLibrary::raster_bucket(float pixels) {
    for (int b : kBuckets) {
        if (pixels <= float(b)) {
            return b;
        }
    }
    return kBuckets[std::size(kBuckets) - 1];
}

const AtlasGlyph* FontLibrary::glyph(FontFace face, bool bold, char32_t cp, int bucket) {
    const uint64_t key = glyph_key(face, bold, cp, bucket);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        return &it->second;
    }
    TTF_Font* font = font_at(face, bold, bucket);
    if (!font) {
        return nullptr;
    }
    return &glyphs_.emplace(key, rasterise(font, cp)).first->second;
}

AtlasGlyph FontLibrary::rasterise(TTF_Font* font, char32_t cp) {
    AtlasGlyph g;
    SurfacePtr rendered(TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255}));
    if (rendered && rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
        rendered.reset(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    SDL_Surface* s = rendered.get();
    const std::optional<InkBox> ink = s ? ink_box(s) : std::nullopt;
    if (ink && place(ink->x1 - ink->x0 + 1 + 2 * kPad, ink->y1 - ink->y0 + 1 + 2 * kPad, g)) {
        // SDL_ttf puts the pen at x = max(0, -min_x) and the baseline at the font's ascent, lower only
        // for glyphs that rise above it.
        int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
        TTF_GlyphMetrics32(font, cp, &min_x, &max_x, &min_y, &max_y, &advance);
        const int ascent = TTF_FontAscent(font);
        const int baseline = ascent + std::max(0, max_y - ascent);
        g.left = ink->x0 - kPad - std::max(0, -min_x);
        g.top = baseline - (ink->y0 - kPad);
        Page& page = pages_[g.page];
        for (int y = ink->y0; y <= ink->y1; ++y) {
            const auto* src =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            uint32_t* dst =
                &page.pixels[size_t(g.cell.y + kPad + y - ink->y0) * kPageSize + size_t(g.cell.x + kPad)];
            for (int x = ink->x0; x <= ink->x1; ++x) {
                dst[x - ink->x0] = (src[x] & 0xFF000000u) | kClearPixel;
            }
        }
        mark_dirty(page.dirty_top, page.dirty_bottom, g.cell.y, g.cell.y + g.cell.h);
    }
    return g;
}

// Shelf packing: glyphs of one raster size have nearly equal heights, so rows of similar height fill well.
bool FontLibrary::place(int w, int h, AtlasGlyph& g) {
    if (w > kPageSize || h > kPageSize) {
        return false;
    }
    for (Shelf& s : shelves_) {
        if (h <= s.height && s.height <= h + h / 4 + 2 && s.x + w <= kPageSize) {
            g.page = s.page;
            g.cell = {s.x, s.y, w, h};
            s.x += w;
            return true;
        }
    }
    if (pages_.empty() || pages_.back().shelf_bottom + h > kPageSize) {
        pages_.push_back({});
        pages_.back().pixels.assign(size_t(kPageSize) * kPageSize, kClearPixel);
    }
    Page& page = pages_.back();
    g.page = int(pages_.size()) - 1;
    g.cell = {0, page.shelf_bottom, w, h};
    shelves_.push_back({g.page, page.shelf_bottom, h, w});
    page.shelf_bottom += h;
    return true;
}

SDL_Texture* FontLibrary::page_texture(SDL_Renderer* r, int index) {
    if (!r || index < 0 || index >= int(pages_.size())) {
        return nullptr;
    }
    Page& p = pages_[index];
    if (p.texture && (p.owner != r || p.epoch != renderer_epoch())) {
        p.texture.reset();
    }
    if (!p.texture) {
        p.texture = create_texture(r, SDL_PIXELFORMAT_ARGB8888, kPageSize, kPageSize);
        if (!p.texture) {
            if (!p.texture_failed) {
                log_error(std::string("无法创建文字贴图 (cannot create the glyph texture): ") +
                          SDL_GetError());
            }
            p.texture_failed = true;
            return nullptr;
        }
        p.owner = r;
        p.epoch = renderer_epoch();
        mark_dirty(p.dirty_top, p.dirty_bottom, 0, p.shelf_bottom);
    }
    if (p.dirty_bottom > p.dirty_top) {
        const SDL_Rect rows{0, p.dirty_top, kPageSize, p.dirty_bottom - p.dirty_top};
        SDL_UpdateTexture(p.texture.get(), &rows, &p.pixels[size_t(p.dirty_top) * kPageSize], kPageSize * 4);
        p.dirty_top = p.dirty_bottom = 0;
    }
    return p.texture.get();
}

} // namespace eng
