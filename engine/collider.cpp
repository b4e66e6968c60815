/*
 * Tests a point against a box by taking the point back into the object's local space, so the box
 * itself stays axis-aligned.
 */
#include "engine/collider.h"

#include "engine/world.h"

#include <cmath>

namespace eng {

bool BoxCollider::contains(Vec2 point) const {
    return box_contains(point) || ((echo.x != 0 || echo.y != 0) && box_contains(point - echo));
}

bool BoxCollider::box_contains(Vec2 point) const {
    Vec2 local;
    // A transform that cannot be inverted, such as one scaled to zero, contains no point.
    if (!object().transform.world_matrix().inverse_apply_2d(point, local)) {
        return false;
    }
    return std::fabs(local.x - offset.x) <= size.x / 2 && std::fabs(local.y - offset.y) <= size.y / 2;
}

} // namespace eng
