/*
 * Implements what happens when a sequence awaits something. Nothing here resumes the coroutine: an
 * await records in its promise the earliest frame and, if needed, a condition, for the world to
 * act on.
 */
#include "engine/sequence.h"

#include "engine/log.h"
#include "engine/world.h"

#include <exception>

namespace eng {

namespace {
constexpr double kWaitEpsilon = 1e-4;

void wait_frames(Sequence::Handle h) {
    auto& p = h.promise();
    // Clears the previous await's condition, so callers must set their own after this call, not
    // before.
    p.ready = nullptr;
    p.not_before_frame = p.world->time().frame + 1;
}
} // namespace

void Sequence::promise_type::unhandled_exception() {
    try {
        // Rethrows to learn the type; the exception is logged and goes no further, and the
        // sequence ends.
        throw;
    } catch (const std::exception& e) {
        log_error(std::string("sequence stopped by an exception: ") + e.what());
    } catch (...) {
        log_error("sequence stopped by an unknown exception");
    }
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (h_) {
            h_.destroy();
        }
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (h_) {
        h_.destroy();
    }
}

void Sequence::await_suspend(Handle parent) {
    auto& pp = parent.promise();
    // Ownership moves to the scheduler; the parent keeps a weak handle to poll.
    SequenceHandle child = pp.owner->start_sequence(std::move(*this));
    wait_frames(parent);
    pp.ready = [child] { return !child.running(); };
}

bool SequenceHandle::running() const {
    auto s = state.lock();
    return s && !s->done();
}

void NextFrame::await_suspend(Sequence::Handle h) {
    wait_frames(h);
}

void Seconds::await_suspend(Sequence::Handle h) {
    wait_frames(h);
    World* w = h.promise().world;
    const double until = w->time().time + seconds - kWaitEpsilon;
    h.promise().ready = [w, until] { return w->time().time >= until; };
}

void Until::await_suspend(Sequence::Handle h) {
    wait_frames(h);
    h.promise().ready = std::move(condition);
}

} // namespace eng
