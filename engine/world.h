// The world: every open scene, the objects in them, the frame clock and the services that objects reach
// through their component (input, camera, resources, audio, random numbers).
#pragma once

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/resources.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct FrameTime {
    double delta = 1.0 / 60; // game seconds of this frame
    double time = 0;         // game seconds since start
    // The wall-clock seconds this frame stands for: at animation speed N a presented frame runs N frames,
    // each a 1/N share. Timers another player relies on (the online turn timer) count this, not delta.
    double wall_delta = 1.0 / 60;
    long long frame = 0; // frames completed before this one
};

using SceneBuilder = std::function<void(World&)>;
using TemplateBuilder = std::function<void(GameObject&)>;

enum class LoadMode { Replace, Additive };

struct SceneInfo {
    int id;
    std::string name;
};

class World {
  public:
    explicit World(std::string asset_dir = default_asset_dir());
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- objects
    GameObject& create(std::string name, GameObject* parent = nullptr);
    // Builds an object from a registered template; its components are awoken once all of them exist.
    // Null with an error line for an unknown template.
    GameObject* instantiate(const std::string& template_name, GameObject* parent = nullptr);
    // Starts the object's own components now instead of at the next frame (its children keep theirs): for
    // an object made mid-frame that is seen this frame. Its first update is still the next frame's.
    void start_now(GameObject& o);
    void register_template(const std::string& name, TemplateBuilder b) { templates_[name] = std::move(b); }
    bool has_template(const std::string& name) const { return templates_.contains(name); }

