#include "engine/picture.h"

#include "engine/log.h"
#include "engine/render.h"

#include <SDL_image.h>

#include <cstring>

namespace eng {

namespace {
PicturePtr from_surface(const std::string& name, SDL_Surface* s) {
    if (!s) {
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) {
        return nullptr;
    }
    std::vector<uint32_t> px(size_t(rgba->w) * size_t(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(px.data() + size_t(y) * size_t(rgba->w),
                    static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, size_t(rgba->w) * 4);
    }
    auto pic = std::make_shared<Picture>(name, rgba->w, rgba->h, std::move(px));
    SDL_FreeSurface(rgba);
    return pic;
}
} // namespace

Picture::Picture(std::string name, int w, int h, std::vector<uint32_t> rgba, float pixels_per_unit)
    : name_(std::move(name)), w_(w), h_(h), ppu_(pixels_per_unit > 0 ? pixels_per_unit : 100),
      pixels_(std::move(rgba)) {}

Picture::~Picture() {
    if (tex_ && tex_epoch_ == renderer_epoch()) {
        SDL_DestroyTexture(tex_);
    }
}

SDL_Texture* Picture::texture_for(SDL_Renderer* r) const {
    if (!r || w_ <= 0 || h_ <= 0) {
        return nullptr;
    }
    if (tex_ && (tex_owner_ != r || tex_epoch_ != renderer_epoch())) {
        if (tex_epoch_ == renderer_epoch()) {
            SDL_DestroyTexture(tex_);
        }
        tex_ = nullptr;
    }
    if (!tex_) {
        tex_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w_, h_);
        if (!tex_) {
            log_error(std::string("无法创建贴图：") + name_ + " " + SDL_GetError());
            return nullptr;
        }
        SDL_UpdateTexture(tex_, nullptr, pixels_.data(), w_ * 4);
        SDL_SetTextureBlendMode(tex_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex_, SDL_ScaleModeLinear);
        tex_owner_ = r;
        tex_epoch_ = renderer_epoch();
    }
    return tex_;
}

PicturePtr decode_picture(const std::string& name, const void* bytes, size_t size) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, int(size));
    PicturePtr p = rw ? from_surface(name, IMG_Load_RW(rw, 1)) : nullptr;
    if (!p) {
        log_warning("无法解码图片：" + name);
    }
    return p;
}

PicturePtr load_picture_file(const std::string& name, const std::string& path) {
    PicturePtr p = from_surface(name, IMG_Load(path.c_str()));
    if (!p) {
        log_warning("无法读取图片文件：" + path);
    }
    return p;
}

bool save_png(const std::string& path, int w, int h, const std::vector<uint32_t>& rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(rgba.data()), w, h, 32, w * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) {
        log_error("无法保存截图：" + path);
    }
    return ok;
}

} // namespace eng
