/*
 * Sets up SDL, the world, the ImGui layer and an optional script, then advances the world in fixed
 * steps of 1/60 s until something asks to quit or the frame limit is reached. Each pass of the
 * main loop turns SDL events into input, works out how many steps are due, runs them and presents
 * the result; a headless run has no window and skips all but the steps. Input, the script and the
 * recorder meet in the world's input object and its frame count, which makes a session repeatable.
 * Failures set an exit code instead of throwing, and the loop then ends.
 */
#include "engine/app.h"

#include "engine/font.h"
#include "engine/imgui_layer.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/script.h"
#include "engine/session_recorder.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <random>

namespace eng {

namespace {
constexpr int kWidth = 1280, kHeight = 720;
constexpr double kStep = 1.0 / 60;

App*& current_app() {
    static App* app = nullptr; // the process has one application; this is how static game code finds it
    return app;
}

// The whole text has to be the number: "12" passes, while "12x", "+12", an empty text or a value
// beyond long long fails. A minus sign is accepted, so callers check the range themselves.
bool parse_count(std::string_view s, long long& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// Letters and digits are mapped by their distance from the first, so Key must keep A to Z and Num0
// to Num9 in unbroken order. Keys without a counterpart give none, and poll_events drops them.
std::optional<Key> key_from_sdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) {
        return Key(int(Key::A) + int(k - SDLK_a));
    }
    if (k >= SDLK_0 && k <= SDLK_9) {
        return Key(int(Key::Num0) + int(k - SDLK_0));
    }
    switch (k) {
    case SDLK_F11:
        return Key::F11;
    case SDLK_F12:
        return Key::F12;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_LCTRL:
        return Key::LeftCtrl;
    case SDLK_RCTRL:
        return Key::RightCtrl;
    case SDLK_LSHIFT:
        return Key::LeftShift;
    case SDLK_RSHIFT:
        return Key::RightShift;
    default:
        return std::nullopt;
    }
}
} // namespace

// args[0] is the program name and is skipped. The first bad argument fills error and ends the
// parse; when an option is repeated, the later value replaces the earlier one.
std::optional<AppOptions> parse_options(const std::vector<std::string>& args, std::string& error,
                                        const std::vector<std::string>& game_options,
                                        const std::vector<std::string>& game_flags) {
    AppOptions o;
    const std::pair<std::string_view, std::string*> text_options[] = {
        {"--scene", &o.scene},           {"--data-dir", &o.data_dir}, {"--script", &o.script},
        {"--screenshot", &o.screenshot}, {"--dump", &o.dump},         {"--record", &o.record}};
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--headless") {
            o.headless = true;
            continue;
        }
        // Flags are handled before the options with a value, so they do not swallow the next
        // argument. They are stored with an empty text, and their presence in the map is the
        // signal.
        if (std::find(game_flags.begin(), game_flags.end(), a) != game_flags.end()) {
            o.game[std::string(a)] = "";
            continue;
        }
        std::string* target = nullptr;
        for (auto& [name, field] : text_options) {
            target = name == a ? field : target;
        }
        const bool game_option = std::find(game_options.begin(), game_options.end(), a) != game_options.end();
        const bool number = a == "--frames" || a == "--seed" || a == "--speed";
        if (!target && !game_option && !number) {
            error = "unknown option " + std::string(a);
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = std::string(a) + " needs a value";
            return std::nullopt;
        }
        // The next argument is the value whatever it looks like, and the extra increment keeps the
        // loop from reading it again as an option.
        const std::string_view v = args[++i];
        long long n = 0;
        if (game_option) {
            o.game[std::string(a)] = v;
        } else if (target) {
            *target = v;
        } else if (a == "--frames" && parse_count(v, n) && n >= 0) {
            o.frames = n;
        } else if (a == "--seed" && parse_count(v, n)) {
            o.seed = uint64_t(n);
        } else if (a == "--speed" && parse_count(v, n) && n >= 1 && n <= kMaxSpeed) {
            o.speed = int(n);
        } else {
            error = std::string(a) + (a == "--frames"  ? " takes a frame count"
                                      : a == "--speed" ? " takes 1, 2 or 3"
                                                       : " takes a whole number");
            return std::nullopt;
        }
    }
    return o;
}

std::optional<AppOptions> parse_options(int argc, const char* const* argv, std::string& error,
                                        const std::vector<std::string>& game_options,
                                        const std::vector<std::string>& game_flags) {
    return parse_options(std::vector<std::string>(argv, argv + argc), error, game_options, game_flags);
}

