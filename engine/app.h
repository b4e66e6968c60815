// The application: command line, the window or headless backend, the frame loop, screenshots, the
// state dump and the services that live for the whole process (preferences, data folder, GUI layer).
#pragma once

#include "engine/handles.h"
#include "engine/prefs.h"
#include "engine/world.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace eng {

class ImGuiLayer;
class ScriptPlayer;
class SessionRecorder;

// The recording of the last session, kept in the data folder for a player to send with a problem.
inline constexpr const char* kLastSessionFile = "上次对局.txt";
inline constexpr size_t kLastSessionMaxBytes = size_t(4) << 20;
inline constexpr int kMaxSpeed = 3;

struct AppOptions {
    bool headless = false;
    long long frames = -1; // -1: until quit
    std::string scene;
    std::optional<uint64_t> seed;
    std::string data_dir;
    std::string script;
    std::string screenshot;
    std::string dump;
    std::string record;
    std::optional<int> speed; // 1 to kMaxSpeed; unset: the game's setting
    // Options the game declares for itself (developer shortcuts such as a deck to start a battle with),
    // by their name with the dashes.
    std::map<std::string, std::string> game;
};

// Parses the command line; nullopt with a message in `error` for a bad one. `game_options` names the
// options of the game, each taking one value; `game_flags` those that take none (kept with an empty value).
std::optional<AppOptions> parse_options(const std::vector<std::string>& args, std::string& error,
                                        const std::vector<std::string>& game_options = {},
                                        const std::vector<std::string>& game_flags = {});
std::optional<AppOptions> parse_options(int argc, const char* const* argv, std::string& error,
                                        const std::vector<std::string>& game_options = {},
                                        const std::vector<std::string>& game_flags = {});
// The command line with the start options of its --script (if any) put in front of its own words, so
// a recorded session replays with its seed and options and the command line still has the last word.
std::vector<std::string> with_script_options(int argc, const char* const* argv, const std::string& script);

class App {
  public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The one running application, for code that is not a component (static game state, tools).
    static App& current();
    static bool exists();

    World& world() { return *world_; }
    Preferences& prefs() { return *prefs_; }
    const std::string& data_dir() const { return data_dir_; }
    const AppOptions& options() const { return options_; }
    ImGuiLayer* gui() { return gui_.get(); }

    // Runs frames until quit, the frame limit or the end of the script; returns the exit code.
    int run();
    // One presented frame: backend events or script input, the world's steps, drawing. Headless it is
    // `speed` steps; in the window `speed` steps for each 1/60 s of real time gone by.
    void frame();
    // Animation speed: simulation steps per presented frame. The steps stay 1/60 s each, so the rules
    // and random draws are the same at every speed; only the pace on the screen changes.
    int speed() const { return speed_; }
    void set_speed(int speed);
    uint64_t seed() const { return seed_; }
    void quit(int code = 0);
    bool quitting() const { return quit_; }

    // Renders the current state into an off-screen 1280 x 720 surface and saves it.
    bool screenshot(const std::string& path);
    // The same frame's pixels (RGBA, row by row), without a file; empty when nothing can render.
    std::vector<uint32_t> frame_pixels();
    nlohmann::json dump() const;
    bool write_dump(const std::string& path) const;
    // Extra top-level sections of the dump ("背景", "战斗", …).
    void add_dump_section(const std::string& name, std::function<nlohmann::json()> fn) {
        dump_sections_[name] = std::move(fn);
    }

    // Window modes: 1280 x 720 windowed, or a full-screen window at the display's resolution.
    void set_fullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    // Loads the script given on the command line (or later); false with a logged error on a bad one.
    bool load_script(const std::string& path);

  private:
    void open_window();
    void start_recording();
    int due_steps();
    void step();
    void poll_events();
    void present();
    SDL_Renderer* offscreen_renderer();

    AppOptions options_;
    std::string data_dir_;
    std::unique_ptr<Preferences> prefs_;
    std::unique_ptr<World> world_;
    std::unique_ptr<ImGuiLayer> gui_;
    std::unique_ptr<ScriptPlayer> script_;
    std::unique_ptr<SessionRecorder> recorder_;
    std::map<std::string, std::function<nlohmann::json()>> dump_sections_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SurfacePtr off_surface_;
    SDL_Renderer* off_renderer_ = nullptr;
    bool fullscreen_ = false;
    bool quit_ = false;
    int exit_code_ = 0;
    unsigned long long last_ticks_ = 0;
    double behind_ = 0; // real seconds not yet stepped
    int speed_ = 1;
    uint64_t seed_ = 0;
};

} // namespace eng
