// Owning handles for the SDL and C resources the engine and the game hold: each frees its resource once,
// on every path out, and an empty handle frees nothing.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <memory>

typedef struct _TTF_Font TTF_Font;

namespace eng {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// SDL frees a renderer's textures with the renderer, so a texture is destroyed here only while the
// renderer epoch it was made in is still the current one (retire_renderer in render.h).
struct TextureDeleter {
    unsigned epoch = 0;
    void operator()(SDL_Texture* t) const;
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

struct FontDeleter {
    void operator()(TTF_Font* f) const;
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

struct FileDeleter {
    void operator()(std::FILE* f) const;
};
using FilePtr = std::unique_ptr<std::FILE, FileDeleter>;

// A static texture of the renderer for drawing with blending and linear scaling; empty when SDL cannot
// make one (SDL_GetError says why).
TexturePtr create_texture(SDL_Renderer* r, uint32_t format, int w, int h);

} // namespace eng
