/*
 * Holds the game objects, scenes and sequences, and runs a frame over them. step goes through
 * input and pointer hooks, starts, updates, sequences and GUI, then removes destroyed objects and
 * builds the scenes asked for meanwhile. Destroyed objects stay in memory, marked, until
 * remove_destroyed, so hooks can finish with them. The component lists are kept in order of object
 * serial, which the walks and insertions depend on. Picking and render share one draw key, so the
 * pointer finds things in the order they are layered.
 */
#include "engine/world.h"

#include "engine/collider.h"
#include "engine/log.h"

#include <SDL.h>

#include <algorithm>
#include <tuple>

namespace eng {

namespace {
} // namespace

World::World(std::string asset_dir) : resources_(std::move(asset_dir)) {
    audio_.set_resources(&resources_);
}

World::~World() {
    // Sequences first: their frames may refer to components.
    for (auto& s : sequences_) {
        if (s->handle) {
            s->handle.destroy();
            s->handle = {};
        }
    }
    sequences_.clear();
    for (auto& o : objects_) {
        // All hooks run while objects_ still holds the objects; freeing them comes after this
        // loop.
        for (auto& c : o->components()) {
            c->on_destroy();
        }
    }
    objects_.clear();
}

void World::adopt(std::shared_ptr<GameObject> o, GameObject* parent) {
    // Serials only grow and objects are appended, which keeps objects_ sorted by serial.
    o->serial_ = next_serial_++;
    // An object made by a scene's builder belongs to that scene, even if another one is active.
    // Otherwise it joins the active scene, or gets -1 when that scene is not open.
    if (building_scene_ >= 0) {
        o->scene_id_ = building_scene_;
    } else {
        o->scene_id_ = -1;
        for (auto& s : open_) {
            if (s.name == active_scene_) {
                o->scene_id_ = s.id;
            }
        }
    }
    if (parent) {
        o->set_parent(parent);
    }
    objects_.push_back(std::move(o));
}

GameObject& World::create(std::string name, GameObject* parent) {
    auto o = std::make_shared<GameObject>(*this, std::move(name));
    // Stays valid after the move below, since moving the shared_ptr does not move the object.
    GameObject& ref = *o;
    adopt(std::move(o), parent);
    // Inside a template the whole tree wakes together once it is complete.
    ref.awake_done_ = templates_building_ == 0;
    return ref;
}

GameObject* World::instantiate(const std::string& template_name, GameObject* parent) {
    auto it = templates_.find(template_name);
    if (it == templates_.end()) {
        log_error("未知的对象模板：" + template_name);
        return nullptr;
    }
    auto o = std::make_shared<GameObject>(*this, template_name);
    GameObject& ref = *o;
    adopt(std::move(o), parent);
    // Counts nesting: when a template instantiates another, the inner call returns with the count
    // at 1 and wakes nothing, and the outermost call then wakes the whole tree.
    ++templates_building_;
    it->second(ref);
    --templates_building_;
    if (templates_building_ == 0) {
        ref.awake_all();
    }
    return &ref;
}

void World::start_now(GameObject& o) {
    for (const auto& c : o.components()) {
        if (c->awoken_ && !c->started_ && c->enabled) {
            // Set before the call, so neither a nested start_now nor the starting walk in step
            // runs start a second time.
            c->started_ = true;
            c->start();
        }
    }
}

GameObject* World::find(std::string_view name) const {
    for (auto& o : objects_) {
        // Objects are searched in creation order, so among those with the same name the oldest
        // active one is returned.
        if (o->name == name && !o->destroy_pending() && o->active_in_hierarchy()) {
            return o.get();
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- components by class

const std::vector<Component*>& World::type_list(ComponentType type, bool (*matches)(const Component&)) const {
    // Each list is built on the first request for its type; after that component_added and
    // drop_removed_components keep it up to date.
    for (auto& l : type_lists_) {
        if (l.type == type) {
            return l.members;
        }
    }
    TypeList l{type, matches, {}};
    // Walking objects_ in order yields a list sorted by serial, as insert_in_walk_order requires.
    for (auto& o : objects_) {
        for (auto& c : o->components()) {
            if (matches(*c)) {
                l.members.push_back(c.get());
            }
        }
    }
    type_lists_.push_back(std::move(l));
    return type_lists_.back().members;
}

namespace {
// The newest component of its object goes after every member of an object as old or older.
size_t insert_in_walk_order(std::vector<Component*>& members, Component& c) {
    // For members with serials 3, 5, 5, 8 and a component of object 5, the insertion point is
    // index 3, after both existing fives.
    const auto at = std::upper_bound(members.begin(), members.end(), c.object().serial(),
                                     [](long long s, const Component* m) { return s < m->object().serial(); });
    return size_t(members.insert(at, &c) - members.begin());
}
} // namespace

void World::component_added(Component& c) {
    for (auto& l : type_lists_) {
        if (l.matches(c)) {
            insert_in_walk_order(l.members, c);
        }
    }
    for (PhaseList* l : {&starting_, &updating_, &drawing_gui_}) {
        // An insertion at or before the cursor pushes the member being visited one place on, so
        // the cursor follows it; otherwise walk would call that member twice. With the cursor at 4
        // and an insertion at 2, it becomes 5. SIZE_MAX means no walk is under way. The insertion
        // is the left operand, so it happens in either case.
        if (insert_in_walk_order(l->members, c) <= l->cursor && l->cursor != SIZE_MAX) {
            ++l->cursor;
        }
    }
    // A new canvas can change which canvas existing colliders belong to, so their cached answers
    // have to expire.
    if (c.is<Canvas>()) {
        hierarchy_changed();
    }
}

// Run once the removed objects' hooks are done, since a hook may still add components to them. Pending
// objects that are not removed yet are dropped too; nothing reports them anyway.
void World::drop_removed_components() {
    const auto removed = [](const Component* m) { return m->object().destroy_pending(); };
    for (auto& l : type_lists_) {
        std::erase_if(l.members, removed);
    }
    // The cursors are not adjusted here, so this must not run during a walk. remove_destroyed,
    // which calls it, runs after the walks of a frame or between frames.
    for (PhaseList* l : {&starting_, &updating_, &drawing_gui_}) {
        std::erase_if(l->members, removed);
    }
    hierarchy_changed();
}

// ---------------------------------------------------------------- scenes

void World::load_scene(const std::string& name, LoadMode mode) {
    if (!has_scene(name)) {
        log_error("未知的场景：" + name);
        return;
    }
    // During a frame the walks still hold references to components, and a replacing load would
    // free them, so the load waits for apply_loads.
    if (in_frame_) {
        pending_loads_.push_back({name, mode});
    } else {
        build_scene(name, mode);
    }
}

void World::build_scene(const std::string& name, LoadMode mode) {
    if (mode == LoadMode::Replace) {
        for (auto& o : objects_) {
            // Objects with scene id 0 survive a replacing load.
            if (o->scene_id_ != 0) {
                o->destroy();
            }
        }
        // The old objects and their on_destroy hooks are finished before the new scene's builder
        // runs.
        remove_destroyed();
        open_.clear();
        active_scene_ = name;
    }
    const int id = next_scene_id_++;
    open_.push_back({id, name});
    // A builder may load another scene, which is then built inside this call. Restoring the old id
    // lets the outer builder's later objects join the right scene.
    const int saved = building_scene_;
    building_scene_ = id;
    scenes_.at(name)(*this);
    building_scene_ = saved;
    // Copy: a callback may register another.
    auto callbacks = load_callbacks_;
    for (auto& [cid, cb] : callbacks) {
        cb(name);
    }
}

void World::unload_scene(const std::string& name) {
    auto it = std::find_if(open_.begin(), open_.end(), [&](const SceneInfo& s) { return s.name == name; });
    if (it == open_.end()) {
        log_warning("卸载的场景没有打开：" + name);
        return;
    }
    // The objects are only marked here and leave with the next remove_destroyed, though the scene
    // is closed at once. The entry is erased last because the loop reads its id.
    for (auto& o : objects_) {
        if (o->scene_id_ == it->id) {
            o->destroy();
        }
    }
    open_.erase(it);
}

std::vector<std::string> World::open_scenes() const {
    std::vector<std::string> names;
    for (auto& s : open_) {
        names.push_back(s.name);
    }
    return names;
}

int World::add_scene_loaded_callback(std::function<void(const std::string&)> cb) {
    load_callbacks_.emplace_back(next_callback_id_, std::move(cb));
    return next_callback_id_++;
}

void World::remove_scene_loaded_callback(int id) {
    std::erase_if(load_callbacks_, [id](const auto& entry) { return entry.first == id; });
}

void World::apply_loads() {
    // in_frame_ is already false, so a load requested by a builder or callback is built at once
    // instead of joining this queue.
    auto loads = std::move(pending_loads_);
    pending_loads_.clear();
    for (auto& l : loads) {
        build_scene(l.name, l.mode);
    }
}

// ---------------------------------------------------------------- frame

void World::step(double delta, int speed) {
    in_frame_ = true;
    time_.frame += 1;
    time_.delta = delta * time_scale;
    // With delta 0.1, time_scale 0.5 and speed 4, delta becomes 0.05 and wall_delta 0.025.
    // time_scale does not affect wall_delta, and a speed below 1 counts as 1.
    time_.wall_delta = delta / std::max(speed, 1);
    time_.time += time_.delta;

    input_.begin_frame();
    if (gui_begin) {
        gui_begin();
    }
    // Runs before last_serial is taken, so objects created by these hooks can start and update in
    // this same frame.
    run_pointer_hooks();

    // Objects made from here on wait for the next frame to start and update.
    const long long last_serial = next_serial_ - 1;
    walk(
        starting_, last_serial,
        [](Component& c) {
            if (c.awoken_ && !c.started_) {
                c.started_ = true;
                c.start();
            }
        },
        [](const Component& c) { return c.started_; });
    // A separate walk after the starts, so components started in this frame also get their first
    // update in it. Those found to have no update leave the list.
    walk(
        updating_, last_serial,
        [](Component& c) {
            if (c.started_) {
                c.update();
            }
        },
        [](const Component& c) { return !c.has_update_; });
    resume_sequences();
    // The bound is read anew, so objects made by this frame's starts, updates and sequences
    // already get their on_gui call.
    walk(
        drawing_gui_, next_serial_, [](Component& c) { c.on_gui(); }, [](const Component& c) { return !c.has_gui_; });
    if (gui_end) {
        gui_end();
    }
    // Has to follow the last walk, because walk keeps references to objects and components while
    // their hooks run.
    remove_destroyed();
    in_frame_ = false;
    apply_loads();
}

template <class Fn, class Done> void World::walk(PhaseList& l, long long last_serial, Fn fn, Done done) {
    bool any_done = false; // only a call makes a member done
    // The cursor lives in the list rather than in a local, so that component_added can correct it
    // when a hook adds a component. An iterator could be invalidated by that insertion.
    for (l.cursor = 0; l.cursor < l.members.size(); ++l.cursor) {
        Component& c = *l.members[l.cursor];
        if (!c.enabled) {
            continue; // told without reaching for its object: the lists keep the disabled ones
        }
        const GameObject& o = c.object();
        // Works only because the members are sorted by serial.
        if (o.serial() > last_serial) {
            break; // the rest are newer still
        }
        if (!o.destroy_pending() && o.active_in_hierarchy()) {
            fn(c);
            any_done = any_done || done(c);
        }
    }
    l.cursor = SIZE_MAX;
    if (any_done) {
        // Erased after the loop, since removing members during it would shift the ones still to be
        // visited.
        std::erase_if(l.members, [&done](const Component* c) { return done(*c); });
    }
}

void World::remove_destroyed() {
    // on_destroy hooks may destroy more objects, so repeat until nothing is pending.
    while (destroys_pending_) {
        // Cleared before the hooks run, so a destroy inside one can set it again and cause another
        // round.
        destroys_pending_ = false;
        // These shared pointers keep the objects alive through their hooks after objects_ has let
        // go of them.
        std::vector<std::shared_ptr<GameObject>> gone;
        for (auto& o : objects_) {
            if (o->destroy_pending_) {
                gone.push_back(o);
            }
        }
        if (gone.empty()) {
            return;
        }
        std::erase_if(objects_, [](auto& o) { return o->destroy_pending_; });
        for (auto& o : gone) {
            for (auto& c : o->components()) {
                c->stop_all_sequences();
                c->on_destroy();
            }
        }
        for (auto& o : gone) {
            // Only a surviving parent needs its child list corrected; a parent being destroyed
            // goes in the same way.
            if (o->parent_ && !o->parent_->destroy_pending_) {
                auto& sib = o->parent_->children_;
                sib.erase(std::remove(sib.begin(), sib.end(), o.get()), sib.end());
            }
        }
        // Has to precede gone.clear(): the lists hold raw pointers, and the test reads each
        // member's object.
        drop_removed_components();
        gone.clear();
    }
}

// ---------------------------------------------------------------- sequences

SequenceHandle World::add_sequence(Component* owner, Sequence::Handle h) {
    auto s = std::make_shared<SequenceState>();
    s->handle = h;
    s->owner = owner;
    // The weak reference lets resume_sequences notice that the object is gone before it follows
    // the raw owner pointer.
    s->owner_alive = owner->object().weak_from_this();
    static long long order = 0;
    s->order = ++order;
    auto& p = h.promise();
    // Set before the first resume, because the body starts running there.
    p.world = this;
    p.owner = owner;
    sequences_.push_back(s);
    // Runs at once up to its first wait, like any function call would.
    s->running = true;
    h.resume();
    s->running = false;
    return SequenceHandle{s};
}

void Component::stop_sequence(SequenceHandle h) {
    if (auto s = h.state.lock()) {
        // Only a mark, so a sequence can stop itself while it runs; its frame is destroyed later
        // in resume_sequences. A handle whose sequence no longer exists is ignored.
        s->stopped = true;
    }
}

void Component::stop_all_sequences() {
    for (auto& s : object().world().sequences_) {
        if (s->owner == this) {
            s->stopped = true;
        }
    }
}

void World::resume_sequences() {
    // Sequences added while others run have already gone to their first wait, so they are left for
    // the next frame. The index and the copied pointer stay valid when the vector grows.
    const size_t n = sequences_.size();
    for (size_t i = 0; i < n; ++i) {
        auto s = sequences_[i];
        if (s->done()) {
            continue;
        }
        auto owner = s->owner_alive.lock();
        if (!owner || s->owner->object().destroy_pending()) {
            s->stopped = true;
            continue;
        }
        // An inactive object only pauses its sequences; their waits stay in place and are tested
        // again once it is active.
        if (!s->owner->object().active_in_hierarchy()) {
            continue;
        }
        auto& p = s->handle.promise();
        if (time_.frame < p.not_before_frame || (p.ready && !p.ready())) {
            continue;
        }
        // Cleared before resuming, because the body may set a new condition at its next wait, and
        // clearing afterwards would lose it.
        p.ready = nullptr;
        s->running = true;
        s->handle.resume();
        s->running = false;
    }
    std::erase_if(sequences_, [](const std::shared_ptr<SequenceState>& s) {
        if (s->running || !s->done()) {
            return false;
        }
        if (s->handle) {
            // Destroying the coroutine frame also destroys the locals it still holds. A running
            // one was skipped above, since its frame is in use.
            s->handle.destroy();
            s->handle = {};
        }
        return true;
    });
}

// ---------------------------------------------------------------- picking

Vec2 World::pointer_canvas() const {
    return camera_.screen_to_canvas(input_.pointer_screen());
}

namespace {
// Draw order key: canvas content above the world, then layer, order, farther first, creation order.
using DrawKey = std::tuple<int, int, int, int, float, long long>;

DrawKey draw_key(const GameObject& o, const Canvas* cv) {
    const Renderer* r = o.get<Renderer>();
    const float depth = -o.transform.position().z;
    // Content of a world-space canvas takes the canvas's layer and order in place of its
    // renderer's. Both land in the slots that plain world objects use, so the two kinds sort among
    // each other.
    if (cv && !cv->screen_space) {
        return {0, 0, sorting_layer_index(cv->sorting_layer), cv->order, depth, o.serial()};
    }
    // A plain renderer on layer index 2 with order 5 at z = 3 gets (0, 0, 2, 5, -3, serial). On a
    // screen-space canvas of order 1 it gets (1, 1, 2, 5, -3, serial) and so lies above the world.
    return {cv ? 1 : 0,
            cv ? cv->order : 0,
            r ? sorting_layer_index(r->sorting_layer) : 0,
            r ? r->order_in_layer : 0,
            depth,
            o.serial()};
}

bool in_play(const GameObject& o) {
    return !o.destroy_pending() && o.active_in_hierarchy();
}
} // namespace

const Canvas* World::collider_canvas(const BoxCollider& c) const {
    // The answer is cached in the collider and holds until hierarchy_revision_ moves on, so
    // changes to parents or canvases have to go through hierarchy_changed.
    if (c.canvas_revision_ != hierarchy_revision_) {
        c.canvas_ = canvas_of(c.object());
        c.canvas_revision_ = hierarchy_revision_;
    }
    return c.canvas_;
}

std::vector<BoxCollider*> World::colliders_at(Vec2 world_point) const {
    // Screen-space canvases have their own coordinates, so the point is taken through the screen
    // to be tested against them.
    const Vec2 canvas_point = camera_.screen_to_canvas(camera_.world_to_screen(world_point));
    std::vector<std::pair<DrawKey, BoxCollider*>> hits;
    for (Component* m : all_of<BoxCollider>()) {
        auto* c = static_cast<BoxCollider*>(m);
        if (!c->enabled || !in_play(c->object())) {
            continue;
        }
        const Canvas* cv = collider_canvas(*c);
        const bool in_canvas = cv && cv->screen_space;
        if (c->contains(in_canvas ? canvas_point : world_point)) {
            hits.emplace_back(draw_key(c->object(), cv), c);
        }
    }
    // The reverse of the order in render, so what is drawn last comes first.
    std::sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<BoxCollider*> out;
    out.reserve(hits.size());
    for (auto& h : hits) {
        out.push_back(h.second);
    }
    return out;
}

BoxCollider* World::collider_at(Vec2 world_point) const {
    auto all = colliders_at(world_point);
    return all.empty() ? nullptr : all.front();
}

bool World::topmost_at(const GameObject& o, Vec2 world_point) const {
    if (!in_play(o)) {
        return false;
    }
    const Vec2 canvas_point = camera_.screen_to_canvas(camera_.world_to_screen(world_point));
    // Tests only this object's own colliders first, which spares the search through all colliders
    // when the point is not over it.
    const bool under = std::ranges::any_of(o.components(), [&](const std::unique_ptr<Component>& comp) {
        if (!comp->is<BoxCollider>() || !comp->enabled) {
            return false;
        }
        const auto& c = static_cast<const BoxCollider&>(*comp);
        const Canvas* cv = collider_canvas(c);
        return c.contains(cv && cv->screen_space ? canvas_point : world_point);
    });
    if (!under) {
        return false;
    }
    const BoxCollider* top = collider_at(world_point);
    // Compares objects, not colliders, so it does not matter which of the object's colliders is on
    // top.
    return top && &top->object() == &o;
}

namespace {
void send_hook(GameObject* o, void (Component::*hook)()) {
    if (!o) {
        return;
    }
    // Goes by index and reads the size each time, because a hook may add components to the object.
    for (size_t i = 0; i < o->components().size(); ++i) {
        (o->components()[i].get()->*hook)();
    }
}
} // namespace

void World::click_pointer_target() {
    // The target is picked once and gets all three hooks, whatever the buttons are doing; hovered_
    // and pressed_ stay as they were.
    BoxCollider* top = collider_at(pointer_world());
    GameObject* o = top ? &top->object() : nullptr;
    send_hook(o, &Component::on_pointer_down);
    send_hook(o, &Component::on_pointer_up);
    send_hook(o, &Component::on_pointer_click);
}

void World::run_pointer_hooks() {
    BoxCollider* top = collider_at(pointer_world());
    GameObject* top_obj = top ? &top->object() : nullptr;
    const auto send = send_hook;
    // If the hovered object has been freed, this is null and no exit hook is sent.
    auto hovered = hovered_.lock();
    if (hovered.get() != top_obj) {
        send(hovered.get(), &Component::on_pointer_exit);
        hovered_ = top_obj ? top_obj->weak_from_this() : ObjectRef{};
        send(top_obj, &Component::on_pointer_enter);
    }
    if (input_.button_down(0) && top_obj) {
        pressed_ = top_obj->weak_from_this();
        send(top_obj, &Component::on_pointer_down);
    }
    if (input_.button_up(0)) {
        auto pressed = pressed_.lock();
        pressed_.reset();
        // The release goes to the object that was pressed, even if the pointer has left it; a
        // click also needs that object to be on top still. A press and release within one frame
        // give down, up and click.
        send(pressed.get(), &Component::on_pointer_up);
        if (pressed && pressed.get() == top_obj) {
            send(top_obj, &Component::on_pointer_click);
        }
    }
}

// ---------------------------------------------------------------- drawing

void World::render(SDL_Renderer* r, int out_w, int out_h) {
    // Comes first, because the viewport and view matrices read below depend on the output size.
    camera_.set_output(out_w, out_h);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    // Clears the whole output to black before the clip is set, so the area outside the viewport
    // stays black.
    SDL_RenderClear(r);
    const SDL_FRect vp = camera_.viewport();
    const SDL_Rect clip{int(vp.x), int(vp.y), int(vp.w), int(vp.h)};
    SDL_RenderSetClipRect(r, &clip);
    const Color bg = camera_.background;
    SDL_SetRenderDrawColor(r, Uint8(bg.r * 255), Uint8(bg.g * 255), Uint8(bg.b * 255), 255);
    SDL_RenderFillRectF(r, &vp);

    std::vector<std::pair<DrawKey, Renderer*>> items;
    for (auto* rd : find_all<Renderer>()) {
        if (!rd->enabled) {
            continue;
        }
        items.emplace_back(draw_key(rd->object(), canvas_of(rd->object())), rd);
    }
    std::stable_sort(items.begin(), items.end(), [](auto& a, auto& b) { return a.first < b.first; });
    DrawContext ctx;
    ctx.sdl = r;
    for (auto& [key, rd] : items) {
        // The first part of the key is 1 only for content of a screen-space canvas.
        const bool canvas = std::get<0>(key) == 1;
        ctx.view = camera_.view_matrix(canvas);
        // A canvas is 10 units high, so a viewport 1080 pixels high gives 108 pixels per unit.
        ctx.pixels_per_unit = canvas ? vp.h / 10.f : camera_.pixels_per_unit();
        rd->draw(ctx);
    }
    if (vignette_intensity > 0) {
        draw_vignette(ctx, vp, vignette_intensity);
    }
    // Lifted before the overlay, which may draw over the whole output.
    SDL_RenderSetClipRect(r, nullptr);
    if (overlay) {
        overlay(r);
    }
}

} // namespace eng
