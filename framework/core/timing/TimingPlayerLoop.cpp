#include "framework/core/timing/TimingPlayerLoop.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/PlayerLoop.h"

namespace Tamsel::Timing {

namespace {
struct LoopState {
    Tamsel::Event<> updated;
};
LoopState& TimingLoopState() {
    static LoopState s_State;
    static const bool s_Hook = [] {
        Engine::Application::AddResetHook("Tamsel.TimingPlayerLoop", [] {
            s_State.updated.Clear();  // the engine puts its default frame loop back, without the step
        });
        return true;
    }();
    (void)s_Hook;
    return s_State;
}
}  // namespace

Tamsel::Event<>& TimingPlayerLoop::Updated() {
    Install();
    return TimingLoopState().updated;
}

// Whether the step is in the frame loop is asked of the loop itself: a loop
// put back by the engine's reset (after a timer made or disposed during the
// reset installed the step again) has lost it, and the next timer puts it back.
bool TimingPlayerLoop::IsInstalled() { return Engine::PlayerLoop::HasStep(Engine::PlayerLoopPhase::Update, StepTag); }

void TimingPlayerLoop::Install() {
    TimingLoopState();
    if (IsInstalled()) return;
    auto loop = Engine::PlayerLoop::GetCurrentPlayerLoop();
    for (auto& system : loop) {
        if (system.phase != Engine::PlayerLoopPhase::Update) continue;
        system.steps.insert(system.steps.begin(),
                            Engine::PlayerLoopStep{std::string(StepTag), &TimingPlayerLoop::RunFrame});
        Engine::PlayerLoop::SetPlayerLoop(std::move(loop));
        return;
    }
    Engine::Debug::LogError(Tamsel::Format(
        "[TimingPlayerLoop] Could not find type '{0}' in DefaultPlayerLoop. AutoTimer will not work.", "Update"));
}

void TimingPlayerLoop::RunFrame() {
    const auto& updated = TimingLoopState().updated;
    if (!updated.Empty()) updated.Invoke();
}

}  // namespace Tamsel::Timing
