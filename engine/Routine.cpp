#include "engine/Routine.h"

#include <exception>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Engine {

namespace {

std::vector<std::shared_ptr<RoutineState>>& Routines() {
    static std::vector<std::shared_ptr<RoutineState>> s_Routines;
    return s_Routines;
}

bool s_NeedsCompaction = false;

void Finish(RoutineState& state) {
    if (state.done) return;
    state.done = true;
    if (state.handle) {
        auto handle = std::exchange(state.handle, {});
        handle.destroy();
    }
    if (state.nested) {
        auto nested = std::move(state.nested);
        RoutineScheduler::Stop(nested);
    }
    state.wait = {};
    s_NeedsCompaction = true;
}

void Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->done || !state->handle) return;
    state->running = true;
    state->wait = {};
    state->handle.resume();
    state->running = false;
    if (state->stopRequested || !state->handle || state->handle.done()) Finish(*state);
}

bool OwnerGone(const RoutineState& state) { return !state.ownerAnchor || state.ownerAnchor->object == nullptr; }

bool IsHeld(const RoutineState& state) { return state.holdWhile && state.holdWhile(); }

bool IsReady(const RoutineState& state) {
    using Kind = Routine::Wait::Kind;
    const auto& wait = state.wait;
    if (Time::frameCount() <= state.suspendedFrame && wait.kind != Kind::Operation && wait.kind != Kind::Child)
        return false;
    switch (wait.kind) {
        case Kind::None:
        case Kind::NextFrame:
            return true;
        case Kind::EndOfFrame:
            return false;
        case Kind::Seconds:
            return Time::timeAsDouble() >= wait.until;
        case Kind::SecondsRealtime:
            return Time::realtimeSinceStartupAsDouble() >= wait.until;
        case Kind::Predicate: {
            bool value = wait.predicate ? wait.predicate() : true;
            return wait.whileTrue ? !value : value;
        }
        case Kind::Custom:
            return wait.custom == nullptr || !wait.custom->keepWaiting();
        case Kind::Operation:
            return !wait.operation || wait.operation->isDone();
        case Kind::Child:
            return !wait.child || wait.child->done;
    }
    return true;
}

void CompactRoutines() {
    if (!s_NeedsCompaction) return;
    s_NeedsCompaction = false;
    std::erase_if(Routines(), [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

}  // namespace

bool Coroutine::IsRunning() const { return m_State && !m_State->done; }

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_Handle) m_Handle.destroy();
        m_Handle = std::exchange(other.m_Handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_Handle) m_Handle.destroy();
}

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Debug::LogException(e, state ? state->owner : nullptr);
    } catch (...) {
        Debug::LogException("Unknown exception in a routine", state ? state->owner : nullptr);
    }
}

void Routine::promise_type::Awaiter::await_suspend(Handle) noexcept {
    RoutineState* state = promise->state;
    if (state == nullptr) return;
    state->suspendedFrame = Time::frameCount();
    if (wait.kind == Wait::Kind::Seconds) wait.until += Time::timeAsDouble();
    if (wait.kind == Wait::Kind::SecondsRealtime) wait.until += Time::realtimeSinceStartupAsDouble();
    state->wait = std::move(wait);
}

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

Coroutine RoutineScheduler::Start(Behaviour* owner, Routine routine, std::function<bool()> holdWhile) {
    if (!routine.valid()) return {};
    if (!IsAlive(owner)) {
        Debug::LogError("Coroutine couldn't be started because its behaviour is destroyed.");
        return {};
    }
    if (!owner->gameObject()->activeInHierarchy()) {
        Debug::LogError(Tamsel::Format("Coroutine couldn't be started because the game object '{0}' is inactive!",
                                       owner->gameObject()->name()));
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->handle.promise().state = state.get();
    state->owner = owner;
    state->ownerAnchor = owner->Anchor();
    state->holdWhile = std::move(holdWhile);
    Routines().push_back(state);
    if (IsHeld(*state))
        state->suspendedFrame = Time::frameCount();  // held from the start: first step in a later frame
    else
        Resume(state);
    return Coroutine(state);
}

Coroutine RoutineScheduler::StartNested(RoutineState* parent, Routine routine) {
    if (parent == nullptr || !IsAlive(parent->owner)) return {};
    Coroutine child = Start(parent->owner, std::move(routine), parent->holdWhile);
    if (child.State() && !child.State()->done) parent->nested = child.State();
    return child;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done) return;
    if (state->running) {
        // Stopped from inside itself: it ends when it next suspends.
        state->stopRequested = true;
        return;
    }
    Finish(*state);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    auto& routines = Routines();
    for (std::size_t i = 0; i < routines.size(); ++i) {
        auto state = routines[i];
        if (state->owner == owner) Stop(state);
    }
}

std::size_t RoutineScheduler::ActiveCount() {
    std::size_t n = 0;
    for (const auto& s : Routines())
        if (!s->done) ++n;
    return n;
}

void RoutineScheduler::ResumeReady() {
    auto& routines = Routines();
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count && i < routines.size(); ++i) {
        std::shared_ptr<RoutineState> state = routines[i];
        if (state->done || state->running) continue;
        if (OwnerGone(*state)) {
            Finish(*state);
            continue;
        }
        if (state->wait.kind == Routine::Wait::Kind::EndOfFrame) continue;
        if (IsHeld(*state)) continue;
        if (IsReady(*state)) Resume(state);
    }
    CompactRoutines();
}

void RoutineScheduler::ResumeEndOfFrame() {
    auto& routines = Routines();
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count && i < routines.size(); ++i) {
        std::shared_ptr<RoutineState> state = routines[i];
        if (state->done || state->running || state->wait.kind != Routine::Wait::Kind::EndOfFrame) continue;
        if (OwnerGone(*state)) {
            Finish(*state);
            continue;
        }
        if (IsHeld(*state)) continue;
        Resume(state);
    }
    CompactRoutines();
}

void RoutineScheduler::Reset() {
    auto routines = std::move(Routines());
    Routines().clear();
    for (auto& state : routines) Finish(*state);
    s_NeedsCompaction = false;
}

namespace Internal {
void RunRoutines() { RoutineScheduler::ResumeReady(); }
void RunEndOfFrame() { RoutineScheduler::ResumeEndOfFrame(); }
}  // namespace Internal

}  // namespace Engine
