// Game objects, their transforms and the component base every behaviour derives from.
#pragma once

#include "engine/math.h"
#include "engine/sequence.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

class GameObject;
class World;

// The identity of a component class: one address per class, compared instead of asking the run-time
// type information.
using ComponentType = const void*;
template <class T> ComponentType component_type() {
    static const char tag = 0;
    return &tag;
}

// Hooks run in this order over an object's life: awake (at instantiation, once every component of a
// template exists), start (before its first update), update every frame, on_destroy at removal.
class Component {
  public:
    virtual ~Component();
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void awake() {}
    // These three, when not overridden, tell the world so the first time they run: the frame then passes
    // the component by in that phase.
    virtual void start();
    virtual void update();
    virtual void on_gui();
    virtual void on_destroy() {}
    virtual void on_pointer_enter() {}
    virtual void on_pointer_exit() {}
    virtual void on_pointer_down() {}
    // Sent to the object that got the press, wherever the pointer is at release.
    virtual void on_pointer_up() {}
    // Sent when the release happens over the same object that got the press.
    virtual void on_pointer_click() {}
    // 0: the keyboard focus passes this object by. Among the objects that take it, only those of the
    // highest rank are walked, so an overlay's options shut out the screen under them.
    virtual int focus_rank() const { return 0; }

    GameObject& object() const { return *object_; }
    World& world() const;
    bool enabled = true;

    // Timed sequences owned by this component; all of them end when the object is destroyed.
    SequenceHandle start_sequence(Sequence s);
    void stop_sequence(SequenceHandle h);
    void stop_all_sequences();

    // Whether this is a T. A final class is told by the tag its component got when it was added; a base
    // class that others derive from needs the run-time type information.
    template <class T> bool is() const {
        using U = std::remove_cv_t<T>;
        if constexpr (std::is_final_v<U>) {
            return type_ == component_type<U>();
        } else {
            return dynamic_cast<const U*>(this) != nullptr;
        }
    }

  private:
    friend class GameObject;
    GameObject* object_ = nullptr;
    ComponentType type_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool has_update_ = true, has_gui_ = true;
    friend class World;
};

class Transform {
  public:
    Vec3 local_position{};
    Vec3 local_euler{}; // degrees
    Vec3 local_scale{1, 1, 1};

    Mat4 local_matrix() const { return Mat4::trs(local_position, local_euler, local_scale); }
    Mat4 world_matrix() const { return cached_world(); }
    Vec3 position() const { return world_matrix().origin(); }
    void set_position(Vec3 world);
    // Product of the scales up the parent chain (exact for unrotated parents, which is how the
    // game nests its objects).
    Vec3 lossy_scale() const;

  private:
    friend class GameObject;
    // The world matrix is kept with the local values and the parent's revision it was made from. The game
    // writes the local values directly, so a change shows as a difference from the kept ones; a change up
    // the chain shows as a new parent revision, which reaches the whole subtree.
    const Mat4& cached_world() const;
    GameObject* owner_ = nullptr;
    mutable Mat4 made_world_;
    mutable Vec3 made_position_, made_euler_, made_scale_;
    mutable const Transform* made_parent_ = nullptr;
    mutable unsigned long long made_parent_revision_ = 0;
    mutable unsigned long long revision_ = 0; // counts the remakes of made_world_
    mutable bool made_ = false;
};

using ObjectRef = std::weak_ptr<GameObject>;

class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;
    Transform transform;

    World& world() const { return *world_; }
    ObjectRef ref() { return weak_from_this(); }

    bool active_self() const { return active_; }
    bool active_in_hierarchy() const;
    void set_active(bool on);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Keeps local values unless keep_world is set, in which case the world position is kept.
    void set_parent(GameObject* p, bool keep_world = false);
    GameObject* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    GameObject* find_child(std::string_view child_name) const;

    template <class T, class... Args> T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c), component_type<T>());
        return ref;
    }
    template <class T> T* get() const {
        for (auto& c : components_) {
            if (c->is<T>()) {
                return static_cast<T*>(c.get());
            }
        }
        return nullptr;
    }
    template <class T> T* get_in_children() const {
        if (auto* t = get<T>()) {
            return t;
        }
        for (auto* ch : children_) {
            if (auto* t = ch->get_in_children<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Deferred to the end of the frame; children go with their parent.
    void destroy();
    bool destroy_pending() const { return destroy_pending_; }
    void keep_across_scenes();
    bool kept_across_scenes() const { return scene_id_ == 0; }
    int scene_id() const { return scene_id_; }
    long long serial() const { return serial_; }

  private:
    friend class World;
    void attach(std::unique_ptr<Component> c, ComponentType type);
    void awake_all();
    void stop_sequences_recursive();

    World* world_;
    std::vector<std::unique_ptr<Component>> components_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    bool active_ = true;
    // active_in_hierarchy as of the world's activity revision active_made_.
    mutable bool active_cached_ = true;
    mutable unsigned long long active_made_ = 0;
    bool awake_done_ = false;
    bool destroy_pending_ = false;
    int scene_id_ = -1;
    long long serial_ = 0;
};

// True until the object is removed at the end of the frame in which it was destroyed, so a message
// sent in that frame still reaches it.
inline bool alive(const ObjectRef& r) {
    return !r.expired();
}

} // namespace eng
