// Pictures by name: a file under assets/pictures, or else a registered generator that draws it.
#pragma once

#include "engine/handles.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// An RGBA picture in memory (straight alpha, rows top to bottom). The name is kept because game rules
// compare the names of pictures.
class Picture {
  public:
    // pixels_per_unit sets the picture's world size; a picture shown enlarged by the game can carry more
    // pixels for the same size and stay sharp.
    Picture(std::string name, int w, int h, std::vector<uint32_t> rgba, float pixels_per_unit = 100);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    const std::string& name() const { return name_; }
    int width() const { return w_; }
    int height() const { return h_; }
    // Packed as SDL_PIXELFORMAT_RGBA32 (bytes R, G, B, A in memory).
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    float pixels_per_unit() const { return ppu_; }
    float world_width() const { return w_ / ppu_; }
    float world_height() const { return h_ / ppu_; }
    // What the picture holds in memory now: its pixels, the halved copies and the textures made so far.
    size_t memory_bytes() const;

    // The texture for drawing `minification` times smaller than the picture's own pixels: from 2 on, a
    // copy halved once per factor of two (made on first use), so thin lines do not shimmer.
    SDL_Texture* texture_for(SDL_Renderer* r, float minification = 1) const;

  private:
    static constexpr int kLevels = 5;
    struct Level {
        int w = 0, h = 0;
        std::vector<uint32_t> pixels; // empty for level 0, which uses pixels_
        TexturePtr tex;
    };
    const Level& level(int i) const;
    void drop_textures() const;

    std::string name_;
    int w_, h_;
    float ppu_;
    std::vector<uint32_t> pixels_;
    mutable std::vector<Level> levels_;
    mutable SDL_Renderer* tex_owner_ = nullptr;
    mutable unsigned tex_epoch_ = 0;
};

using PicturePtr = std::shared_ptr<const Picture>;

// At most this on a side: 64 M pixels, 256 MB decoded.
inline constexpr int kMaxPictureSide = 8192;
// Decodes PNG or JPEG bytes; null with a log line when the bytes are not a picture or the header gives more
// than kMaxPictureSide on a side.
PicturePtr decode_picture(const std::string& name, const void* bytes, size_t size);
PicturePtr load_picture_file(const std::string& name, const std::string& path);
bool save_png(const std::string& path, int w, int h, const std::vector<uint32_t>& rgba);
// The picture scaled down, its shape kept, to fit max_w × max_h; a picture that fits (or none) comes back as
// it is.
PicturePtr fit_within(const PicturePtr& p, int max_w, int max_h);
// PNG bytes of the picture; empty when it cannot be encoded.
std::string encode_png(const Picture& p);

} // namespace eng