// The script's own options go right after the program name, ahead of the command line. As
// parse_options lets the later value win, what the player typed overrides the script. The min with
// 1 also covers an argc of 0.
std::vector<std::string> with_script_options(int argc, const char* const* argv, const std::string& script) {
    std::vector<std::string> args(argv, argv + std::min(argc, 1));
    // A script that cannot be read or parsed adds nothing here; loading it says why.
    if (const FileRead text = read_regular_file(script); text.bytes) {
        std::optional<ScriptError> err;
        const auto words = script_options(parse_script(*text.bytes, err));
        args.insert(args.end(), words.begin(), words.end());
    }
    args.insert(args.end(), argv + std::min(argc, 1), argv + argc);
    return args;
}

// The application must exist, because the pointer is followed unchecked; code that can run without
// one asks exists() first.
App& App::current() {
    return *current_app();
}
bool App::exists() {
    return current_app() != nullptr;
}

App::App(AppOptions options) : options_(std::move(options)) {
    // Registered before anything else, so that code reached during the rest of the setup can
    // already find the application.
    current_app() = this;
    data_dir_ = options_.data_dir.empty() ? default_data_dir() : options_.data_dir;
    // The folder has to exist before the log file is opened in it, and the log is set before SDL
    // starts so that setup errors are written there.
    ensure_dir(data_dir_);
    set_log_file(data_dir_ + "/log.txt");
    prefs_ = std::make_unique<Preferences>(data_dir_);

    // Set before SDL_Init: losing focus does not minimise a fullscreen window, the click that
    // focuses the window also counts as a click, and touches arrive as mouse events, the pointer
    // events that poll_events reads.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // A headless run starts no SDL subsystem, so it needs no display.
    if (SDL_Init(options_.headless ? 0 : SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log_error(std::string("SDL 初始化失败：") + SDL_GetError());
    }
    TTF_Init();
    world_ = std::make_unique<World>();
    log_info("资源目录：" + world_->resources().asset_dir());
    // Unseeded runs differ each time; --seed makes a run repeatable.
    seed_ = options_.seed ? *options_.seed : std::random_device{}();
    // The seed stays in seed_ even when it was drawn at random, so that start_recording can write
    // it down for a replay.
    world_->random().seed(seed_);
    set_speed(options_.speed.value_or(1));
    if (!options_.headless) {
        open_window();
        world_->audio().open();
    }

    gui_ = std::make_unique<ImGuiLayer>();
    if (auto font = find_font("Noto Sans CJK SC")) {
        gui_->init(font->path, font->index, 20);
    } else {
        gui_->init("", 0, 20);
    }
    gui_->set_clipboard_hooks(clipboard_text, set_clipboard_text);
    // Without a window the GUI is laid out for 1280×720, the size of an offscreen screenshot; with
    // one it follows the renderer's real pixel size.
    world_->gui_begin = [this] {
        int w = kWidth, h = kHeight;
        if (renderer_) {
            SDL_GetRendererOutputSize(renderer_, &w, &h);
        }
        gui_->new_frame(world_->input(), world_->time().delta, w, h, world_->input().pointer_screen());
    };
    world_->gui_end = [this] { gui_->end_frame(); };
    world_->overlay = [this](SDL_Renderer* r) { gui_->render(r); };

    if (!options_.script.empty()) {
        load_script(options_.script);
    }
    start_recording();
}

// After the script is read: a replay of the last session reads it before it is written anew.
void App::start_recording() {
    // The recording begins with what a replay has to set again: the seed in use, the scene and the
    // game's own options.
    std::vector<std::pair<std::string, std::string>> start{{"--seed", std::to_string(seed_)}};
    if (!options_.scene.empty()) {
        start.emplace_back("--scene", options_.scene);
    }
    start.insert(start.end(), options_.game.begin(), options_.game.end());
    recorder_ = std::make_unique<SessionRecorder>(std::move(start));
    // A file asked for with --record has no size limit, and failing to open it ends the run with
    // code 2. The last-session file below is size-limited, and its failure is ignored. quit only
    // sets a flag, so run() returns the code without taking a step.
    if (!options_.record.empty() && !recorder_->add_file(options_.record, size_t(-1))) {
        quit(2);
    }
    recorder_->add_file(data_dir_ + "/" + kLastSessionFile, kLastSessionMaxBytes);
    // Each event is stored with the current frame and with the world position under the pointer,
    // worked out with the camera as it stands at that moment.
    world_->input().on_event = [this](const InputEvent& e) {
        recorder_->record(e, world_->time().frame, world_->camera().screen_to_world(e.pointer));
    };
}

void App::set_speed(int speed) {
    // Clamped from below as well, since a speed of 0 would make frame() run no steps.
    speed_ = std::clamp(speed, 1, kMaxSpeed);
}

// The order matters. The recorder needs the world's frame count, and the input must stop calling
// it once it has finished. The world's hooks call into gui_, so the world goes first. The
// application pointer is cleared last, so code run during the teardown can still reach it.
App::~App() {
    if (recorder_) {
        recorder_->finish(world_->time().frame);
        world_->input().on_event = nullptr;
    }
    world_.reset();
    gui_.reset();
    // The software renderer draws into the surface: it goes first, and both before SDL shuts down.
    if (off_renderer_) {
        retire_renderer(off_renderer_);
    }
    off_surface_.reset();
    if (renderer_) {
        retire_renderer(renderer_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    TTF_Quit();
    SDL_Quit();
    set_log_file("");
    current_app() = nullptr;
}

// Either failure logs SDL's reason and sets exit code 1, so the main loop does not start.
void App::open_window() {
    window_ = SDL_CreateWindow("纸上对决", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log_error(std::string("无法打开窗口：") + SDL_GetError());
        quit(1);
        return;
    }
    // SDL reads this hint when a texture is created, so it has to be set before any are made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Accelerated drawing with vsync is tried first. The software fallback has no vsync, and
    // present() then sets the pace.
    if (!renderer_) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        log_error(std::string("无法创建渲染器：") + SDL_GetError());
        quit(1);
    }
    world_->input().set_composition_enabled(true);
}

// On failure nothing is played and the exit code becomes 2. A parse error is logged with the
// script's path and the line it stands on.
bool App::load_script(const std::string& path) {
    const FileRead text = read_regular_file(path);
    if (!text.bytes) {
        log_error("无法读取脚本：" + (text.missing() ? path + "：没有这个文件" : text.problem));
        quit(2);
        return false;
    }
    std::optional<ScriptError> err;
    auto commands = parse_script(*text.bytes, err);
    if (err) {
        log_error(path + ":" + std::to_string(err->line) + ": " + err->message);
        quit(2);
        return false;
    }
    ScriptPlayer::Hooks hooks;
    hooks.world_to_screen = [this](Vec2 w) { return world_->camera().world_to_screen(w); };
    hooks.shot = [this](const std::string& f) { screenshot(f); };
    hooks.dump = [this](const std::string& f) { write_dump(f); };
    hooks.quit = [this] { quit(); };
    // The pointer must begin with a slash, and its first part selects what to build: in
    // "/objects/0/name" the second slash is at 8, so seven characters from position 1 give
    // "objects". That is neither the scene nor, unless registered, a section, so the full dump is
    // built.
    hooks.query = [this](const std::string& pointer) -> std::string {
        // Asked every frame: only the part the pointer names is built when it is the scene or a section.
        const std::string top = pointer.substr(1, pointer.find('/', 1) - 1);
        nlohmann::json state;
        if (top == "scene") {
            state["scene"] = world_->active_scene();
        } else if (const auto it = dump_sections_.find(top); it != dump_sections_.end()) {
            state[top] = it->second();
        } else {
            state = dump();
        }
        const nlohmann::json::json_pointer at(pointer);
        // A path that does not exist answers with an empty text instead of throwing, so a script
        // can ask for something that has yet to appear.
        if (!state.contains(at)) {
            return {};
        }
        const auto& v = state.at(at);
        // Strings come back without quotes, other values as JSON text: 3 gives "3" and true gives
        // "true".
        return v.is_string() ? v.get<std::string>() : v.dump();
    };
    hooks.fail = [this](const std::string& why) {
        log_error("script: " + why);
        quit(3);
    };
    script_ = std::make_unique<ScriptPlayer>(std::move(commands), std::move(hooks));
    // after_frame runs once a step is over, so input meant for the very first step has to be
    // queued here.
    script_->before_first_frame(world_->input());
    return true;
}

// Sets flags only; the caller and the current step finish normally. The highest code wins, so a
// plain quit after a failure with code 2 still exits with 2.
void App::quit(int code) {
    quit_ = true;
    exit_code_ = std::max(exit_code_, code);
}

void App::poll_events() {
    SDL_Event e;
    int out_w = kWidth, out_h = kHeight, win_w = kWidth, win_h = kHeight;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    SDL_GetWindowSize(window_, &win_w, &win_h);
    // SDL reports the mouse in window units, the game works in output pixels. On a display with
    // two pixels per unit, a 1280-wide window has a 2560-wide output, sx is 2 and x = 100 becomes
    // 200. A window size of 0 falls back to a factor of 1.
    const float sx = win_w > 0 ? float(out_w) / win_w : 1, sy = win_h > 0 ? float(out_h) / win_h : 1;
    Input& in = world_->input();
    while (SDL_PollEvent(&e)) {
        InputEvent ev{};
        switch (e.type) {
        case SDL_QUIT:
            quit();
            // Here and below, continue skips the push at the end of the loop, so events the game
            // has no use for leave no trace in the input or the recording.
            continue;
        case SDL_MOUSEMOTION:
            ev.kind = InputEvent::Kind::PointerMove;
            ev.pointer = {e.motion.x * sx, e.motion.y * sy};
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) {
                continue;
            }
            // The pointer is moved to the place of the click first, because a button event can
            // come without a motion event before it, as a touch does.
            in.push(InputEvent::move({e.button.x * sx, e.button.y * sy}));
            ev.kind =
                e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp;
            ev.button = e.button.button == SDL_BUTTON_LEFT ? 0 : 1;
            break;
        case SDL_MOUSEWHEEL:
            ev.kind = InputEvent::Kind::Wheel;
            ev.wheel = e.wheel.preciseY;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            auto k = key_from_sdl(e.key.keysym.sym);
            // Repeats of a held key are dropped, so one press gives one KeyDown. Typed text
            // arrives separately as SDL_TEXTINPUT.
            if (!k || e.key.repeat) {
                continue;
            }
            ev.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            ev.key = *k;
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event != SDL_WINDOWEVENT_FOCUS_GAINED) {
                continue;
            }
            ev.kind = InputEvent::Kind::FocusGained;
            break;
        case SDL_TEXTINPUT:
            ev.kind = InputEvent::Kind::Text;
            ev.text = e.text.text;
            break;
        case SDL_TEXTEDITING:
            ev.kind = InputEvent::Kind::Composition;
            ev.text = e.edit.text;
            break;
        case SDL_DROPFILE:
            if (!e.drop.file) {
                continue;
            }
            ev.kind = InputEvent::Kind::DroppedFile;
            ev.text = e.drop.file;
            // SDL hands over the memory of a dropped file's name, so it is freed here after
            // ev.text has been set from it.
            SDL_free(e.drop.file);
            break;
        default:
            continue;
        }
        in.push(std::move(ev));
    }
}

