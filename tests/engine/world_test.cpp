// Object life cycle, scenes and picking: the semantics every game rule leans on.
#include "engine/collider.h"
#include "engine/sprite.h"
#include "engine/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {
// Records each hook with the object's name, so order across objects can be checked.
struct Recorder final : Component {
    // Borrowed, not owned. Hooks still write through it while the world is torn down, so the
    // vector must be declared before the World.
    std::vector<std::string>* log;
    explicit Recorder(std::vector<std::string>* l) : log(l) {}
    // Builds "name:hook" from the object's name at the moment of the call, so "awake" on object
    // "a" is logged as "a:awake".
    void note(const char* what) { log->push_back(object().name + ":" + what); }
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void on_destroy() override { note("destroy"); }
    void on_pointer_enter() override { note("enter"); }
    void on_pointer_exit() override { note("exit"); }
    void on_pointer_down() override { note("down"); }
    void on_pointer_up() override { note("up"); }
    void on_pointer_click() override { note("click"); }
};

// On its first frame makes "late" with a child, started at once when told to.
struct Spawner final : Component {
    std::vector<std::string>* log;
    bool start_now = false;
    explicit Spawner(std::vector<std::string>* l, bool now = false) : log(l), start_now(now) {}
    void update() override {
        // The counter reads 1 during the first step(), so the objects are made once and later
        // updates do nothing.
        if (world().time().frame == 1) {
            GameObject& late = world().create("late");
            late.add<Recorder>(log);
            world().create("late-child", &late).add<Recorder>(log);
            if (start_now) {
                // Starts "late" alone. The child created under it still waits for the next frame,
                // which the expected logs below rely on.
                world().start_now(late);
            }
        }
    }
};

// On its second frame adds a Recorder to `to`: a component added to an object the walk has passed.
struct Adder final : Component {
    std::vector<std::string>* log;
    // Kept as a plain pointer, so the target has to live at least until the second frame.
    GameObject* to;
    Adder(std::vector<std::string>* l, GameObject* t) : log(l), to(t) {}
    void update() override {
        if (world().time().frame == 2) {
            // Logged before the add, so that "b:add" ahead of "a:awake" shows the new component
            // waking inside add() itself.
            log->push_back(object().name + ":add");
            to->add<Recorder>(log);
        }
    }
};

// The tests count frames rather than seconds, so what matters is one step() per frame, not the
// length of the step.
constexpr double kDt = 1.0 / 60;
} // namespace

TEST(World, HooksRunInCreationStartUpdateOrder) {
    std::vector<std::string> log; // outlives the world, whose teardown still logs
    World w;
    // The callback fills the instantiated object and hangs a child under it. It holds the world by
    // reference, so it is usable only while w exists.
    w.register_template("pair", [&](GameObject& o) {
        o.add<Recorder>(&log);
        w.create("child", &o).add<Recorder>(&log);
    });
    w.create("a").add<Recorder>(&log);
    w.instantiate("pair");
    // No step has run yet: awake is called from add(), so the log follows the order in which the
    // Recorders were added, parent before child.
    EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "pair:awake", "child:awake"}));
    log.clear();
    // The first step gives all three starts and then all three updates; the second gives updates
    // only, which shows that start happens once.
    w.step(kDt);
    w.step(kDt);
    EXPECT_EQ(log,
              (std::vector<std::string>{"a:start", "pair:start", "child:start", "a:update", "pair:update",
                                        "child:update", "a:update", "pair:update", "child:update"}));
}

