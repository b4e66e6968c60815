// Timed sequences: C++20 coroutines that a component starts and the world resumes once per frame,
// after every update, in the order they were started.
//
// A lambda coroutine that is not awaited at once must take its values as parameters: its captures live
// in the lambda object, which is usually gone by the time the sequence resumes.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace eng {

class World;
class Component;
struct SequenceState;

class Sequence {
  public:
    struct promise_type {
        std::function<bool()> ready; // null: resume at the next resume pass
        long long not_before_frame = 0;
        World* world = nullptr;
        Component* owner = nullptr;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Sequence& operator=(Sequence&& o) noexcept;
    ~Sequence();
    Handle release() {
        auto h = h_;
        h_ = {};
        return h;
    }
    explicit operator bool() const { return bool(h_); }

    // Awaiting a sequence starts it under the same owner and waits until it has finished.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

  private:
    Handle h_;
};

// Identifies a started sequence; stale handles are harmless.
struct SequenceHandle {
    std::weak_ptr<SequenceState> state;
    bool running() const;
};

// Bookkeeping of one started sequence (owned by the world's scheduler).
struct SequenceState {
    Sequence::Handle handle;
    Component* owner = nullptr;
    std::weak_ptr<void> owner_alive; // the owner's object
    long long order = 0;
    bool running = false; // inside resume(): must not be destroyed yet
    bool stopped = false;
    bool done() const { return stopped || !handle || handle.done(); }
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

// Game time; a tiny epsilon keeps 0.5 s at 60 frames from waking one frame late.
struct Seconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

// Checked once per frame from the next frame on.
struct Until {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

} // namespace eng
