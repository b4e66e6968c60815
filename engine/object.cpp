/*
 * Builds the tree of game objects, each owning its components and a transform that caches its
 * world matrix. Changes to parents or active flags are reported to the World, whose activity
 * revision tells an object when its cached active state is stale. Destruction here only marks
 * objects and raises a flag on the World; nothing is freed on the spot.
 */
#include "engine/object.h"

#include "engine/world.h"

#include <algorithm>
#include <cstring>

namespace eng {

Component::~Component() = default;

void Component::start() {}

void Component::update() {
    // Reaching this base body means there is no override, and the flag records that. An override
    // that calls it clears its own flag too.
    has_update_ = false;
}

void Component::on_gui() {
    has_gui_ = false;
}

World& Component::world() const {
    return object_->world();
}

// The component must already be attached, since world() goes through object_; an empty sequence
// returns before that matters.
SequenceHandle Component::start_sequence(Sequence s) {
    if (!s) {
        return {};
    }
    return world().add_sequence(this, s.release());
}

namespace {
bool same_bits(const Vec3& a, const Vec3& b) {
    // Bit for bit, so that the kept matrix is exactly the one these values make (== would call -0 and 0
    // equal, and a NaN a change on every call).
    return std::memcmp(&a, &b, sizeof(Vec3)) == 0;
}
} // namespace

const Mat4& Transform::cached_world() const {
    const Transform* parent = owner_ && owner_->parent() ? &owner_->parent()->transform : nullptr;
    // The parent refreshes itself first, so the revision read next is current. If a root moves and
    // its revision goes from 4 to 5, a child that remembered 4 rebuilds and raises its own, which
    // in turn makes grandchildren rebuild.
    const Mat4* parent_world = parent ? &parent->cached_world() : nullptr;
    const unsigned long long parent_revision = parent ? parent->revision_ : 0;
    if (made_ && parent == made_parent_ && parent_revision == made_parent_revision_ &&
        same_bits(local_position, made_position_) && same_bits(local_euler, made_euler_) &&
        same_bits(local_scale, made_scale_)) {
        return made_world_;
    }
    made_world_ = parent_world ? *parent_world * local_matrix() : local_matrix();
    made_position_ = local_position;
    made_euler_ = local_euler;
    made_scale_ = local_scale;
    made_parent_ = parent;
    made_parent_revision_ = parent_revision;
    made_ = true;
    ++revision_;
    return made_world_;
}

// Multiplies scales axis by axis up the chain and ignores rotation: a local x of 2 under a parent
// x of 3 gives 6.
Vec3 Transform::lossy_scale() const {
    Vec3 s = local_scale;
    for (auto* p = owner_ ? owner_->parent() : nullptr; p; p = p->parent()) {
        s = {s.x * p->transform.local_scale.x, s.y * p->transform.local_scale.y,
             s.z * p->transform.local_scale.z};
    }
    return s;
}

void Transform::set_position(Vec3 world) {
    if (!owner_ || !owner_->parent()) {
        local_position = world;
        return;
    }
    // Solve parent * local = world for the translation only.
    const Mat4 pm = owner_->parent()->transform.world_matrix();
    Vec2 local;
    // x and y are solved together, z from m[10] alone: parent z 10 with z scale 2 and world z 16
    // give (16 - 10) / 2 = 3. If the xy part has no inverse, as with an x scale of 0,
    // local_position stays unchanged.
    if (pm.inverse_apply_2d(world.xy(), local)) {
        const float sz = pm.m[10];
        local_position = {local.x, local.y, std::fabs(sz) > 1e-6f ? (world.z - pm.m[14]) / sz : world.z};
    }
}

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world) {
    transform.owner_ = this;
}

GameObject::~GameObject() = default;

bool GameObject::active_in_hierarchy() const {
    // The answer is kept for one activity revision, so any change to active_ or parent_ must go
    // through activity_changed().
    if (active_made_ != world_->activity_revision_) {
        active_cached_ = active_ && (!parent_ || parent_->active_in_hierarchy());
        active_made_ = world_->activity_revision_;
    }
    return active_cached_;
}

void GameObject::set_active(bool on) {
    if (active_ == on) {
        return;
    }
    // Children keep their own active_ flags, so switching this object back on restores which of
    // them were active.
    active_ = on;
    world_->activity_changed();
    if (!on) {
        // A hidden object's sequences end, as a player would expect a closed window's animations to.
        stop_sequences_recursive();
    }
}

void GameObject::stop_sequences_recursive() {
    for (auto& c : components_) {
        c->stop_all_sequences();
    }
    for (auto* ch : children_) {
        ch->stop_sequences_recursive();
    }
}

// p may be null, which makes this a root, but must not be a descendant: upward walks such as
// lossy_scale would never end.
void GameObject::set_parent(GameObject* p, bool keep_world) {
    if (p == parent_ || p == this) {
        return;
    }
    // Read before the link changes, while the old parent still defines it.
    const Vec3 world_pos = transform.position();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = p;
    // The old parent's address may come back as another object's with an equal revision.
    transform.made_ = false;
    if (p) {
        p->children_.push_back(this);
        scene_id_ = p->scene_id_;
    }
    world_->hierarchy_changed();
    world_->activity_changed();
    // Only the position is kept; rotation and scale follow the new parent. This needs parent_
    // already switched, because set_position solves against it.
    if (keep_world) {
        transform.set_position(world_pos);
    }
}

GameObject* GameObject::find_child(std::string_view child_name) const {
    for (auto* ch : children_) {
        if (ch->name == child_name) {
            return ch;
        }
    }
    return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> c, ComponentType type) {
    c->object_ = this;
    c->type_ = type;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    world_->component_added(*raw);
    // Before awake_all has run, the component waits for it; afterwards it is woken here at once.
    if (awake_done_) {
        raw->awoken_ = true;
        raw->awake();
    }
}

void GameObject::awake_all() {
    // Set first, so that a component added by an awake hook is woken inside attach; the loop then
    // finds awoken_ set and skips it.
    awake_done_ = true;
    // Index loop: an awake hook may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->awoken_) {
            c->awoken_ = true;
            c->awake();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]->awake_done_) {
            children_[i]->awake_all();
        }
    }
}

void GameObject::destroy() {
    if (destroy_pending_) {
        return;
    }
    // Marked before the children are visited; a second call returns early.
    destroy_pending_ = true;
    world_->destroys_pending_ = true;
    for (auto* ch : children_) {
        ch->destroy();
    }
}

void GameObject::keep_across_scenes() {
    // Only a root can survive on its own; a child goes wherever its parent goes.
    GameObject* root = this;
    while (root->parent_) {
        root = root->parent_;
    }
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // Scene id 0 goes to the whole tree, and set_parent passes it on to an object attached
        // later.
        o->scene_id_ = 0;
        stack.insert(stack.end(), o->children_.begin(), o->children_.end());
    }
}

} // namespace eng
