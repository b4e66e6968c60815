// Characters stamped into generated pictures (see art_glyph.h).
#include "frontend/art_glyph.h"

#include "engine/font.h"
#include "engine/log.h"

#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>

namespace 美术 {

namespace {
// Renders text to a coverage bitmap with SDL_ttf, stamps it into a mask at an angle, and converts
// between UTF-8 and code points. 渲染 starts the library through 初始化, then 选字体 walks the files from
// 候选, opens them through 打开 and takes the first that has every character. The start-up state,
// candidates and opened fonts stay in the 字库, so repeated requests reuse them. A failure along the
// way yields an empty 字形图, which 盖印 ignores: the picture loses its text but is still drawn.
constexpr const char* kFallbackFamily = "Noto Sans CJK SC";

std::string_view 字族(字体 f) {
    return f == 字体::标题 ? eng::font_family(eng::FontFace::Title) : eng::font_family(eng::FontFace::Body);
}

bool 全有(TTF_Font* font, std::string_view 文字) {
    for (const char32_t c : 解码(文字)) {
        // Spaces and control characters are not asked for, since a font may lack a glyph for them
        // and still suit the text.
        if (c > 0x20 && !TTF_GlyphIsProvided32(font, Uint32(c))) {
            return false;
        }
    }
    return true;
}
} // namespace

// The fonts close before SDL_ttf shuts down.
字库::~字库() {
    已开_.clear();
    // Balances only a TTF_Init that succeeded here. SDL_ttf counts its starts, so other users of
    // the library keep it running.
    if (状态_ == 1) {
        TTF_Quit();
    }
}

// 状态_ is 0 before the first try, 1 when running and -1 after a failure. The failure is remembered,
// so it is logged once and not tried again.
bool 字库::初始化() {
    if (状态_ == 0) {
        状态_ = TTF_Init() == 0 ? 1 : -1;
        if (状态_ < 0) {
            eng::log_warning(std::string("美术：SDL_ttf 无法初始化，图片中不画文字：") + TTF_GetError());
        }
    }
    return 状态_ == 1;
}

TTF_Font* 字库::打开(const std::string& 路径, int 序号, int 像素) {
    // One collection file can hold several faces and a font is opened at one size, so path, index
    // and size all belong in the key.
    const auto key = std::make_pair(路径 + "#" + std::to_string(序号), 像素);
    if (auto it = 已开_.find(key); it != 已开_.end()) {
        return it->second.get();
    }
    eng::FontPtr f(TTF_OpenFontIndex(路径.c_str(), 像素, 序号));
    if (!f) {
        eng::log_warning("美术：打不开字体文件 " + 路径 + "：" + TTF_GetError());
    }
    // A failed open is stored as null as well, which keeps the warning to one for each key. The
    // font stays owned by 已开_; callers get a borrowed pointer.
    return (已开_[key] = std::move(f)).get();
}

const std::vector<eng::FontFile>& 字库::候选(字体 f) {
    auto [it, 新] = 候选_.try_emplace(f);
    if (新) {
        // A seal wants the heavy strokes of the bold face; titles have only one face.
        for (const bool 粗 : {f == 字体::楷体, false}) {
            if (auto file = eng::find_font(字族(f), 粗)) {
                it->second.push_back(*file);
            }
        }
        // Added last, so it serves only text that the files before it cannot fully cover.
        if (auto file = eng::find_font(kFallbackFamily, false)) {
            it->second.push_back(*file);
        }
    }
    return it->second;
}

// The whole text comes from a single font: one missing character sends all of it to the next
// candidate. Null means that no candidate covers it.
TTF_Font* 字库::选字体(字体 f, std::string_view 文字, int 像素) {
    for (const auto& file : 候选(f)) {
        if (TTF_Font* font = 打开(file.path, file.index, 像素); font && 全有(font, 文字)) {
            return font;
        }
    }
    return nullptr;
}

// 美术版本 puts this text into the art's version, so a different library version, font path or file
// size gives a different version.
std::string 字库::来源() {
    if (!初始化()) {
        return "无字体库";
    }
    const SDL_version* ttf = TTF_Linked_Version();
    int 主 = 0, 次 = 0, 修 = 0;
    TTF_GetFreeTypeVersion(&主, &次, &修);
    std::string s = "SDL_ttf " + std::to_string(ttf->major) + "." + std::to_string(ttf->minor) + "." +
                    std::to_string(ttf->patch) + " FreeType " + std::to_string(主) + "." +
                    std::to_string(次) + "." + std::to_string(修);
    for (const 字体 f : {字体::楷体, 字体::标题}) {
        for (const auto& file : 候选(f)) {
            // The size tells an updated font file from the one the pictures were drawn with.
            std::error_code ec;
            const auto 大小 = std::filesystem::file_size(file.path, ec);
            // With the error code passed in, a file that cannot be measured counts as size 0
            // instead of throwing.
            s += " " + file.path + "#" + std::to_string(file.index) + ":" + std::to_string(ec ? 0 : 大小);
        }
    }
    return s;
}

字形图 字库::渲染(字体 f, std::string_view 文字, int 像素) {
    字形图 out;
    // 初始化 stands last so that empty or tiny requests do not start the library.
    if (文字.empty() || 像素 < 2 || !初始化()) {
        return out;
    }
    // Beyond 1000 pixels the bitmap comes out smaller than asked; callers should read its size
    // from the result.
    TTF_Font* font = 选字体(f, 文字, std::min(像素, 1000));
    if (!font) {
        return out;
    }
    // SDL_ttf wants a terminated string, which a string_view does not promise.
    const std::string s(文字);
    const eng::SurfacePtr raw(TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!raw) {
        return out;
    }
    // This format puts the bytes in memory as red, green, blue, alpha on any machine, so the
    // fourth byte read below is the coverage.
    const eng::SurfacePtr rgba(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return out;
    }
    out.宽 = rgba->w;
    out.高 = rgba->h;
    out.值.resize(size_t(out.宽) * out.高);
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < out.高; ++y) {
        // Rows are stepped by pitch, because a surface may pad them beyond four bytes a pixel.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch;
        for (int x = 0; x < out.宽; ++x) {
            out.值[size_t(y) * out.宽 + x] = float(row[x * 4 + 3]) / 255.f;
        }
    }
    SDL_UnlockSurface(rgba.get());
    return out;
}