TEST(World, ObjectCreatedDuringUpdateStartsNextFrameUnlessStartedNowAndUpdatesNextFrameEither) {
    using Log = std::vector<std::string>;
    // Runs the same scene with and without start_now, because only the start hook may differ
    // between the two.
    for (const bool now : {false, true}) {
        Log log; // outlives the world, whose teardown still logs
        World w;
        w.create("spawner").add<Spawner>(&log, now);
        w.step(kDt);
        // The log of frame 1. Even the object started on the spot gets no update in the frame that
        // made it.
        const Log first =
            now ? Log{"late:awake", "late-child:awake", "late:start"} : Log{"late:awake", "late-child:awake"};
        EXPECT_EQ(log, first) << now;
        log.clear();
        w.step(kDt);
        // With start_now, "late" had its start in frame 1, so only the child starts here. Both
        // update in frame 2 in either case.
        const Log second = now ? Log{"late-child:start", "late:update", "late-child:update"}
                               : Log{"late:start", "late-child:start", "late:update", "late-child:update"};
        EXPECT_EQ(log, second) << "started once, the child at its own time; " << now;
    }
}

TEST(World, AComponentAddedBehindTheWalkNeitherRepeatsNorSkipsTheRest) {
    std::vector<std::string> log; // outlives the world, whose teardown still logs
    World w;
    GameObject& a = w.create("a");
    a.add<Recorder>(&log);
    // Created after "a" and before "c", so when its update runs the walk is past "a" and still has
    // "c" ahead.
    w.create("b").add<Adder>(&log, &a);
    w.create("c").add<Recorder>(&log);
    // Uses up frame 1 and its start hooks. The Adder acts on frame 2, which is the next step.
    w.step(kDt);
    log.clear();
    w.step(kDt);
    // Growing the list in mid-walk must not shift the position: a second "a:update" or a missing
    // "c:update" here would mean that it did.
    EXPECT_EQ(log, (std::vector<std::string>{"a:update", "b:add", "a:awake", "c:update"}));
    log.clear();
    w.step(kDt);
    // Both Recorders sit on "a" and log the same name, hence two "a:update" entries, the older
    // component's first.
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:update", "a:update", "c:update"}))
        << "the new one starts next frame and updates in its place, after the older one of its object";
}

TEST(World, ActivityFollowsTheParentsAsTheyChangeAndAsObjectsMove) {
    std::vector<std::string> log; // outlives the world, whose teardown still logs
    World w;
    GameObject& p = w.create("p");
    GameObject& q = w.create("q");
    GameObject& c = w.create("c", &p);
    c.add<Recorder>(&log);
    // Gets the start hook out of the way, so that the later log can hold nothing but updates.
    w.step(kDt);
    ASSERT_TRUE(c.active_in_hierarchy());
    // Only the parent is switched off. The child's own flag is untouched throughout, so its state
    // in the hierarchy comes from whoever is above it.
    p.set_active(false);
    EXPECT_FALSE(c.active_in_hierarchy());
    c.set_parent(&q);
    EXPECT_TRUE(c.active_in_hierarchy()) << "under an active parent again";
    q.set_active(false);
    log.clear();
    w.step(kDt);
    EXPECT_TRUE(log.empty());
    // Without a parent nothing above can hold it back, so it updates again. It had started
    // earlier, so no second "c:start" appears.
    c.set_parent(nullptr);
    w.step(kDt);
    EXPECT_EQ(log, std::vector<std::string>{"c:update"});
}

TEST(World, DestroyIsDeferredAndTakesChildren) {
    std::vector<std::string> log; // outlives the world, whose teardown still logs
    World w;
    GameObject& parent = w.create("p");
    parent.add<Recorder>(&log);
    GameObject& child = w.create("c", &parent);
    child.add<Recorder>(&log);
    // Taken before the destroy, because the plain references must not be used once the objects are
    // gone, while alive() can still be asked about a ref.
    ObjectRef pref = parent.ref(), cref = child.ref();
    w.step(kDt);
    log.clear();

    parent.destroy();
    EXPECT_TRUE(alive(pref)) << "a destroyed object stays reachable until the frame ends";
    // Lookup by name stops finding the object at once, although the ref above is still alive.
    EXPECT_EQ(w.find("p"), nullptr);
    // This step finishes the destruction. The parent's hook comes before the child's, and neither
    // gets an update first.
    w.step(kDt);
    EXPECT_FALSE(alive(pref));
    EXPECT_FALSE(alive(cref));
    EXPECT_EQ(log, (std::vector<std::string>{"p:destroy", "c:destroy"})) << "no update after destroy";
}

