/*
 * Translates key names to Key values and back, and turns queued input events into state for one
 * frame. begin_frame wipes the last frame's edges, wheel, typed text and dropped files, then
 * applies the queue in arrival order, so queries belong after it. Held buttons and keys, the
 * pointer and unfinished composition text carry over to the next frame.
 */
#include "engine/input.h"

#include <SDL.h>

namespace eng {

namespace {
struct KeyName {
    Key key;
    std::string_view name;
};
constexpr KeyName kNamed[] = {
    {Key::F11, "F11"},
    {Key::F12, "F12"},
    {Key::Space, "Space"},
    {Key::Return, "Return"},
    {Key::Escape, "Escape"},
    {Key::Tab, "Tab"},
    {Key::Backspace, "Backspace"},
    {Key::Delete, "Delete"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Home, "Home"},
    {Key::End, "End"},
    {Key::LeftCtrl, "LeftCtrl"},
    {Key::RightCtrl, "RightCtrl"},
    {Key::LeftShift, "LeftShift"},
    {Key::RightShift, "RightShift"},
};
const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
} // namespace

std::optional<Key> key_from_name(std::string_view name) {
    if (name.size() == 1) {
        const char c = char(std::toupper(static_cast<unsigned char>(name[0])));
        if (c >= 'A' && c <= 'Z') {
            // Letters are consecutive in Key, so the distance from 'A' is the offset: "c" becomes
            // 'C', offset 2, Key::C.
            return Key(int(Key::A) + (c - 'A'));
        }
        if (c >= '0' && c <= '9') {
            return Key(int(Key::Num0) + (c - '0'));
        }
    }
    for (auto& k : kNamed) {
        // Case is ignored, so "escape" finds Escape. Both views are copied because SDL_strcasecmp
        // needs a terminating null, which a string_view does not promise.
        if (SDL_strcasecmp(std::string(name).c_str(), std::string(k.name).c_str()) == 0) {
            return k.key;
        }
    }
    return std::nullopt;
}

std::string_view key_name(Key k) {
    const int i = int(k);
    if (k >= Key::A && k <= Key::Z) {
        return std::string_view(kLetters).substr(size_t(i - int(Key::A)), 1);
    }
    if (k >= Key::Num0 && k <= Key::Num9) {
        // Static, because the returned view points into this string and must outlive the call.
        static const std::string digits = "0123456789";
        return std::string_view(digits).substr(size_t(i - int(Key::Num0)), 1);
    }
    for (auto& n : kNamed) {
        if (n.key == k) {
            return n.name;
        }
    }
    return "?";
}

void Input::begin_frame() {
    down_ = {};
    up_ = {};
    keys_down_ = {};
    keys_up_ = {};
    wheel_ = 0;
    text_.clear();
    dropped_.clear();
    focus_gained_ = false;
    while (!queue_.empty()) {
        InputEvent e = std::move(queue_.front());
        queue_.pop_front();
        // The hook runs before the switch, since Composition and DroppedFile move the text out of
        // the event.
        if (on_event) {
            on_event(e);
        }
        switch (e.kind) {
        case InputEvent::Kind::PointerMove:
            pointer_ = e.pointer;
            aim_.reset();
            break;
        case InputEvent::Kind::ButtonDown:
            aim_.reset();
            if (valid(e.button)) {
                down_[e.button] = !held_[e.button];
                held_[e.button] = true;
            }
            break;
        case InputEvent::Kind::ButtonUp:
            // A release without a recorded press makes no edge. A press and release within one
            // frame leave down_ and up_ both true and held_ false.
            if (valid(e.button) && held_[e.button]) {
                up_[e.button] = true;
                held_[e.button] = false;
            }
            break;
        case InputEvent::Kind::Wheel:
            wheel_ += e.wheel;
            break;
        case InputEvent::Kind::KeyDown:
            keys_down_[idx(e.key)] = !keys_held_[idx(e.key)];
            keys_held_[idx(e.key)] = true;
            break;
        case InputEvent::Kind::KeyUp:
            if (keys_held_[idx(e.key)]) {
                keys_up_[idx(e.key)] = true;
                keys_held_[idx(e.key)] = false;
            }
            break;
        case InputEvent::Kind::Text:
            text_ += e.text;
            // Committed text ends the composition, even if no empty Composition event follows.
            composition_text_.clear();
            break;
        case InputEvent::Kind::Composition:
            composition_text_ = std::move(e.text);
            break;
        case InputEvent::Kind::DroppedFile:
            dropped_.push_back(std::move(e.text));
            break;
        case InputEvent::Kind::FocusGained:
            focus_gained_ = true;
            break;
        }
    }
}

void Input::set_composition_enabled(bool on) {
    composition_ = on;
    // The flag is stored either way; SDL is told only while its video subsystem is up.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (on) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
}

} // namespace eng
