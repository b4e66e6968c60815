// Box colliders for pointer picking.
#pragma once

#include "engine/object.h"

namespace eng {

class BoxCollider final : public Component {
  public:
    Vec2 size{1, 1};
    Vec2 offset{};
    // True when the point lies inside the box in the object's own plane. The point is in world units,
    // or in canvas units for a collider below a Canvas.
    bool contains(Vec2 point) const;
};

} // namespace eng
