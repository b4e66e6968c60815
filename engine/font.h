// Fonts of the game's text: files found through fontconfig, opened with SDL_ttf, glyph metrics for layout
// and a paged glyph atlas for drawing. Metrics never need a renderer, so layout works headless; textures
// are made only when something draws.
#pragma once

#include "engine/handles.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

// Body: LXGW WenKai (霞鹜文楷); Title: Smiley Sans (得意黑); Ui: Noto Sans CJK SC, which also draws
// whatever glyph the other two lack.
enum class FontFace { Body, Title, Ui };
inline constexpr int kFontFaceCount = 3;
std::string_view font_family(FontFace face);

struct FontFile {
    std::string path;
    int index = 0; // face inside a collection file
};

// The installed file of a family (for Chinese text), or none when fontconfig only has a substitute.
// With bold, only a real bold face counts.
std::optional<FontFile> find_font(std::string_view family, bool bold = false);

// In em units (multiply by the em height), y up from the baseline at the pen position.
struct GlyphMetrics {
    float advance = 0;
    float min_x = 0, max_x = 0, min_y = 0, max_y = 0;
};

// In em units; descent is the distance below the baseline.
struct LineMetrics {
    float ascent = 0.9f, descent = 0.3f, line_skip = 1.2f;
};

struct ShapedGlyph {
    FontFace source = FontFace::Ui; // the face that draws it (the fallback when the requested one lacks it)
    bool drawable = false;          // false when no font could be opened at all
    GlyphMetrics metrics;
};

// A rasterised glyph: its cell in an atlas page and where the cell sits, in pixels of its raster size,
// relative to the pen on the baseline (top is above the baseline). Empty cells (spaces) have w == 0.
struct AtlasGlyph {
    int page = 0;
    SDL_Rect cell{};
    int left = 0, top = 0;
};

// Opened fonts and rasterised glyphs for the whole process. Opening a CJK face costs milliseconds and a
// glyph need be rasterised once for all the labels that show it, so every label shares this one cache. It
// is a function-local static because labels reach it from any world, and SDL_ttf is process-wide anyway.
// Glyphs of every face, weight and raster size share one set of 1024x1024 pages, keyed by all four:
// separate pages per face and size would each take 4 MB for what is often a handful of glyphs.
class FontLibrary {
  public:
    static constexpr int kPageSize = 1024;

    static FontLibrary& instance();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False when no Chinese font is installed at all (text then lays out with nominal metrics and does
    // not draw).
    bool has_cjk_font();
    const ShapedGlyph& shape(FontFace face, bool bold, char32_t cp);
    LineMetrics line_metrics(FontFace face, bool bold);

    // Raster sizes come in a few buckets so that zooming reuses glyphs instead of rasterising anew.
    static int raster_bucket(float pixels);
    // The glyph of a face (a source from shape()) at a bucket size, rasterised on first use; null when
    // the face cannot be opened.
    const AtlasGlyph* glyph(FontFace face, bool bold, char32_t cp, int bucket);
    // The page as a texture of the renderer, brought up to date with glyphs added since the last call.
    SDL_Texture* page_texture(SDL_Renderer* r, int page);
    size_t glyph_count() const { return glyphs_.size(); }

  private:
    FontLibrary();
    struct Typeface {
        bool resolved = false;
        std::optional<FontFile> file;
        bool synthetic_bold = false;
        std::map<int, FontPtr> sizes;
        std::unordered_map<char32_t, ShapedGlyph> shaped;
    };
    struct Page {
        std::vector<uint32_t> pixels;
        int shelf_bottom = 0;                // rows below are still free
        int dirty_top = 0, dirty_bottom = 0; // rows changed since the last upload
        bool texture_failed = false;
        TexturePtr texture;
        SDL_Renderer* owner = nullptr;
        unsigned epoch = 0;
    };
    struct Shelf {
        int page, y, height, x;
    };

    Typeface& typeface(FontFace face, bool bold);
    void resolve(Typeface& t, FontFace face, bool bold);
    TTF_Font* font_at(FontFace face, bool bold, int pixels);
    AtlasGlyph rasterise(TTF_Font* font, char32_t cp);
    bool place(int w, int h, AtlasGlyph& g);

    bool ttf_ready_ = false;
    Typeface faces_[kFontFaceCount][2];
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    std::vector<Page> pages_;
    std::vector<Shelf> shelves_;
};

} // namespace eng
