// The base of the sandbox's state-machine contexts: a component holding its
// states, the current one and the id of the one before it. Each context
// takes the next number of one process-wide counter when it wakes; the
// counter is never reset. The engine's frames call DoUpdate and
// DoLateUpdate, which each context decides to act on or not.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "framework/core/patterns/observer/SubjectObserver.h"
#include "game/stadium/sandbox/states/KOVAState.h"

namespace KOVA::StateMachine {

class BaseContext : public Tamsel::Patterns::Observer::SubjectObserver {
public:
    int ContextID() const { return m_ContextID; }
    Tamsel::Patterns::States::State* CurrentState() const { return m_CurrentState.get(); }
    const std::string& PreviousStateId() const { return m_PreviousStateId; }

    /// The states, in list order (set before initialisation).
    const std::vector<Engine::Ref<KOVAState>>& States() const { return m_States; }
    void AddState(KOVAState* state) { m_States.emplace_back(state); }

    /// The first state whose id is `stateId` (ordinal comparison), or null.
    virtual KOVAState* GetState(std::string_view stateId) const;

protected:
    void Awake() override;
    void Update() override { DoUpdate(); }
    void LateUpdate() override { DoLateUpdate(); }
    virtual void DoUpdate() = 0;
    virtual void DoLateUpdate() = 0;

    std::vector<Engine::Ref<KOVAState>> m_States;
    Engine::Ref<Tamsel::Patterns::States::State> m_CurrentState;
    std::string m_PreviousStateId;

private:
    static int s_ContextCounter;
    int m_ContextID = 0;
};

}  // namespace KOVA::StateMachine
