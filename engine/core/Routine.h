#pragma once
// Routines: C++20 coroutines that run on the main thread across frames.
//
//   engine::Routine Blink(Image* img) {
//       img->SetAlpha(0);
//       co_await engine::WaitForSeconds(0.5f);
//       img->SetAlpha(1);
//   }
//   Routines::Start(this, Blink(image));   // runs up to the first wait at once
//
// A routine is owned by an object (any pointer); Routines::StopAll(owner) ends all of them. Write
// routines as member or free functions: a capturing lambda coroutine must outlive its routine.

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Routines;
struct RoutineState;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Condition };
    Kind kind = Kind::None;
    uint64_t frame = 0;       // frame in which the routine suspended
    bool inEndPhase = false;  // suspended while end-of-frame routines ran
    double until = 0;         // for the timed waits
    std::function<bool()> condition;
};

// The coroutine type. Move-only; hand it to Routines::Start.
class Routine {
  public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine starts it (under the same owner) and resumes when it has finished.
    bool await_ready() const noexcept { return !handle; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

    // Gives up the coroutine (used by the scheduler).
    Handle Release() { return std::exchange(handle, {}); }

  private:
    Handle handle;
};

// Bookkeeping of one started routine.
struct RoutineState {
    Routine::Handle handle;
    const void* owner = nullptr;
    RoutineWait wait;
    bool done = false;
    bool stopped = false;
    bool running = false;
    std::vector<std::weak_ptr<RoutineState>> children;
};

// A handle to a started routine: ask whether it is still running, stop it.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state(std::move(s)) {}
    // True while the routine has neither finished nor been stopped.
    bool IsRunning() const;
    // Stops the routine and any routine it awaits.
    void Stop();

  private:
    std::weak_ptr<RoutineState> state;
};

namespace detail {
// Base of the built-in wait awaitables: suspends and records the wait in the routine's state.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resume on the next frame.
detail::WaitAwaiter NextFrame();
// Resume at the end of this frame, after drawing (or of the next one when already there).
detail::WaitAwaiter EndOfFrame();
// Resume once this many scaled seconds have passed (halts while the time scale is 0).
detail::WaitAwaiter WaitForSeconds(float seconds);
// Resume once this many real seconds have passed.
detail::WaitAwaiter WaitForRealSeconds(float seconds);
// Resume in the first later frame in which the condition holds.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
// Resume in the first later frame in which the condition no longer holds.
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);

// Anything with IsDone() or Done() (a web request, for example) can be awaited through a shared pointer:
//   co_await Await(client.Get(url));
template <class T>
requires requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
}
detail::WaitAwaiter Await(std::shared_ptr<T> awaited) {
    return WaitUntil([awaited] { return awaited->IsDone(); });
}
template <class T>
requires requires(const T& t) {
    { t.Done() } -> std::convertible_to<bool>;
}
detail::WaitAwaiter Await(std::shared_ptr<T> awaited) {
    return WaitUntil([awaited] { return awaited->Done(); });
}

// The scheduler of all routines, in start order.
class Routines {
  public:
    // Starts a routine owned by owner; its first part runs before this returns.
    static RoutineHandle Start(const void* owner, Routine routine);
    // Stops every routine of the owner.
    static void StopAll(const void* owner);
    // Number of live routines of the owner (nullptr: of all owners).
    static size_t Count(const void* owner = nullptr);
    // Real seconds until a live routine may resume: 0 when one waits for a frame or a condition, the
    // time to the earliest timed wait otherwise, infinity with none (or only scaled waits while time
    // stands still).
    static double SecondsUntilDue();
    // Resumes the routines whose waits are over. Called by the frame loop after the scene update.
    static void Update();
    // Resumes the routines waiting for the end of the frame. Called after drawing.
    static void EndOfFrame();
    // Destroys every routine (shutdown and tests).
    static void Clear();

  private:
    friend class Routine;
    friend class RoutineHandle;
    static std::shared_ptr<RoutineState> Launch(const void* owner, Routine::Handle h);
    static void Resume(RoutineState& s);
    static void StopState(RoutineState& s);
    static void Sweep();
    static bool Due(const RoutineState& s, bool endPhase);
    static inline std::vector<std::shared_ptr<RoutineState>> states;
    static inline bool inEndPhase = false;
    static inline int depth = 0;
};

}  // namespace engine