    // First active object with this name, in creation order.
    GameObject* find(std::string_view name) const;
    // The one object of this name that outlives every scene, holding a T: made on the first call only.
    template <class T> void keep_one(const std::string& name) {
        if (!find(name)) {
            GameObject& o = create(name);
            o.keep_across_scenes();
            o.add<T>();
        }
    }
    // Every T on an active object, in creation order of the objects, then in order on each object.
    template <class T> std::vector<T*> find_all() const {
        std::vector<T*> out;
        for (Component* c : all_of<T>()) {
            const GameObject& o = c->object();
            if (!o.destroy_pending() && o.active_in_hierarchy()) {
                out.push_back(static_cast<T*>(c));
            }
        }
        return out;
    }
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }

    // ---- scenes
    void register_scene(const std::string& name, SceneBuilder b) { scenes_[name] = std::move(b); }
    bool has_scene(const std::string& name) const { return scenes_.contains(name); }
    // Applied at the end of the current frame (at once when no frame is running). An unknown name logs
    // an error and changes nothing.
    void load_scene(const std::string& name, LoadMode mode = LoadMode::Replace);
    void unload_scene(const std::string& name);
    const std::string& active_scene() const { return active_scene_; }
    std::vector<std::string> open_scenes() const;
    // Called with the scene's name after each scene is built; the id removes the callback again.
    int add_scene_loaded_callback(std::function<void(const std::string&)> cb);
    void remove_scene_loaded_callback(int id);

    // ---- frame
    // One whole frame: input, pointer hooks, start, update, sequences, gui, removals, scene loads.
    // One frame of `delta` game seconds; `speed` frames of it make one presented frame.
    void step(double delta, int speed = 1);
    const FrameTime& time() const { return time_; }
    double time_scale = 1;

    // ---- services
    Input& input() { return input_; }
    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }
    Resources& resources() { return resources_; }
    Audio& audio() { return audio_; }
    Random& random() { return random_; }
    Vec2 pointer_world() const { return camera_.screen_to_world(input_.pointer_screen()); }
    // What a click does to the object under the pointer, for a key that stands in for the button.
    void click_pointer_target();
    // The pointer in the screen-space top layer's units.
    Vec2 pointer_canvas() const;

    // The object whose collider is topmost under the pointer this frame (found once per frame, before the
    // updates); null when the pointer is over nothing.
    GameObject* pointer_target() const { return hovered_.lock().get(); }

    // Colliders under a world point, topmost (last drawn) first.
    std::vector<class BoxCollider*> colliders_at(Vec2 world_point) const;
    BoxCollider* collider_at(Vec2 world_point) const;
    // Whether the topmost collider under a world point is the object's own. Much cheaper than asking for
    // the topmost when the point is not over the object at all.
    bool topmost_at(const GameObject& o, Vec2 world_point) const;
    // The canvas a collider's object draws under, remembered until objects are re-parented, removed or
    // given a canvas.
    const Canvas* collider_canvas(const BoxCollider& c) const;

    // Draws every open scene into the renderer's current target.
    void render(SDL_Renderer* r, int out_w, int out_h);
    // Optional layer drawn after everything (immediate-mode windows).
    std::function<void(SDL_Renderer*)> overlay;
    // Per-frame GUI hooks run between begin and end (the immediate-mode window layer sets them).
    std::function<void()> gui_begin, gui_end;

    // Post-processing edge darkening, 0 = off.
    float vignette_intensity = 0;

  private:
    friend class GameObject;
    friend class Component;
    // Every component of one class (with its subclasses), even on inactive objects, kept in the order a
    // walk over the objects and their components would meet them. Made on the first question about the
    // class, then kept up as components are added and objects removed.
    struct TypeList {
        ComponentType type;
        bool (*matches)(const Component&);
        std::vector<Component*> members;
    };
    template <class T> const std::vector<Component*>& all_of() const {
        return type_list(component_type<T>(), [](const Component& c) { return c.is<T>(); });
    }
    const std::vector<Component*>& type_list(ComponentType type, bool (*matches)(const Component&)) const;
    void component_added(Component& c);
    void drop_removed_components();
    void hierarchy_changed() { ++hierarchy_revision_; }
    void activity_changed() { ++activity_revision_; }

    // The components one phase of the frame still calls, in the order a walk over the objects and their
    // components meets them. A component leaves the list once it is done there (started; or its class
    // turned out not to have the hook) and with its object. `cursor` is the place of a walk going on, moved
    // on when a component is added before it.
    struct PhaseList {
        std::vector<Component*> members;
        size_t cursor = SIZE_MAX;
    };
    // Calls fn on each member on an object made before `last_serial` that is active and enabled, then
    // drops the members `done` says are done.
    template <class Fn, class Done> void walk(PhaseList& l, long long last_serial, Fn fn, Done done);

    struct PendingLoad {
        std::string name;
        LoadMode mode;
    };
    void adopt(std::shared_ptr<GameObject> o, GameObject* parent);
    void run_pointer_hooks();
    void remove_destroyed();
    void apply_loads();
    void build_scene(const std::string& name, LoadMode mode);
    void resume_sequences();
    friend struct SequenceState;
    friend class Sequence;
    SequenceHandle add_sequence(Component* owner, Sequence::Handle h);

    std::vector<std::shared_ptr<GameObject>> objects_;
    std::map<std::string, TemplateBuilder> templates_;
    std::map<std::string, SceneBuilder> scenes_;
    std::vector<SceneInfo> open_;
    std::string active_scene_;
    int next_scene_id_ = 1;
    int building_scene_ = -1;
    int templates_building_ = 0;
    std::vector<PendingLoad> pending_loads_;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> load_callbacks_;
    int next_callback_id_ = 1;
    bool in_frame_ = false;
    bool destroys_pending_ = false; // an object was destroyed since the last removal
    long long next_serial_ = 1;

    std::vector<std::shared_ptr<SequenceState>> sequences_;

    FrameTime time_;
    Input input_;
    Camera camera_;
    Resources resources_;
    Audio audio_;
    Random random_;

    ObjectRef hovered_, pressed_;

    mutable std::deque<TypeList> type_lists_; // a deque: a list being walked stays put when one is added
    unsigned long long hierarchy_revision_ = 1;
    unsigned long long activity_revision_ = 1; // raised by any change of who is active under whom
    PhaseList starting_, updating_, drawing_gui_;
};

} // namespace eng
