/*
 * Turns encoded image bytes into in-memory pictures and back, and gives the renderer a texture of
 * a fitting size. Decoding checks the dimensions in the header, lets SDL_image decode, then copies
 * the rows into one packed vector. Halved copies and textures are made on demand in mutable
 * members, so drawing a const picture still writes to it. Textures belong to one renderer and
 * epoch, and are dropped together when either differs.
 */
#include "engine/picture.h"

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/render.h"

#include <SDL_image.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace eng {

namespace {
PicturePtr from_surface(const std::string& name, SurfacePtr s) {
    if (!s) {
        return nullptr;
    }
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return nullptr;
    }
    std::vector<uint32_t> px(size_t(rgba->w) * size_t(rgba->h));
    // Row by row, because a surface's pitch may be wider than its pixels while the vector has no
    // padding.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(px.data() + size_t(y) * size_t(rgba->w),
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                    size_t(rgba->w) * 4);
    }
    return std::make_shared<Picture>(name, rgba->w, rgba->h, std::move(px));
}
} // namespace

// Zero, negative and NaN all fail the test and become 100, so the world size never divides by
// zero.
Picture::Picture(std::string name, int w, int h, std::vector<uint32_t> rgba, float pixels_per_unit)
    : name_(std::move(name)), w_(w), h_(h), ppu_(pixels_per_unit > 0 ? pixels_per_unit : 100),
      pixels_(std::move(rgba)) {}

void Picture::drop_textures() const {
    // The halved pixels stay, so the next renderer only needs new uploads.
    for (auto& l : levels_) {
        l.tex.reset();
    }
}

namespace {
// Halves a picture with a 2 x 2 box, weighting colours by alpha so transparent edges stay clean.
std::vector<uint32_t> halve(const std::vector<uint32_t>& src, int w, int h, int& ow, int& oh) {
    // An odd side loses its last column or row: 5 becomes 2, read from columns 0 to 3. A side of 1
    // stays 1, and the clamp below then reads the same pixel twice.
    ow = std::max(1, w / 2);
    oh = std::max(1, h / 2);
    std::vector<uint32_t> out(size_t(ow) * size_t(oh));
    for (int y = 0; y < oh; ++y) {
        for (int x = 0; x < ow; ++x) {
            float sum[4] = {};
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const uint32_t p = src[size_t(std::min(y * 2 + dy, h - 1)) * size_t(w) +
                                           size_t(std::min(x * 2 + dx, w - 1))];
                    const float a = float(p >> 24);
                    for (int c = 0; c < 3; ++c) {
                        sum[c] += float((p >> (8 * c)) & 0xFF) * a;
                    }
                    sum[3] += a;
                }
            }
            // One opaque pixel of red 255 beside three transparent ones gives alpha 255 / 4,
            // rounded to 64, while red stays 65025 / 255 = 255. With no alpha at all the colour
            // loop is skipped, which avoids dividing by zero.
            uint32_t q = uint32_t(sum[3] / 4 + 0.5f) << 24;
            for (int c = 0; c < 3 && sum[3] > 0; ++c) {
                q |= uint32_t(sum[c] / sum[3] + 0.5f) << (8 * c);
            }
            out[size_t(y) * size_t(ow) + size_t(x)] = q;
        }
    }
    return out;
}
} // namespace

// Levels are built in order, each from the one before. The reference holds only until a later call
// adds a level.
const Picture::Level& Picture::level(int i) const {
    if (levels_.empty()) {
        levels_.push_back({w_, h_, {}, nullptr});
    }
    while (int(levels_.size()) <= i) {
        const Level& prev = levels_.back();
        // Empty pixels mark level 0, so the full-size pixels are not stored twice. Both references
        // point into the picture, and push_back may move the levels, so the halving must finish
        // first.
        const auto& src = prev.pixels.empty() ? pixels_ : prev.pixels;
        Level next;
        next.pixels = halve(src, prev.w, prev.h, next.w, next.h);
        levels_.push_back(std::move(next));
    }
    return levels_[size_t(i)];
}

size_t Picture::memory_bytes() const {
    size_t n = pixels_.size() * 4;
    for (const Level& l : levels_) {
        n += l.pixels.size() * 4 + (l.tex ? size_t(l.w) * size_t(l.h) * 4 : 0);
    }
    return n;
}

