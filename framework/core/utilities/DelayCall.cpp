/*
 * Keeps two kinds of waiting callbacks in one static state and drives both from a single step in
 * the engine's update phase. Queuing a call raises the flag of its kind and adds the step if it is
 * absent. Update then works the flagged kinds, timed calls before the one-frame batch, and takes
 * the step out once both flags are down. Timed calls sit in slots that are marked complete rather
 * than erased, so callbacks can queue or cancel calls during the walk. The state has no lock, so
 * its users must share the thread that runs the step.
 */
#include "framework/core/utilities/DelayCall.h"

#include <exception>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/PlayerLoop.h"
#include "engine/Time.h"
#include "framework/core/utilities/PlayerLoopHooks.h"

namespace Tamsel::Utilities {

namespace {

constexpr std::string_view kReleaseName = "[Non-Debug Build]";

// The two kind flags tell which kinds still need a pass; s_subscribed tells whether the step is in
// the loop. The step stays until both kinds are idle.
struct DelayState {
    bool s_delayedSubscribed = false;
    std::vector<std::function<void()>> s_delayedInvoke;        // the batch of the next pass
    std::vector<std::function<void()>> s_queuedDelayedInvoke;  // queued since the last pass
    bool s_subscribed = false;
    std::vector<DelayCall::TimeDelayedCall> s_timeDelayedCalls;
    bool s_timedCallsUpdateSubscribed = false;
    // The last id handed out. NextId advances it before use, so the first call gets 1.
    std::uint16_t s_nextID = 0;
    int pending = 0;  // timed calls not complete
};

DelayState& DelayCallState() {
    static DelayState s_State = [] {
        DelayState state;
        state.s_timeDelayedCalls.reserve(5);
        return state;
    }();
    static const bool s_Hook = [] {
        Engine::Application::AddResetHook("Tamsel.DelayCall", [] { DelayCall::Reset(); });
        return true;
    }();
    (void)s_Hook;
    return s_State;
}

void Subscribe() {
    auto& s = DelayCallState();
    // One step serves both kinds. A second one would take the frame time off every timed call
    // twice per frame.
    if (s.s_subscribed) return;
    s.s_subscribed = true;
    PlayerLoopHooks::AddSubsystem(Engine::PlayerLoopPhase::Update, DelayCall::StepTag, &DelayCall::Update);
}

bool IsPendingId(int id) {
    for (const auto& call : DelayCallState().s_timeDelayedCalls)
        if (!call.IsComplete && call.ID == id) return true;
    return false;
}

int NextId() {
    auto& s = DelayCallState();
    // At most one lap of the id space; a pending id is skipped while a free one exists.
    for (int attempt = 0; attempt < 65535; ++attempt) {
        ++s.s_nextID;
        // The 16-bit counter goes from 65535 to 0, and this moves it on to 1.
        if (s.s_nextID == 0) ++s.s_nextID;
        // With nothing pending, no id can clash, so the scan of the slots is skipped.
        if (s.pending == 0 || !IsPendingId(s.s_nextID)) break;
    }
    return s.s_nextID;
}

// "{target}:{declaring type}:{method}()", as far as the caller's location tells.
std::string TargetName(std::string_view target, const std::source_location& caller) {
    // For a function name of "void Game::Hud::Show(int)" the cuts leave "Game::Hud::Show", then
    // declaring "Hud" and method "Show"; with no target the result is "Static:Hud:Show()". A free
    // function has no "::", so its file name stands in for the type.
    std::string_view function = caller.function_name();
    if (auto paren = function.find('('); paren != std::string_view::npos) function = function.substr(0, paren);
    if (auto space = function.rfind(' '); space != std::string_view::npos) function = function.substr(space + 1);
    std::string_view declaring;
    std::string_view method = function;
    if (auto colons = function.rfind("::"); colons != std::string_view::npos) {
        declaring = function.substr(0, colons);
        method = function.substr(colons + 2);
        if (auto inner = declaring.rfind("::"); inner != std::string_view::npos)
            declaring = declaring.substr(inner + 2);
    } else {
        std::string_view file = caller.file_name();
        if (auto slash = file.rfind('/'); slash != std::string_view::npos) file = file.substr(slash + 1);
        declaring = file;
    }
    return Tamsel::Format("{0}:{1}:{2}()", target.empty() ? std::string_view("Static") : target, declaring, method);
}

void TickTimedCalls() {
    auto& s = DelayCallState();
    auto& calls = s.s_timeDelayedCalls;
    bool ticked = false;
    const float dt = Engine::Time::deltaTime();
    // By index: calls added during the pass are reached in the same pass.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].IsComplete) continue;
        // Records that a pending call was seen, even if it finishes in this pass. The flag below
        // therefore drops one pass after the last call, and a call queued by a callback into an
        // earlier slot still gets its pass.
        ticked = true;
        calls[i].SecondsRemaining -= dt;
        if (calls[i].SecondsRemaining > 0.0f) continue;
        // The slot stays pending while its callback runs, so it is not reused meanwhile.
        std::function<void()> callback = std::move(calls[i]._callback);
        // The callback runs from a local because it may queue a call that makes the vector grow,
        // which would move the slot's own function while it was running. A moved-from function has
        // no defined content, so the slot's is cleared explicitly.
        calls[i]._callback = nullptr;
        try {
            if (callback) callback();
        } catch (const std::exception& e) {
            Engine::Debug::LogError("Unable to invoke delayed call '" + calls[i]._targetName +
                                    "' as an exception was thrown.");
            Engine::Debug::LogException(e);
        } catch (...) {
            Engine::Debug::LogError("Unable to invoke delayed call '" + calls[i]._targetName +
                                    "' as an exception was thrown.");
        }
        // The callback may have cancelled its own call, which already lowered the count; without
        // this test it would drop twice.
        if (!calls[i].IsComplete) {
            calls[i].IsComplete = true;
            --s.pending;
        }
    }
    if (!ticked) s.s_timedCallsUpdateSubscribed = false;
}

// Callbacks queued while the batch runs go to the other list, so the batch does not grow under the
// loop, and a callback that queues itself again runs once per pass.
void RunOneFrameBatch() {
    auto& s = DelayCallState();
    for (std::size_t i = 0; i < s.s_delayedInvoke.size(); ++i) {
        try {
            if (s.s_delayedInvoke[i]) s.s_delayedInvoke[i]();
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e);
        } catch (...) {
            Engine::Debug::LogException("Unknown exception in a delayed call");
        }
    }
    s.s_delayedInvoke.clear();
    // The queued calls become the next pass's batch. A call queued before pass 1 is moved here in
    // pass 1 and runs in pass 2.
    s.s_delayedInvoke.swap(s.s_queuedDelayedInvoke);
    if (s.s_delayedInvoke.empty()) s.s_delayedSubscribed = false;
}

}  // namespace

