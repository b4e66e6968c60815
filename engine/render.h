// The drawing side of the engine: sorting layers, the camera, and the base of every drawable component.
// Drawing goes through SDL_Renderer in both backends (accelerated window, or software surface when
// headless), so what a screenshot test sees is what a player sees.
#pragma once

#include "engine/math.h"
#include "engine/object.h"

#include <SDL.h>

#include <string>
#include <string_view>

namespace eng {

class Picture;

// Back to front.
inline constexpr std::string_view kSortingLayers[] = {"Default", "单位", "kards", "卡组选卡", "UI"};
int sorting_layer_index(std::string_view name);

class Camera {
  public:
    static constexpr float kAspect = 16.f / 9.f;
    Vec2 position{};
    float size = 5; // half the visible height in world units

    // Letterboxed 16:9 viewport inside an output of w x h pixels.
    void set_output(int w, int h);
    SDL_FRect viewport() const { return viewport_; }
    Vec2 world_to_screen(Vec2 w) const;
    Vec2 screen_to_world(Vec2 s) const;
    // The screen-space top layer: (0,0) at the viewport centre, 10 units tall, ignores camera moves.
    Vec2 screen_to_canvas(Vec2 s) const;
    Vec2 canvas_to_screen(Vec2 c) const;
    Color background{0.96f, 0.92f, 0.85f, 1};
    // World to viewport pixels as a matrix, for transforming whole quads; `fixed` ignores the camera's own
    // movement (the screen-space top layer).
    Mat4 view_matrix(bool fixed = false) const;
    float pixels_per_unit() const { return viewport_.h / (2 * size); }

  private:
    SDL_FRect viewport_{0, 0, 1280, 720};
};

struct DrawContext {
    SDL_Renderer* sdl = nullptr;
    Mat4 view;                  // world (or canvas) units to output pixels
    float pixels_per_unit = 72; // output pixels per unit, for choosing a raster size
    // The picture's texture for a quad drawn with these corners (a smaller copy when drawn much smaller).
    SDL_Texture* texture(const Picture& p, const Vec2 corners[4] = nullptr);
    // Draws a textured (or, with a null texture, flat) quad given its four corners in output pixels,
    // ordered bottom-left, bottom-right, top-right, top-left.
    void quad(SDL_Texture* tex, const Vec2 corners[4], Color c, float u0 = 0, float v0 = 0, float u1 = 1,
              float v1 = 1);
};

// Anything that draws. Objects below a Canvas draw in the screen-space top layer, after the world.
class Renderer : public Component {
  public:
    std::string sorting_layer = "Default";
    int order_in_layer = 0;
    virtual void draw(DrawContext& ctx) = 0;
};

// Groups the drawables below it. A screen-space canvas positions its subtree in view units that do not
// follow the camera ((0,0) is the centre of the screen, the view is 10 units tall) and draws on top of
// the world; a world-space canvas stays in the world and gives everything below it its own sorting layer
// and order (a unit's number labels follow the unit's picture this way).
class Canvas final : public Component {
  public:
    bool screen_space = true;
    std::string sorting_layer = "Default";
    int order = 0;
};

// The canvas an object draws under, if any.
const Canvas* canvas_of(const GameObject& o);

// Darkens the edges of the viewport; intensity 0..1.
void draw_vignette(DrawContext& ctx, SDL_FRect viewport, float intensity);

// Textures belong to one renderer. Destroying a renderer through this bumps a process-wide epoch so
// cached textures of the old renderer are dropped instead of freed twice.
void retire_renderer(SDL_Renderer* r);
unsigned renderer_epoch();

} // namespace eng
