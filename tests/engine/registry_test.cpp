// The world's remembered answers (components by class, world matrices, the canvas of each collider) must
// always equal what a fresh walk over the objects would answer, in the same order, whatever the game did
// to its objects in between: the game's determinism rests on it.
#include "engine/collider.h"
#include "engine/render.h"
#include "engine/world.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace eng;

namespace {

struct Plain final : Component {};
struct Base : Component {};
struct Derived final : Base {};
struct OtherDerived final : Base {};

// What find_all and get answered before anything was remembered: a walk with run-time type checks.
template <class T> std::vector<T*> walk_all(const World& w) {
    std::vector<T*> out;
    for (auto& o : w.objects()) {
        if (!o->destroy_pending() && o->active_in_hierarchy()) {
            for (auto& c : o->components()) {
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    out.push_back(t);
                }
            }
        }
    }
    return out;
}

template <class T> T* walk_get(const GameObject& o) {
    for (auto& c : o.components()) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

Mat4 walk_world_matrix(const GameObject& o) {
    const Mat4 local = o.transform.local_matrix();
    return o.parent() ? walk_world_matrix(*o.parent()) * local : local;
}

bool same_bits(const Mat4& a, const Mat4& b) {
    return std::memcmp(a.m, b.m, sizeof a.m) == 0;
}

// Random changes of the kinds a battle makes, each followed by a check of every remembered answer.
struct Shuffler {
    World w;
    std::mt19937 rng;
    explicit Shuffler(unsigned seed) : rng(seed) {}

    int pick(int n) { return int(rng() % unsigned(n)); }
    float value() { return float(pick(9) - 4) * 0.5f; }
    // Not one waiting for removal: a child given to it now would outlive it.
    GameObject* any() {
        std::vector<GameObject*> live;
        for (auto& o : w.objects()) {
            if (!o->destroy_pending()) {
                live.push_back(o.get());
            }
        }
        return live.empty() ? nullptr : live[size_t(pick(int(live.size())))];
    }

    void add_component(GameObject& o) {
        switch (pick(4)) {
        case 0:
            o.add<Plain>();
            break;
        case 1:
            o.add<Derived>();
            break;
        case 2:
            o.add<OtherDerived>();
            break;
        default:
            o.add<BoxCollider>().size = {1.5f, 1.5f};
        }
    }

    void change() {
        GameObject* o = any();
        switch (o ? pick(9) : 0) {
        case 0: {
            GameObject& n = w.create("n", o && pick(2) ? o : nullptr);
            add_component(n);
            break;
        }
        case 1:
            add_component(*o);
            break; // often an object older than the newest
        case 2:
            o->destroy();
            break;
        case 3:
            w.step(1.0 / 60);
            break; // removals happen here
        case 4:
            o->set_active(!o->active_self());
            break;
        case 5: {
            GameObject* p = any();
            // Never below its own subtree.
            for (GameObject* up = p; up; up = up->parent()) {
                if (up == o) {
                    p = nullptr;
                    break;
                }
            }
            o->set_parent(p, pick(2));
            break;
        }
        case 6:
            o->transform.local_position = {value(), value(), pick(2) ? 0.f : -0.f};
            break;
        case 7:
            o->transform.local_euler.z = value() * 30;
            break;
        default:
            o->transform.local_scale.x = value() + 3;
        }
    }

    void expect_fresh_answers() {
        EXPECT_EQ(w.find_all<Plain>(), walk_all<Plain>(w));
        EXPECT_EQ(w.find_all<Base>(), walk_all<Base>(w));
        EXPECT_EQ(w.find_all<Derived>(), walk_all<Derived>(w));
        EXPECT_EQ(w.find_all<BoxCollider>(), walk_all<BoxCollider>(w));
        for (auto& o : w.objects()) {
            EXPECT_EQ(o->get<Base>(), walk_get<Base>(*o));
            EXPECT_EQ(o->get<OtherDerived>(), walk_get<OtherDerived>(*o));
            EXPECT_TRUE(same_bits(o->transform.world_matrix(), walk_world_matrix(*o))) << o->serial();
        }
    }
};

// A component whose removal adds another to its own object, as a careless hook might.
struct AddsOnDestroy final : Component {
    void on_destroy() override { object().add<Plain>(); }
};

} // namespace