TEST(World, InactiveObjectsAreSkippedAndNotFound) {
    std::vector<std::string> log; // outlives the world, whose teardown still logs
    World w;
    GameObject& o = w.create("o");
    o.add<Recorder>(&log);
    o.set_active(false);
    w.step(kDt);
    EXPECT_EQ(log, std::vector<std::string>{"o:awake"})
        << "woken when added, then neither started nor updated";
    // find() passes over inactive objects, so a caller that needs one while it is off has to keep
    // its own reference.
    EXPECT_EQ(w.find("o"), nullptr);
    o.set_active(true);
    EXPECT_EQ(w.find("o"), &o);
    // The start skipped in the first step was only put off: it runs in the first frame in which
    // the object is active, ahead of the update.
    w.step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"o:awake", "o:start", "o:update"})) << "active again, it starts";
}

TEST(World, TransformsComposeThroughParents) {
    World w;
    GameObject& parent = w.create("p");
    parent.transform.local_position = {1, 2, 0};
    parent.transform.local_scale = {2, 2, 1};
    GameObject& child = w.create("c", &parent);
    child.transform.local_position = {1, 0, 0};
    // The child's offset is scaled by the parent and then shifted: x = 1 + 2 * 1 = 3 and y = 2 + 2
    // * 0 = 2.
    EXPECT_FLOAT_EQ(child.transform.position().x, 3);
    EXPECT_FLOAT_EQ(child.transform.position().y, 2);
    // Takes a world position and solves for the local one: x = (0 - 1) / 2 = -0.5 and y = (0 - 2)
    // / 2 = -1.
    child.transform.set_position({0, 0, 0});
    EXPECT_FLOAT_EQ(child.transform.local_position.x, -0.5f);
    EXPECT_FLOAT_EQ(child.transform.local_position.y, -1);

    // A quarter turn about y shows a flat sprite edge-on; past 90 degrees it is mirrored.
    parent.transform.local_scale = {1, 1, 1};
    // Angles are in degrees. With the parent at x = 1, the child's offset of 1 shrinks to cos 60 =
    // 0.5.
    parent.transform.local_euler = {0, 60, 0};
    child.transform.local_position = {1, 0, 0};
    EXPECT_NEAR(child.transform.position().x - 1, 0.5f, 1e-5);
    // cos 120 = -0.5, so the child lands on the other side of its parent.
    parent.transform.local_euler = {0, 120, 0};
    EXPECT_NEAR(child.transform.position().x - 1, -0.5f, 1e-5);
}

TEST(Scenes, ReplaceKeepsSurvivorsAndAdditiveStacks) {
    World w;
    std::vector<std::string> loaded;
    // Each scene makes one object with its own name, so find() tells which scenes are present.
    w.register_scene("一", [](World& wd) { wd.create("甲"); });
    w.register_scene("二", [](World& wd) { wd.create("乙"); });
    w.register_scene("叠", [](World& wd) { wd.create("丙"); });
    w.add_scene_loaded_callback([&](const std::string& n) { loaded.push_back(n); });

    w.load_scene("一");
    // Made while "一" is the active scene, so without the keep flag the later replacement would be
    // expected to remove it too.
    w.create("常驻").keep_across_scenes();
    w.load_scene("叠", LoadMode::Additive);
    // An additive load opens a scene beside the current one and leaves the active name alone.
    EXPECT_EQ(w.active_scene(), "一");
    EXPECT_EQ(w.open_scenes(), (std::vector<std::string>{"一", "叠"}));
    EXPECT_NE(w.find("丙"), nullptr);

    // The default mode replaces everything that is open, so the additive "叠" goes together with
    // "一".
    w.load_scene("二");
    EXPECT_EQ(w.active_scene(), "二");
    EXPECT_EQ(w.find("甲"), nullptr);
    EXPECT_EQ(w.find("丙"), nullptr);
    EXPECT_NE(w.find("乙"), nullptr);
    EXPECT_NE(w.find("常驻"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"一", "叠", "二"}));

    w.load_scene("叠", LoadMode::Additive);
    // Unloading names one scene and leaves "二" open. The checks come after a step, once the frame
    // has ended.
    w.unload_scene("叠");
    w.step(kDt);
    EXPECT_EQ(w.find("丙"), nullptr);
    EXPECT_EQ(w.open_scenes(), (std::vector<std::string>{"二"}));
}

