// The owning handles' deleters, and textures made with the epoch that decides whether they are freed.
#include "engine/handles.h"

#include "engine/render.h"

#include <SDL_ttf.h>

namespace eng {

void SurfaceDeleter::operator()(SDL_Surface* s) const {
    SDL_FreeSurface(s);
}

void TextureDeleter::operator()(SDL_Texture* t) const {
    if (epoch == renderer_epoch()) {
        SDL_DestroyTexture(t);
    }
}

void FontDeleter::operator()(TTF_Font* f) const {
    TTF_CloseFont(f);
}

void FileDeleter::operator()(std::FILE* f) const {
    std::fclose(f);
}

TexturePtr create_texture(SDL_Renderer* r, uint32_t format, int w, int h) {
    TexturePtr t(SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STATIC, w, h),
                 TextureDeleter{renderer_epoch()});
    if (t) {
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    }
    return t;
}

} // namespace eng