SDL_Texture* Picture::texture_for(SDL_Renderer* r, float minification) const {
    if (!r || w_ <= 0 || h_ <= 0) {
        return nullptr;
    }
    // The epoch is compared too, since a new renderer may get the address of an old one.
    if (tex_owner_ != r || tex_epoch_ != renderer_epoch()) {
        drop_textures();
        tex_owner_ = r;
        tex_epoch_ = renderer_epoch();
    }
    int want = 0;
    // For a width of 100 and a minification of 5, m goes 5, 2.5, 1.25, so two halvings are chosen
    // and the level is 25 wide. The level count stops this at 4, a sixteenth of the size.
    for (float m = minification; m >= 2 && want + 1 < kLevels && (w_ >> (want + 1)) > 0; m /= 2) {
        ++want;
    }
    const Level& l = level(want);
    if (!l.tex) {
        TexturePtr tex = create_texture(r, SDL_PIXELFORMAT_RGBA32, l.w, l.h);
        // Nothing is kept on failure, so the next call tries again.
        if (!tex) {
            log_error(std::string("无法创建贴图：") + name_ + " " + SDL_GetError());
            return nullptr;
        }
        SDL_UpdateTexture(tex.get(), nullptr, l.pixels.empty() ? pixels_.data() : l.pixels.data(), l.w * 4);
        levels_[size_t(want)].tex = std::move(tex);
    }
    return levels_[size_t(want)].tex.get();
}

namespace {
// The width and height a picture's header gives, read without decoding; none for bytes that are no picture.
std::optional<std::pair<int, int>> picture_size(const void* bytes, size_t size) {
    int w = 0, h = 0, channels = 0;
    // The decoder takes an int length; refusing larger sizes here also covers the narrowing in
    // decode_picture.
    if (size > size_t(INT_MAX) ||
        !stbi_info_from_memory(static_cast<const unsigned char*>(bytes), int(size), &w, &h, &channels)) {
        return std::nullopt;
    }
    return std::pair{w, h};
}
} // namespace

PicturePtr decode_picture(const std::string& name, const void* bytes, size_t size) {
    // The decoder allocates whatever the header claims: a few megabytes of file can ask for gigabytes.
    const auto dims = picture_size(bytes, size);
    if (!dims || dims->first > kMaxPictureSide || dims->second > kMaxPictureSide) {
        log_warning("图片过大或无法识别：" + name +
                    (dims ? " " + std::to_string(dims->first) + "×" + std::to_string(dims->second) : ""));
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, int(size));
    // The 1 makes SDL_image close the stream whether or not it decodes. The pixels are copied out,
    // so the caller's bytes need to last only for this call.
    PicturePtr p = rw ? from_surface(name, SurfacePtr(IMG_Load_RW(rw, 1))) : nullptr;
    if (!p) {
        log_warning("无法解码图片：" + name);
    }
    return p;
}

PicturePtr load_picture_file(const std::string& name, const std::string& path) {
    const auto bytes = read_file(path);
    return bytes ? decode_picture(name, bytes->data(), bytes->size()) : nullptr;
}

bool save_png(const std::string& path, int w, int h, const std::vector<uint32_t>& rgba) {
    // The surface borrows the caller's pixels without copying, so the vector must hold w × h of
    // them and outlive the surface.
    const SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(rgba.data()), w, h, 32, w * 4,
                                                          SDL_PIXELFORMAT_RGBA32));
    if (!s) {
        return false;
    }
    const bool ok = IMG_SavePNG(s.get(), path.c_str()) == 0;
    if (!ok) {
        log_error("无法保存截图：" + path);
    }
    return ok;
}

PicturePtr fit_within(const PicturePtr& p, int max_w, int max_h) {
    if (!p || p->width() <= max_w && p->height() <= max_h) {
        return p;
    }
    // The smaller ratio makes both sides fit: 400 × 200 into 100 × 100 gives 0.25 and 0.5, hence
    // 100 × 50. The floor of 1 keeps a very thin picture from losing a side.
    const double k = std::min(double(max_w) / p->width(), double(max_h) / p->height());
    const int w = std::max(1, int(p->width() * k)), h = std::max(1, int(p->height() * k));
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    const auto* in = reinterpret_cast<const unsigned char*>(p->pixels().data());
    stbir_resize_uint8_generic(in, p->width(), p->height(), 0, reinterpret_cast<unsigned char*>(px.data()), w,
                               h, 0, 4, 3, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR,
                               nullptr);
    // Pixels per unit carry over unchanged, so the result is also smaller in world units.
    return std::make_shared<Picture>(p->name(), w, h, std::move(px), p->pixels_per_unit());
}

std::string encode_png(const Picture& p) {
    std::string out;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size_t(size));
    };
    // The encoder may deliver its output in several pieces, so a failure clears whatever was
    // already appended.
    if (!stbi_write_png_to_func(append, &out, p.width(), p.height(), 4, p.pixels().data(), p.width() * 4)) {
        out.clear();
    }
    return out;
}

} // namespace eng
