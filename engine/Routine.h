// Routines: work that spans frames, written as C++20 coroutines and run by a
// behaviour. The first step runs at once when the routine is started; each
// `co_await` suspends it until its wait is over:
//   co_await Engine::NextFrame{};              // the next frame, after updates
//   co_await Engine::WaitForEndOfFrame{};      // the end of this frame
//   co_await Engine::WaitForFixedUpdate{};     // the end of the next fixed step
//   co_await Engine::WaitForSeconds{0.5f};     // scaled time
//   co_await Engine::WaitForSecondsRealtime{1};
//   co_await Engine::WaitUntil{[&]{ return ready; }};
//   co_await Engine::WaitWhile{[&]{ return busy; }};
//   co_await someAsyncOperation;               // std::shared_ptr<AsyncOperation>
//   co_await customWait;                       // a CustomYieldInstruction
//   co_await OtherRoutine();                   // runs it to its end first
//   co_await StartCoroutine(OtherRoutine());   // waits for a started one
// A routine stops at its end, when its behaviour stops it, and when the
// behaviour's object is deactivated or destroyed. Disabling the behaviour
// alone does not stop it.
//
// Predicates of WaitUntil and WaitWhile: the compiler this project builds
// with (g++ 12) destroys twice the captures of a lambda written inside a
// `co_await` expression (it keeps a second, bitwise copy of them in the
// routine's frame). A lambda that captures by reference, `this` or plain
// values is unharmed; one whose captures own something (a shared pointer, a
// string, a handle) would release it twice. Such a predicate is therefore
// refused when given as a temporary; name it first and pass the name, and
// the wait keeps its own copy, destroyed once:
//   auto stillLoading = [request] { return !request->isDone(); };
//   co_await Engine::WaitWhile{stillLoading};
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/AsyncOperation.h"
#include "engine/Object.h"

namespace Engine {

class Behaviour;
struct RoutineState;

/// A custom wait: the routine waits while `keepWaiting` answers true.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() = 0;
};

struct NextFrame {};
struct WaitForEndOfFrame {};
/// Resumes after the next fixed step (its behaviours, callbacks and
/// simulation), inside that step (engine/FixedUpdate.h).
struct WaitForFixedUpdate {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
/// A predicate a wait may take: callable as bool(), and either named (an
/// lvalue, copied into the wait) or a temporary whose destruction does
/// nothing (see the note at the top of this file).
template <typename F>
concept AwaitablePredicate = std::is_invocable_r_v < bool,
        std::remove_reference_t<F>
& > &&(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>);

/// Waits until the predicate answers true (asked once per frame).
struct WaitUntil {
    template <typename F>
        requires AwaitablePredicate<F>
    explicit WaitUntil(F&& condition) : predicate(std::forward<F>(condition)) {}
    std::function<bool()> predicate;  // built here, so the wait owns the only copy
};
/// Waits while the predicate answers true (asked once per frame).
struct WaitWhile {
    template <typename F>
        requires AwaitablePredicate<F>
    explicit WaitWhile(F&& condition) : predicate(std::forward<F>(condition)) {}
    std::function<bool()> predicate;  // built here, so the wait owns the only copy
};

/// The handle of a started routine: running or not, and a way to stop it.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> state) : m_State(std::move(state)) {}

    bool IsRunning() const;
    explicit operator bool() const { return m_State != nullptr; }
    const std::shared_ptr<RoutineState>& State() const { return m_State; }

    friend bool operator==(const Coroutine& a, const Coroutine& b) { return a.m_State == b.m_State; }

private:
    std::shared_ptr<RoutineState> m_State;
};

/// The return type of a routine function.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// What the running routine is waiting for.
    struct Wait {
        enum class Kind {
            None,
            NextFrame,
            EndOfFrame,
            FixedUpdate,
            Seconds,
            SecondsRealtime,
            Predicate,
            Custom,
            Operation,
            Child
        };
        Kind kind = Kind::None;
        double until = 0.0;
        bool whileTrue = false;  // for predicates: wait while (true) or until (false)
        std::function<bool()> predicate;
        CustomYieldInstruction* custom = nullptr;
        std::shared_ptr<CustomYieldInstruction> customOwned;
        std::shared_ptr<AsyncOperation> operation;
        std::shared_ptr<RoutineState> child;
    };

    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Each kind of wait the routine may await.
        auto await_transform(NextFrame) { return Suspend(MakeWait(Wait::Kind::NextFrame)); }
        auto await_transform(WaitForEndOfFrame) { return Suspend(MakeWait(Wait::Kind::EndOfFrame)); }
        auto await_transform(WaitForFixedUpdate) { return Suspend(MakeWait(Wait::Kind::FixedUpdate)); }
        auto await_transform(WaitForSeconds w);
        auto await_transform(WaitForSecondsRealtime w);
        // Waits with predicates: a temporary's predicate moves into the
        // awaiter, a named wait's is copied.
        auto await_transform(WaitUntil&& w) { return SuspendOnPredicate(std::move(w.predicate), false); }
        auto await_transform(const WaitUntil& w) { return SuspendOnPredicate(w.predicate, false); }
        auto await_transform(WaitWhile&& w) { return SuspendOnPredicate(std::move(w.predicate), true); }
        auto await_transform(const WaitWhile& w) { return SuspendOnPredicate(w.predicate, true); }
        auto await_transform(CustomYieldInstruction& w);
        auto await_transform(std::shared_ptr<CustomYieldInstruction> w);
        auto await_transform(std::shared_ptr<AsyncOperation> op);
        auto await_transform(Coroutine started);
        auto await_transform(Routine&& nested);

        struct Awaiter {
            promise_type* promise;
            Wait wait;
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(Handle) noexcept;
            void await_resume() const noexcept {}
        };

    private:
        static Wait MakeWait(Wait::Kind kind) {
            Wait w;
            w.kind = kind;
            return w;
        }
        Awaiter Suspend(Wait wait) { return Awaiter{this, std::move(wait)}; }
        Awaiter SuspendOnPredicate(std::function<bool()> predicate, bool whileTrue) {
            Wait wait = MakeWait(Wait::Kind::Predicate);
            wait.whileTrue = whileTrue;
            wait.predicate = std::move(predicate);
            return Suspend(std::move(wait));
        }
    };

    Routine() = default;
    explicit Routine(Handle handle) : m_Handle(handle) {}
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(m_Handle); }
    /// Gives up the coroutine frame (to the scheduler).
    Handle Release() { return std::exchange(m_Handle, {}); }