// With a window, the steps are the speed times what real time asks for: speed 2 with 2 steps due
// makes 4. With none due, the picture is still presented. Headless runs ignore the clock and make
// speed_ steps per call.
void App::frame() {
    int steps = speed_;
    if (window_) {
        poll_events();
        steps *= due_steps();
    }
    // The limit is tested before each step and not once per frame, so --frames 100 stops at 100
    // even at speed 3, where whole groups would reach 102. A negative limit means none.
    for (int i = 0; i < steps && !quit_ && (options_.frames < 0 || world_->time().frame < options_.frames);
         ++i) {
        step();
    }
    if (renderer_) {
        present();
    }
}

// Whole 1/60 s steps of real time since the last frame. A frame a little early or late on a 60 Hz display
// still makes one step; a slow one catches up, but never by more than 0.1 s.
int App::due_steps() {
    const unsigned long long now = SDL_GetTicks64();
    // The first call has no earlier time to compare with and counts as one step. A pause of a
    // whole second counts as 0.1 s, which gives 6 steps; the rest is dropped.
    behind_ += last_ticks_ ? std::min(0.1, (now - last_ticks_) / 1000.0) : kStep;
    last_ticks_ = now;
    // A quarter step, about 4.2 ms, is added before rounding down: from zero, 13 ms already makes
    // one step, while 12 ms makes none. behind_ may then fall to a quarter step below zero, and
    // this debt is carried on, so the average stays at 60 steps a second. As it falls no lower, n
    // is not negative.
    const int n = int((behind_ + kStep / 4) / kStep);
    behind_ -= n * kStep;
    return n;
}

