// Box colliders for pointer picking.
#pragma once

#include "engine/object.h"

namespace eng {

class Canvas;

class BoxCollider final : public Component {
  public:
    Vec2 size{1, 1};
    Vec2 offset{};
    // A copy of the box displaced by this much, in the units of the point, that counts as inside too
    // (zero: none). Something that rises under the pointer keeps the place it rose from this way.
    Vec2 echo{};
    // True when the point lies inside the box (or its echo) in the object's own plane. The point is in
    // world units, or in canvas units for a collider below a Canvas.
    bool contains(Vec2 point) const;

  private:
    bool box_contains(Vec2 point) const;
    friend class World;
    // World::collider_canvas keeps its answer here, with the world's hierarchy revision it holds for.
    mutable const Canvas* canvas_ = nullptr;
    mutable unsigned long long canvas_revision_ = 0;
};

} // namespace eng