private:
    Handle m_Handle;
};

/// The running state of a started routine, kept by the scheduler.
struct RoutineState {
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    std::shared_ptr<ObjectAnchor> ownerAnchor;
    Routine::Wait wait;
    int suspendedFrame = 0;
    bool running = false;  // inside a resume right now
    bool done = false;
    bool stopRequested = false;
    std::weak_ptr<RoutineState> parent;    // set when awaited directly as a nested routine
    std::shared_ptr<RoutineState> nested;  // the nested routine this one waits on, if any
    std::function<bool()> holdWhile;       // while it answers true the routine is not resumed

    ~RoutineState();
};

/// Runs routines: starting, stopping and the per-frame resumption.
class RoutineScheduler {
public:
    /// Starts a routine on a behaviour; its first step runs before this returns.
    /// With `holdWhile`, the routine (and any routine it awaits directly) is
    /// frozen, its first step included, while the predicate answers true.
    static Coroutine Start(Behaviour* owner, Routine routine, std::function<bool()> holdWhile = {});
    /// Starts a routine awaited directly by another: it runs on the same
    /// behaviour and stops when the awaiting routine stops.
    static Coroutine StartNested(RoutineState* parent, Routine routine);
    static void Stop(const std::shared_ptr<RoutineState>& state);
    static void StopAll(const Behaviour* owner);
    /// Number of routines not yet ended.
    static std::size_t ActiveCount();
    /// Resumes the routines whose waits are over (except end-of-frame ones).
    static void ResumeReady();
    /// Resumes the routines waiting for the end of the frame.
    static void ResumeEndOfFrame();
    /// Resumes the routines waiting for the end of a fixed step.
    static void ResumeFixedUpdate();
    /// Drops every routine (test isolation).
    static void Reset();
};

inline auto Routine::promise_type::await_transform(WaitForSeconds w) {
    Wait wait = MakeWait(Wait::Kind::Seconds);
    wait.until = w.seconds;
    return Suspend(std::move(wait));
}
inline auto Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    Wait wait = MakeWait(Wait::Kind::SecondsRealtime);
    wait.until = w.seconds;
    return Suspend(std::move(wait));
}
inline auto Routine::promise_type::await_transform(CustomYieldInstruction& w) {
    Wait wait = MakeWait(Wait::Kind::Custom);
    wait.custom = &w;
    return Suspend(std::move(wait));
}
inline auto Routine::promise_type::await_transform(std::shared_ptr<CustomYieldInstruction> w) {
    Wait wait = MakeWait(Wait::Kind::Custom);
    wait.custom = w.get();
    wait.customOwned = std::move(w);
    return Suspend(std::move(wait));
}
inline auto Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> op) {
    Wait wait = MakeWait(Wait::Kind::Operation);
    bool ready = !op || op->isDone();
    wait.operation = std::move(op);
    Awaiter awaiter = Suspend(std::move(wait));
    awaiter.ready = ready;
    return awaiter;
}
inline auto Routine::promise_type::await_transform(Coroutine started) {
    Wait wait = MakeWait(Wait::Kind::Child);
    bool ready = !started.IsRunning();
    wait.child = started.State();
    Awaiter awaiter = Suspend(std::move(wait));
    awaiter.ready = ready;
    return awaiter;
}

inline auto Routine::promise_type::await_transform(Routine&& nested) {
    Coroutine started = RoutineScheduler::StartNested(state, std::move(nested));
    Wait wait = MakeWait(Wait::Kind::Child);
    bool ready = !started.IsRunning();
    wait.child = started.State();
    Awaiter awaiter = Suspend(std::move(wait));
    awaiter.ready = ready;
    return awaiter;
}

}  // namespace Engine
