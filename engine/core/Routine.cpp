/*
 * Runs coroutines in turns from one shared list of states. Launch lists a state and resumes it at
 * once; an awaiter then writes what the routine waits for into that state, and Update or
 * EndOfFrame resumes it when Due says so. Stopping sets a flag and destroys the frame, or leaves
 * that to Resume when the frame is still running. Ended entries stay listed until Sweep runs with
 * no routine on the stack.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <limits>

#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    std::fprintf(stderr, "routine threw an exception\n");
    std::terminate();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle)
            handle.destroy();
        handle = std::exchange(o.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle)
        handle.destroy();
}

bool Routine::await_suspend(Handle parent) {
    RoutineState* parentState = parent.promise().state;
    // Release hands the frame to the scheduler, so this Routine's destructor no longer destroys
    // it. The child runs up to its first wait inside this call.
    auto child = Routines::Launch(parentState ? parentState->owner : nullptr, Release());
    if (child->done)
        return false;  // finished at once: carry on without suspending
    // StopState follows this list, so stopping the parent also stops a child it awaits.
    if (parentState)
        parentState->children.push_back(child);
    // Held weakly: a child already swept from the list fails to lock, which the condition counts
    // as finished.
    std::weak_ptr<RoutineState> weak = child;
    RoutineWait w;
    w.kind = RoutineWait::Kind::Condition;
    w.frame = Time::FrameCount();
    w.condition = [weak] {
        auto s = weak.lock();
        return !s || s->done || s->stopped;
    };
    if (parentState)
        parentState->wait = std::move(w);
    return true;
}

bool RoutineHandle::IsRunning() const {
    auto s = state.lock();
    return s && !s->done && !s->stopped;
}

void RoutineHandle::Stop() {
    if (auto s = state.lock()) {
        Routines::StopState(*s);
        Routines::Sweep();
    }
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    // Stamped when the routine suspends, not when the awaiter was made, because Due compares this
    // frame with the current one.
    wait.frame = Time::FrameCount();
    if (RoutineState* s = h.promise().state)
        s->wait = std::move(wait);
}

detail::WaitAwaiter NextFrame() {
    detail::WaitAwaiter a;
    a.wait.kind = RoutineWait::Kind::NextFrame;
    return a;
}

detail::WaitAwaiter EndOfFrame() {
    detail::WaitAwaiter a;
    a.wait.kind = RoutineWait::Kind::EndOfFrame;
    return a;
}

detail::WaitAwaiter WaitForSeconds(float seconds) {
    detail::WaitAwaiter a;
    a.wait.kind = RoutineWait::Kind::ScaledSeconds;
    // The deadline counts from this call, not from the later co_await.
    a.wait.until = Time::Now() + seconds;
    return a;
}

detail::WaitAwaiter WaitForRealSeconds(float seconds) {
    detail::WaitAwaiter a;
    a.wait.kind = RoutineWait::Kind::RealSeconds;
    a.wait.until = Time::RealtimeSinceStartup() + seconds;
    return a;
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    detail::WaitAwaiter a;
    a.wait.kind = RoutineWait::Kind::Condition;
    a.wait.condition = std::move(condition);
    return a;
}

detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}

std::shared_ptr<RoutineState> Routines::Launch(const void* owner, Routine::Handle h) {
    auto s = std::make_shared<RoutineState>();
    s->handle = h;
    s->owner = owner;
    // Must be set before Resume: the awaiters find the routine's state through the promise.
    h.promise().state = s.get();
    states.push_back(s);
    Resume(*s);
    return s;
}

RoutineHandle Routines::Start(const void* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h)
        return {};
    auto s = Launch(owner, h);
    Sweep();
    return RoutineHandle(s);
}

void Routines::Resume(RoutineState& s) {
    if (s.done || s.stopped || !s.handle)
        return;
    // Cleared before resuming, since the next awaiter fills it in during resume() and a later
    // reset would lose that wait.
    s.wait = {};
    s.running = true;
    // Counts nested resumes: a routine that awaits another makes it 2, and Sweep holds off until
    // it is back to 0.
    ++depth;
    s.wait.inEndPhase = false;
    s.handle.resume();
    --depth;
    s.running = false;
    // Noted after resume() because WaitAwaiter replaces the whole wait, this flag included.
    if (s.wait.kind == RoutineWait::Kind::EndOfFrame)
        s.wait.inEndPhase = inEndPhase;
    if (s.handle.done())
        s.done = true;
    // A routine stopped while it ran is destroyed here, now that its frame is suspended.
    if (s.done || s.stopped) {
        s.handle.destroy();
        s.handle = {};
    }
}

void Routines::StopState(RoutineState& s) {
    if (s.stopped || s.done)
        return;
    // Set before visiting the children, so a repeated call for this state returns at once.
    s.stopped = true;
    for (auto& w : s.children) {
        if (auto c = w.lock())
            StopState(*c);
    }
    // A running frame must not be destroyed; Resume does it once control comes back.
    if (!s.running && s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
}

void Routines::StopAll(const void* owner) {
    // Copy: stopping may not run code, but destroying frames may release objects that own routines.
    auto snapshot = states;
    for (auto& s : snapshot) {
        if (s->owner == owner)
            StopState(*s);
    }
    Sweep();
}

size_t Routines::Count(const void* owner) {
    size_t n = 0;
    for (auto& s : states) {
        if (!s->done && !s->stopped && (owner == nullptr || s->owner == owner))
            ++n;
    }
    return n;
}

bool Routines::Due(const RoutineState& s, bool endPhase) {
    const RoutineWait& w = s.wait;
    uint64_t now = Time::FrameCount();
    if (endPhase) {
        if (w.kind != RoutineWait::Kind::EndOfFrame)
            return false;
        // A routine that suspends in frame 7 before the end phase is due in frame 7's end phase;
        // one that suspends during that phase waits until the frame count has moved on.
        return w.frame < now || !w.inEndPhase;
    }
    if (w.frame >= now)
        return false;  // never resume in the pass that suspended it
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::EndOfFrame:
            return false;
        case RoutineWait::Kind::ScaledSeconds:
            // The small tolerance lets a deadline count as reached when rounding leaves the clock
            // a hair short.
            return Time::Now() + 1e-9 >= w.until;
        case RoutineWait::Kind::RealSeconds:
            return Time::RealtimeSinceStartup() + 1e-9 >= w.until;
        case RoutineWait::Kind::Condition:
            // The condition is called once per Update while it fails; an empty one is due at once.
            return !w.condition || w.condition();
    }
    return false;
}

double Routines::SecondsUntilDue() {
    double best = std::numeric_limits<double>::infinity();
    for (const auto& s : states) {
        if (s->done || s->stopped)
            continue;
        const RoutineWait& w = s->wait;
        switch (w.kind) {
            case RoutineWait::Kind::ScaledSeconds:
                // Scaled time left becomes real time: 1 second left at scale 0.5 takes 2 real
                // seconds.
                if (Time::TimeScale() > 0)
                    best = std::min(best, std::max(0.0, (w.until - Time::Now()) / Time::TimeScale()));
                break;
            case RoutineWait::Kind::RealSeconds:
                best = std::min(best, std::max(0.0, w.until - Time::RealtimeSinceStartup()));
                break;
            default:
                return 0;
        }
    }
    return best;
}

void Routines::Update() {
    // The count is taken first, so routines started during this pass are not visited; the second
    // test covers a list emptied meanwhile.
    size_t n = states.size();
    for (size_t i = 0; i < n && i < states.size(); ++i) {
        // The copied pointer keeps the state alive if a resumed routine starts others and the list
        // reallocates.
        auto s = states[i];
        if (!s->done && !s->stopped && !s->running && Due(*s, false))
            Resume(*s);
    }
    Sweep();
}

void Routines::EndOfFrame() {
    // Raised before the loop so Resume can mark waits begun in this phase.
    inEndPhase = true;
    size_t n = states.size();
    for (size_t i = 0; i < n && i < states.size(); ++i) {
        auto s = states[i];
        if (!s->done && !s->stopped && !s->running && Due(*s, true))
            Resume(*s);
    }
    inEndPhase = false;
    Sweep();
}

void Routines::Sweep() {
    if (depth > 0)
        return;  // a routine is on the stack; sweep later
    std::erase_if(states, [](const std::shared_ptr<RoutineState>& s) {
        return (s->done || s->stopped) && !s->running;
    });
}

void Routines::Clear() {
    // Emptied first, so destructors run by the destroyed frames find no listed routines.
    auto all = std::move(states);
    states.clear();
    for (auto& s : all) {
        s->stopped = true;
        // A running routine is just marked here, and Resume destroys its frame afterwards.
        if (s->handle && !s->running) {
            s->handle.destroy();
            s->handle = {};
        }
    }
}

}  // namespace engine