void 盖印(遮罩& m, const 字形图& 字, 点 心, float 角) {
    if (字.空()) {
        return;
    }
    const float c = std::cos(角), s = std::sin(角);
    // A circle of this radius holds the glyph at any angle. For 30 by 40 the diagonal is 50, so
    // the reach is 25 plus 1 for the blended edge.
    const float 半对角 = std::hypot(float(字.宽), float(字.高)) / 2 + 1;
    const int x0 = std::max(0, int(心.x - 半对角)), x1 = std::min(m.宽(), int(心.x + 半对角) + 1);
    const int y0 = std::max(0, int(心.y - 半对角)), y1 = std::min(m.高(), int(心.y + 半对角) + 1);
    // Outside the glyph coverage is zero, which fades its border and lets the sampling below ask
    // for neighbours beyond the last row or column.
    auto 样 = [&](int x, int y) {
        return x < 0 || y < 0 || x >= 字.宽 || y >= 字.高 ? 0.f : 字.值[size_t(y) * 字.宽 + x];
    };
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Back into the glyph's own frame, then bilinear sampling.
            const float dx = float(x) + 0.5f - 心.x, dy = float(y) + 0.5f - 心.y;
            // The halves line up pixel centres: with no tilt, a glyph 30 wide centred on x 100 has
            // its column 0 at pixel 85, as -14.5 + 15 - 0.5 = 0.
            const float gx = dx * c + dy * s + float(字.宽) / 2 - 0.5f;
            const float gy = -dx * s + dy * c + float(字.高) / 2 - 0.5f;
            const int ix = int(std::floor(gx)), iy = int(std::floor(gy));
            const float tx = gx - float(ix), ty = gy - float(iy);
            const float v = (样(ix, iy) * (1 - tx) + 样(ix + 1, iy) * tx) * (1 - ty) +
                            (样(ix, iy + 1) * (1 - tx) + 样(ix + 1, iy + 1) * tx) * ty;
            // Keeps the larger coverage, so a stamp never thins what the mask already holds.
            if (v > m.取(x, y)) {
                m.设(x, y, v);
            }
        }
    }
}

std::vector<char32_t> 解码(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length. 画 is E7 94 BB: three bytes, whose payloads 7,
        // 14 and 3B (hex) join to 753B.
        const int n = b < 0x80 ? 1 : b >> 5 == 6 ? 2 : b >> 4 == 14 ? 3 : b >> 3 == 30 ? 4 : 1;
        char32_t c = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
        bool ok = i + size_t(n) <= s.size();
        for (int k = 1; ok && k < n; ++k) {
            const auto cb = static_cast<unsigned char>(s[i + size_t(k)]);
            ok = (cb & 0xC0) == 0x80;
            c = c << 6 | (cb & 0x3F);
        }
        out.push_back(ok ? c : U'?');
        // After a cut-off or broken sequence only one byte is skipped, so decoding picks up again
        // at the next intact character.
        i += ok ? size_t(n) : 1;
    }
    return out;
}

// The reverse of 解码 for one character. It checks nothing, so the caller must pass a valid code
// point; 首字 passes only letters, digits and characters from 3400 to 9FFF.
std::string 编码(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
    return s;
}

// Skips punctuation and other signs, so "《画》" gives 画. A name with nothing usable, an empty one
// included, gives "?", so the result is never empty.
std::string 首字(std::string_view 名) {
    for (const char32_t c : 解码(名)) {
        const bool 字母数字 =
            (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
        const bool 汉字 = c >= 0x3400 && c <= 0x9FFF;
        if (字母数字 || 汉字) {
            return 编码(c);
        }
    }
    return "?";
}

} // namespace 美术
