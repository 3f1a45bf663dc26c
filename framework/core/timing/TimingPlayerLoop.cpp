#include "framework/core/timing/TimingPlayerLoop.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/PlayerLoop.h"

namespace Tamsel::Timing {

namespace {
struct LoopState {
    Tamsel::Event<> updated;
    bool installed = false;
};
LoopState& TimingLoopState() {
    static LoopState s_State;
    static const bool s_Hook = [] {
        Engine::Application::AddResetHook("Tamsel.TimingPlayerLoop", [] {
            s_State.updated.Clear();
            s_State.installed = false;  // the engine puts its default frame loop back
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

bool TimingPlayerLoop::IsInstalled() { return TimingLoopState().installed; }

void TimingPlayerLoop::Install() {
    auto& s = TimingLoopState();
    if (s.installed) return;
    s.installed = true;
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