TEST(Scenes, LoadDuringFrameAppliesAtFrameEndAndUnknownNameChangesNothing) {
    World w;
    w.register_scene("一", [](World& wd) { wd.create("甲"); });
    w.register_scene("二", [](World& wd) { wd.create("乙"); });
    w.load_scene("一");
    // A name that was never registered must not close the current scene on the way to failing.
    w.load_scene("没有这个");
    EXPECT_EQ(w.active_scene(), "一");

    struct Loader final : Component {
        // Asks for a replacement from inside an object of the scene being replaced. Applied on the
        // spot, it would remove the object whose update is still running.
        void update() override { world().load_scene("二"); }
    };
    w.find("甲")->add<Loader>();
    w.step(kDt);
    EXPECT_EQ(w.active_scene(), "二");
}

TEST(Picking, TopmostColliderFirstAndPointerHooks) {
    std::vector<std::string> log; // outlives the world, whose teardown still logs
    World w;
    auto make = [&](const char* name, const char* layer, int order, float x) -> GameObject& {
        GameObject& o = w.create(name);
        o.transform.local_position = {x, 0, 0};
        auto& sr = o.add<SpriteRenderer>();
        sr.sorting_layer = layer;
        sr.order_in_layer = order;
        // A box two units wide centred on the object: "unit" and "cell" span x from -1 to 1, and
        // "card" from -0.5 to 1.5.
        o.add<BoxCollider>().size = {2, 2};
        o.add<Recorder>(&log);
        return o;
    };
    make("unit", "单位", 5, 0);
    make("card", "kards", 0, 0.5f);
    make("cell", "Default", 9, 0);
    // Shares a name with the object above but has no collider, so it must not add a fourth hit.
    w.create("cell").tag = "格子";

    // x = 0.2 lies inside all three boxes. The sorting layer decides first: "cell" comes last
    // despite having the highest order, 9.
    auto hits = w.colliders_at({0.2f, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0]->object().name, "card");
    EXPECT_EQ(hits[1]->object().name, "unit");
    EXPECT_EQ(hits[2]->object().name, "cell");
    // x = -0.8 is left of the card's edge at -0.5, so "unit" is the topmost of the two boxes that
    // remain.
    EXPECT_EQ(w.collider_at({-0.8f, 0})->object().name, "unit");

    // Pointer events carry screen coordinates, so the camera needs an output size before
    // world_to_screen can place them.
    w.camera().set_output(1280, 720);
    w.step(kDt);
    log.clear();
    auto at = [&](Vec2 p) { w.input().push(InputEvent::move(w.camera().world_to_screen(p))); };
    at({0.2f, 0});
    w.input().push(InputEvent::press(0));
    w.step(kDt);
    ASSERT_NE(w.pointer_target(), nullptr);
    EXPECT_EQ(w.pointer_target()->name, "card");
    at({-0.8f, 0});
    w.input().push(InputEvent::release(0));
    w.step(kDt);
    std::vector<std::string> hooks;
    // Updates and starts are dropped, leaving just the pointer hooks in the order they came.
    for (auto& l : log) {
        if (l.find("update") == std::string::npos && l.find("start") == std::string::npos) {
            hooks.push_back(l);
        }
    }
    // The up goes to "card", where the press began, while the pointer is already over "unit". A
    // click would need both on the same object.
    EXPECT_EQ(hooks,
              (std::vector<std::string>{"card:enter", "card:down", "card:exit", "unit:enter", "card:up"}))
        << "release elsewhere reaches the pressed object but is no click";
}