TEST(Registry, RememberedAnswersMatchAFreshWalkThroughRandomChanges) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Shuffler s(seed);
        // The lists are made on the first question: once before any object, once in the middle.
        if (seed % 2) {
            s.expect_fresh_answers();
        }
        for (int i = 0; i < 400 && !::testing::Test::HasFailure(); ++i) {
            s.change();
            if (seed % 2 || i > 200) {
                s.expect_fresh_answers();
            }
        }
    }
}

TEST(Registry, ComponentsAddedByTheHooksOfRemovedObjectsLeaveNothingBehind) {
    World w;
    w.find_all<Plain>();
    GameObject& o = w.create("o");
    o.add<AddsOnDestroy>();
    o.destroy();
    w.step(1.0 / 60);
    w.create("p").add<Plain>(); // a list with a freed member would be read here
    ASSERT_EQ(w.find_all<Plain>().size(), 1u);
    EXPECT_EQ(w.find_all<Plain>()[0]->object().name, "p");
}

TEST(Registry, WorldMatrixFollowsChangesUpTheParentChain) {
    World w;
    GameObject& a = w.create("a");
    GameObject& b = w.create("b", &a);
    GameObject& c = w.create("c", &b);
    c.transform.local_position = {1, 0, 0};
    EXPECT_FLOAT_EQ(c.transform.position().x, 1);
    a.transform.local_position.x = 2; // two levels up
    EXPECT_FLOAT_EQ(c.transform.position().x, 3);
    b.transform.local_scale.x = 3;
    EXPECT_FLOAT_EQ(c.transform.position().x, 5);
    c.set_parent(&a);
    EXPECT_FLOAT_EQ(c.transform.position().x, 3);
}

TEST(Picking, TheCanvasOfAColliderFollowsReparentingAndNewCanvases) {
    World w;
    w.camera().set_output(1280, 720);
    w.camera().position = {3, 0}; // world and canvas units part ways
    GameObject& box = w.create("box");
    box.add<BoxCollider>();
    GameObject& holder = w.create("holder");
    auto hit = [&](Vec2 p) { return w.collider_at(p) != nullptr; };

    EXPECT_TRUE(hit({0, 0}));
    box.set_parent(&holder);
    EXPECT_TRUE(hit({0, 0}));
    holder.add<Canvas>(); // after the collider's canvas was asked for
    EXPECT_EQ(w.collider_canvas(*box.get<BoxCollider>()), holder.get<Canvas>());
    EXPECT_FALSE(hit({0, 0}));
    EXPECT_TRUE(hit({3, 0})) << "a screen-space canvas measures from the centre of the view";
    holder.get<Canvas>()->screen_space = false;
    EXPECT_TRUE(hit({0, 0}));
    holder.get<Canvas>()->screen_space = true;
    box.set_parent(nullptr);
    EXPECT_EQ(w.collider_canvas(*box.get<BoxCollider>()), nullptr);
    EXPECT_TRUE(hit({0, 0}));
}

TEST(Picking, TopmostAtAgreesWithTheTopmostColliderEverywhere) {
    World w;
    w.camera().set_output(1280, 720);
    w.camera().position = {1, 0};
    GameObject& canvas = w.create("canvas");
    canvas.add<Canvas>();
    std::vector<GameObject*> objs;
    for (int i = 0; i < 6; ++i) {
        GameObject& o = w.create("o" + std::to_string(i), i % 3 == 2 ? &canvas : nullptr);
        o.transform.local_position = {float(i % 3) - 1, 0, 0};
        o.transform.local_euler.z = float(i) * 15;
        o.add<BoxCollider>().size = {1.6f, 1.6f};
        objs.push_back(&o);
    }
    objs[1]->get<BoxCollider>()->enabled = false;
    objs[4]->set_active(false);
    objs.push_back(&canvas); // no collider
    for (float x = -3; x <= 3; x += 0.25f) {
        for (float y = -1.5f; y <= 1.5f; y += 0.25f) {
            const BoxCollider* top = w.collider_at({x, y});
            for (GameObject* o : objs) {
                EXPECT_EQ(w.topmost_at(*o, {x, y}), top && &top->object() == o)
                    << o->name << " " << x << "," << y;
            }
        }
    }
}
