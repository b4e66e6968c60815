// Sprites, line renderers and particle bursts: the drawable components besides text.
#pragma once

#include "engine/picture.h"
#include "engine/render.h"

#include <vector>

namespace eng {

class SpriteRenderer final : public Renderer {
  public:
    PicturePtr picture;
    Color color{};
    bool flip_x = false, flip_y = false;
    // World size; zero means the picture's own size at 100 pixels per unit.
    Vec2 size{};

    // Looks the picture up by name; false (and no picture) when it is missing. The name is kept either
    // way, because rules compare the names of what units show.
    bool set_picture(const std::string& name);
    // The name given to set_picture, else the picture's own name.
    const std::string& picture_name() const;
    Vec2 world_size() const;
    void draw(DrawContext& ctx) override;

  private:
    std::string picture_name_;
};

class LineRenderer final : public Renderer {
  public:
    std::vector<Vec3> points;
    bool world_space = true;
    float start_width = 0.1f, end_width = 0.1f;
    Color start_color{}, end_color{};
    void draw(DrawContext& ctx) override;
};

// A one-shot burst of small fading squares (or copies of a picture) flying outwards.
class ParticleBurst final : public Renderer {
  public:
    int count = 24;
    float speed_min = 1, speed_max = 3;
    float lifetime = 0.6f;
    float size = 0.12f;
    float gravity = -4;
    Color color{1, 1, 1, 1};
    PicturePtr picture;

    void play();
    bool playing() const { return !particles_.empty(); }
    void update() override;
    void draw(DrawContext& ctx) override;

  private:
    struct Particle {
        Vec2 pos, vel;
        float age, spin;
    };
    std::vector<Particle> particles_;
};

} // namespace eng
