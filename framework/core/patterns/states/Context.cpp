/*
 * Drives a state machine from the frame callbacks: Awake prepares the states, Update switches and
 * runs the current one, and LateUpdate gives it a second step. Nothing runs until SetCurrentState
 * picks a first state. The pause flag and the id counter are shared by all contexts and go back to
 * false and 0 through a reset hook.
 */
#include "framework/core/patterns/states/Context.h"

#include "engine/Application.h"

namespace Tamsel::Patterns::States {

namespace {
struct ContextStaticState {
    bool isPaused = false;
    int nextContextId = 0;
};
ContextStaticState& ContextStatics() {
    static ContextStaticState s_Statics;
    static const bool s_Hook = [] {
        Engine::Application::AddResetHook("Tamsel.Context", [] { ContextStatics() = ContextStaticState{}; });
        return true;
    }();
    (void)s_Hook;
    return s_Statics;
}
}  // namespace

bool Context::IsPaused() { return ContextStatics().isPaused; }
void Context::SetIsPaused(bool paused) { ContextStatics().isPaused = paused; }
int Context::NextContextID() { return ContextStatics().nextContextId; }

void Context::Awake() {
    AssignContextToAllStates();
    // With the counter at 0 this context gets 0, and NextContextID then returns 1.
    ContextID = ContextStatics().nextContextId++;
}

void Context::Update() {
    if (IsPaused() || !_currentState) return;
    // The new state gets its first UpdateState in this same frame; an unknown next id leaves no
    // current state, hence the check below.
    if (_currentState->IsDone) SetCurrentState(_currentState->GetNextStateId());
    if (State* state = _currentState.get()) state->UpdateState();
}

void Context::LateUpdate() {
    if (IsPaused() || !_currentState) return;
    _currentState->LateUpdateState();
}

void Context::AssignContextToAllStates() {
    std::erase_if(States, [](const Engine::Ref<State>& s) { return !s; });
    for (const auto& state : States) state->AssignContext(this);
}

State* Context::GetState(std::string_view stateId) const {
    for (const auto& state : States)
        if (state && state->StateId == stateId) return state.get();
    return nullptr;
}

void Context::SetCurrentState(std::string_view stateId) {
    const std::string id(stateId);  // the id may be the ending state's own field
    if (State* current = _currentState.get()) {
        current->OnEnd();
        PreviousStateId = current->StateId;
    }
    _currentState = GetState(id);
    if (State* next = _currentState.get()) next->OnBegin();
}

}  // namespace Tamsel::Patterns::States