void DelayCall::ByOneFrame(std::function<void()> callback) {
    auto& s = DelayCallState();
    s.s_queuedDelayedInvoke.push_back(std::move(callback));
    if (!s.s_delayedSubscribed) {
        s.s_delayedSubscribed = true;
        Subscribe();
    }
}

// A length of 0 or less is due at the first pass that reaches the call.
int DelayCall::BySeconds(float length, std::function<void()> callback, std::string tag, std::string_view target,
                         std::source_location caller) {
    auto& s = DelayCallState();
    auto& calls = s.s_timeDelayedCalls;
    const int id = NextId();
    TimeDelayedCall* slot = nullptr;
    // The first completed slot is reused, so the list grows only when every slot is pending. With
    // three slots and the second complete, the new call takes the second.
    for (auto& call : calls) {
        if (call.IsComplete) {
            slot = &call;
            break;
        }
    }
    if (slot == nullptr) {
        calls.emplace_back();
        slot = &calls.back();
        slot->_targetName = std::string(kReleaseName);
    }
    slot->SecondsRemaining = length;
    slot->_callback = std::move(callback);
    slot->IsComplete = false;
    slot->Tag = std::move(tag);
    slot->ID = id;
    slot->_targetName =
        Engine::Application::isDevelopmentBuild() ? TargetName(target, caller) : std::string(kReleaseName);
    ++s.pending;
    if (!s.s_timedCallsUpdateSubscribed) {
        s.s_timedCallsUpdateSubscribed = true;
        Subscribe();
    }
    return id;
}

bool DelayCall::CancelWithID(int callID) {
    auto& s = DelayCallState();
    for (auto& call : s.s_timeDelayedCalls) {
        if (!call.IsComplete && call.ID == callID) {
            // The slot stays in the list so that a cancel made from a callback does not shift the
            // indexes TickTimedCalls is walking. Clearing the callback releases what it captured
            // at once.
            call.IsComplete = true;
            call._callback = nullptr;
            --s.pending;
            return true;
        }
    }
    return false;
}

bool DelayCall::CancelWithTag(std::string_view tag) {
    // Calls made without a tag hold an empty one, so an empty argument would otherwise cancel all
    // of them.
    if (tag.empty()) return false;
    auto& s = DelayCallState();
    bool any = false;
    for (auto& call : s.s_timeDelayedCalls) {
        if (!call.IsComplete && call.Tag == tag) {
            call.IsComplete = true;
            call._callback = nullptr;
            --s.pending;
            any = true;
        }
    }
    return any;
}

bool DelayCall::IsSubscribed() { return DelayCallState().s_subscribed; }
int DelayCall::PendingTimedCalls() { return DelayCallState().pending; }
std::size_t DelayCall::TimedCallSlots() { return DelayCallState().s_timeDelayedCalls.size(); }
void DelayCall::SetNextId(std::uint16_t value) { DelayCallState().s_nextID = value; }

void DelayCall::Update() {
    auto& s = DelayCallState();
    if (s.s_timedCallsUpdateSubscribed) TickTimedCalls();
    // Runs after the timed calls, so a one-frame call queued by a timed callback joins the batch
    // in this same pass and runs in the next.
    if (s.s_delayedSubscribed) RunOneFrameBatch();
    if (!s.s_timedCallsUpdateSubscribed && !s.s_delayedSubscribed && s.s_subscribed) {
        PlayerLoopHooks::RemoveSubsystem(Engine::PlayerLoopPhase::Update, StepTag);
        s.s_subscribed = false;
    }
}

void DelayCall::Reset() {
    auto& s = DelayCallState();
    // The step is removed while s_subscribed still tells whether there is one; clearing the flag
    // first would leave the step in the loop.
    if (s.s_subscribed) Engine::PlayerLoop::RemoveStep(Engine::PlayerLoopPhase::Update, StepTag);
    s.s_delayedSubscribed = false;
    s.s_delayedInvoke.clear();
    s.s_queuedDelayedInvoke.clear();
    s.s_subscribed = false;
    s.s_timeDelayedCalls.clear();
    s.s_timedCallsUpdateSubscribed = false;
    s.s_nextID = 0;
    s.pending = 0;
}

}  // namespace Tamsel::Utilities