// Scripts count steps, not presented frames, so a script and a recording play alike at every speed.
void App::step() {
    world_->step(kStep, speed_);
    if (script_) {
        // The script acts after the step, so the input it queues is seen by the next one.
        script_->after_frame(world_->input());
        // A headless run without a frame limit ends with its script. With a limit the count
        // decides, and in a window the game goes on for the player.
        if (script_->finished() && options_.headless && options_.frames < 0) {
            quit();
        }
    }
}

void App::present() {
    int w = kWidth, h = kHeight;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    world_->render(renderer_, w, h);
    SDL_RenderPresent(renderer_);
    // Without vsync (software renderer) hold the frame to about 60 per second.
    const unsigned long long spent = SDL_GetTicks64() - last_ticks_;
    // last_ticks_ was taken in due_steps at the start of this frame, so the time spent covers both
    // the steps and the drawing: after 5 ms the wait is 11 ms. The test also keeps the unsigned
    // subtraction from wrapping.
    if (spent < 16) {
        SDL_Delay(Uint32(16 - spent));
    }
}

// The screenshot and the dump are made after the loop, so they show the last state reached, also
// when a script failure ended the run.
int App::run() {
    while (!quit_ && (options_.frames < 0 || world_->time().frame < options_.frames)) {
        frame();
        if (options_.headless && options_.frames < 0 && !script_) {
            break; // nothing would ever end a headless run without a frame count or script
        }
    }
    if (!options_.screenshot.empty()) {
        screenshot(options_.screenshot);
    }
    if (!options_.dump.empty()) {
        write_dump(options_.dump);
    }
    return exit_code_;
}

