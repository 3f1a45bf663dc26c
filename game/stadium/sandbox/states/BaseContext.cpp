/*
 * Numbers contexts from 0 in the order they wake, and finds a state by a linear scan that passes
 * over null entries.
 */
#include "game/stadium/sandbox/states/BaseContext.h"

namespace KOVA::StateMachine {

int BaseContext::s_ContextCounter = 0;

void BaseContext::Awake() {
    SubjectObserver::Awake();
    m_ContextID = s_ContextCounter++;
}

KOVAState* BaseContext::GetState(std::string_view stateId) const {
    for (const auto& state : m_States)
        if (state && state->StateId == stateId) return state.get();
    return nullptr;
}

}  // namespace KOVA::StateMachine