TEST(Drawing, LayersThenOrderThenDistance) {
    // Later sorting layers cover earlier ones whatever their order in layer.
    EXPECT_LT(sorting_layer_index("Default"), sorting_layer_index("单位"));
    EXPECT_LT(sorting_layer_index("单位"), sorting_layer_index("kards"));
    EXPECT_LT(sorting_layer_index("kards"), sorting_layer_index("卡组选卡"));
    EXPECT_LT(sorting_layer_index("卡组选卡"), sorting_layer_index("UI"));

    World w;
    auto make = [&](const char* name, float z) {
        // The objects share x, y, layer and order, so z alone is left to decide between them.
        GameObject& o = w.create(name);
        o.transform.local_position = {0, 0, z};
        o.add<BoxCollider>();
        o.add<SpriteRenderer>();
    };
    make("near", -1);
    make("far", 1);
    EXPECT_EQ(w.collider_at({0, 0})->object().name, "near") << "the farther object is drawn first";
}

TEST(Drawing, DisabledRenderersDrawNothingAndMissingPicturesKeepTheirName) {
    World w;
    // Answers a single name with an opaque white 100 by 100 picture, and gives null for others so
    // that the failed lookup can be tested.
    w.resources().add_picture_generator([](const std::string& n) -> PicturePtr {
        return n == "白" ? std::make_shared<Picture>(n, 100, 100, std::vector<uint32_t>(10000, 0xFFFFFFFFu))
                         : nullptr;
    });
    auto& o = w.create("块");
    auto& sr = o.add<SpriteRenderer>();
    EXPECT_FALSE(sr.set_picture("没有的图"));
    EXPECT_EQ(sr.picture_name(), "没有的图");
    ASSERT_TRUE(sr.set_picture("白"));
    // Black behind the white picture, so one colour channel is enough to tell whether the sprite
    // was drawn.
    w.camera().background = {0, 0, 0, 1};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 160, 90, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    auto centre = [&] {
        w.render(r, 160, 90);
        // SDL may batch drawing commands, so they are flushed before the surface memory is read.
        SDL_RenderFlush(r);
        // Row 45, column 80 is the middle of the 160 by 90 surface. The pitch is in bytes, hence
        // the division by 4 for 32-bit pixels.
        return static_cast<uint32_t*>(s->pixels)[45 * (s->pitch / 4) + 80] & 0xFFu;
    };
    EXPECT_EQ(centre(), 0xFFu);
    sr.enabled = false;
    EXPECT_EQ(centre(), 0u);
    // The software renderer draws into the surface, so it has to go before the surface is freed.
    retire_renderer(r);
    SDL_FreeSurface(s);
}

TEST(Camera, ScreenWorldRoundTripWithLetterbox) {
    Camera cam;
    cam.set_output(1000, 1000); // square window: bars above and below
    EXPECT_FLOAT_EQ(cam.viewport().w, 1000);
    // The view keeps a 16:9 shape: 1000 * 9 / 16 = 562.5, which leaves a bar of 218.75 above and
    // below.
    EXPECT_NEAR(cam.viewport().h, 562.5f, 1e-3);
    const Vec2 s = cam.world_to_screen({0, 5});
    EXPECT_NEAR(s.y, cam.viewport().y, 1e-3) << "size 5 is half the visible height";
    // Going to the screen and back must return the same point, so both directions have to account
    // for the bars.
    const Vec2 back = cam.screen_to_world(cam.world_to_screen({3.6f, -3.75f}));
    EXPECT_NEAR(back.x, 3.6f, 1e-4);
    EXPECT_NEAR(back.y, -3.75f, 1e-4);
}