// Made at the first request and kept for later ones. After a failure the pointer stays null, so
// the next request tries again.
SDL_Renderer* App::offscreen_renderer() {
    if (!off_renderer_) {
        off_surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
        off_renderer_ = off_surface_ ? SDL_CreateSoftwareRenderer(off_surface_.get()) : nullptr;
        if (!off_renderer_) {
            log_error(std::string("无法创建离屏渲染器：") + SDL_GetError());
        }
    }
    return off_renderer_;
}

// The picture is 1280×720 whatever the size of the window, so shots from windowed and headless
// runs can be compared.
bool App::screenshot(const std::string& path) {
    const std::vector<uint32_t> px = frame_pixels();
    return !px.empty() && save_png(path, kWidth, kHeight, px);
}

std::vector<uint32_t> App::frame_pixels() {
    SDL_Renderer* r = offscreen_renderer();
    if (!r) {
        return {};
    }
    // The GUI's draw data belongs to the last finished frame, which is the one being shot.
    world_->render(r, kWidth, kHeight);
    // SDL collects draw calls in batches; without the flush the last ones might not have reached
    // the surface when its memory is read.
    SDL_RenderFlush(r);
    std::vector<uint32_t> px(size_t(kWidth) * kHeight);
    // Copied row by row, because the surface's pitch may be larger than the 1280 × 4 = 5120 bytes
    // of pixels in a row.
    for (int y = 0; y < kHeight; ++y) {
        std::memcpy(px.data() + size_t(y) * kWidth,
                    static_cast<uint8_t*>(off_surface_->pixels) + y * off_surface_->pitch,
                    size_t(kWidth) * 4);
    }
    // Sets the camera to the window's output size again after the offscreen drawing, so that
    // positions converted between screen and world before the next present match the window.
    if (!options_.headless && renderer_) {
        int w, h;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        world_->camera().set_output(w, h);
    }
    return px;
}

nlohmann::json App::dump() const {
    nlohmann::json d;
    d["scene"] = world_->active_scene();
    d["scenes"] = world_->open_scenes();
    d["frame"] = world_->time().frame;
    d["剪贴板"] = clipboard_text();
    auto& objs = d["objects"] = nlohmann::json::array();
    for (auto& o : world_->objects()) {
        const Vec3 p = o->transform.position();
        objs.push_back(
            {{"name", o->name}, {"active", o->active_in_hierarchy()}, {"position", {p.x, p.y, p.z}}});
    }
    // Sections are written last, so one registered under a built-in name such as "frame" replaces
    // that entry.
    for (auto& [name, fn] : dump_sections_) {
        d[name] = fn();
    }
    return d;
}

bool App::write_dump(const std::string& path) const {
    // Text that is not valid UTF-8, for instance in the clipboard, gets replacement characters;
    // the default handler would throw and no dump would be written.
    const bool ok =
        write_file_atomic(path, dump().dump(1, '\t', false, nlohmann::json::error_handler_t::replace));
    if (!ok) {
        log_error("无法写出状态文件：" + path);
    }
    return ok;
}

// The wish is stored even without a window, so a headless run still keeps the setting.
void App::set_fullscreen(bool on) {
    fullscreen_ = on;
    if (!window_) {
        return;
    }
    if (on) {
        // The desktop variant covers the screen at its present resolution and leaves the display
        // mode alone. Leaving fullscreen returns to 1280×720, not to a size the player had dragged
        // the window to.
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, kWidth, kHeight);
    }
}

} // namespace eng
