// Per-frame input state. Both the SDL backend and the script player feed it through the same event
// queue, so a scripted test sees exactly what a player's mouse and keyboard would produce.
#pragma once

#include "engine/math.h"

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F11, F12, Space, Return, Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End,
    LeftCtrl, RightCtrl, LeftShift, RightShift,
    // clang-format on
    Count
};

std::optional<Key> key_from_name(std::string_view name);
std::string_view key_name(Key k);

struct InputEvent {
    // Composition: the input method's text still being composed (empty when it is done or dropped).
    // DroppedFile: a file dropped onto the window, its path in `text`.
    enum class Kind {
        PointerMove,
        ButtonDown,
        ButtonUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        FocusGained,
        Composition,
        DroppedFile
    };
    Kind kind;
    Vec2 pointer{};  // screen pixels, for PointerMove
    int button = 0;  // 0 primary, 1 secondary
    float wheel = 0; // positive = away from the user
    Key key = Key::A;
    std::string text;

    static InputEvent move(Vec2 screen) {
        return make(Kind::PointerMove, [&](InputEvent& e) { e.pointer = screen; });
    }
    static InputEvent press(int b) {
        return make(Kind::ButtonDown, [&](InputEvent& e) { e.button = b; });
    }
    static InputEvent release(int b) {
        return make(Kind::ButtonUp, [&](InputEvent& e) { e.button = b; });
    }
    static InputEvent scroll(float d) {
        return make(Kind::Wheel, [&](InputEvent& e) { e.wheel = d; });
    }
    static InputEvent key_press(Key k) {
        return make(Kind::KeyDown, [&](InputEvent& e) { e.key = k; });
    }
    static InputEvent key_release(Key k) {
        return make(Kind::KeyUp, [&](InputEvent& e) { e.key = k; });
    }
    static InputEvent typed(std::string t) {
        return make(Kind::Text, [&](InputEvent& e) { e.text = std::move(t); });
    }
    static InputEvent composing(std::string t) {
        return make(Kind::Composition, [&](InputEvent& e) { e.text = std::move(t); });
    }
    static InputEvent dropped(std::string path) {
        return make(Kind::DroppedFile, [&](InputEvent& e) { e.text = std::move(path); });
    }

  private:
    template <class F> static InputEvent make(Kind k, F fill) {
        InputEvent e{};
        e.kind = k;
        fill(e);
        return e;
    }
};

class Input {
  public:
    static constexpr int kButtons = 3;

    void push(InputEvent e) { queue_.push_back(std::move(e)); }
    // Starts a frame: clears the per-frame edges and applies every queued event.
    void begin_frame();
    // Sees every event as the frame takes it in (the session recorder).
    std::function<void(const InputEvent&)> on_event;

    // The pointer, or where the keyboard focus aims it: the real pointer's next move or press takes over.
    Vec2 pointer_screen() const { return aim_.value_or(pointer_); }
    void set_aim(std::optional<Vec2> screen) { aim_ = screen; }
    bool aimed() const { return aim_.has_value(); }
    bool button_down(int b) const { return valid(b) && down_[b]; }
    bool button_held(int b) const { return valid(b) && held_[b]; }
    bool button_up(int b) const { return valid(b) && up_[b]; }
    float wheel() const { return wheel_; }
    bool key_down(Key k) const { return keys_down_[idx(k)]; }
    bool key_held(Key k) const { return keys_held_[idx(k)]; }
    bool key_up(Key k) const { return keys_up_[idx(k)]; }
    // The press of k has been answered: nothing later in this frame sees it go down.
    void take_key(Key k) { keys_down_[idx(k)] = false; }
    const std::string& text() const { return text_; }
    // The application window came back to the front this frame.
    bool focus_gained() const { return focus_gained_; }
    // What the input method is composing now; it lasts across frames until committed or dropped.
    const std::string& composition() const { return composition_text_; }
    // Files dropped onto the window this frame.
    const std::vector<std::string>& dropped_files() const { return dropped_; }

    // Input-method composition: off keeps raw key presses from turning into candidate windows.
    void set_composition_enabled(bool on);
    bool composition_enabled() const { return composition_; }

  private:
    static bool valid(int b) { return b >= 0 && b < kButtons; }
    static size_t idx(Key k) { return static_cast<size_t>(k); }

    std::deque<InputEvent> queue_;
    Vec2 pointer_{};
    std::optional<Vec2> aim_;
    std::array<bool, kButtons> down_{}, held_{}, up_{};
    float wheel_ = 0;
    std::array<bool, static_cast<size_t>(Key::Count)> keys_down_{}, keys_held_{}, keys_up_{};
    std::string text_;
    bool focus_gained_ = false;
    std::string composition_text_;
    std::vector<std::string> dropped_;
    bool composition_ = true;
};

} // namespace eng
