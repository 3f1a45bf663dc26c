// A truck's state machine: asking for the state it is in re-begins that
// state instead of restarting it, behaviours may send it only along its
// current state's transitions, and an action queue lists states to enter one
// after another, each with an optional callback when it is entered.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/stadium/sandbox/characters/eCharacterStateID.h"
#include "game/stadium/sandbox/states/MachineContext.h"

namespace KOVA::Characters {

class Character;
class CharacterState;

class CharacterContext : public StateMachine::MachineContext {
public:
    using StateStartedCallback = std::function<void(Character*)>;

    Character* GetCharacter() const { return m_Character.get(); }
    void SetCharacter(Character* character) { m_Character = character; }
    CharacterState* CurrentCharacterState() const;

    const eCharacterStateID& PreviousStateFromQueue() const { return *m_PreviousStateFromQueue; }
    bool TriggeredStateChangeFromQueue() const { return m_TriggeredStateChangeFromQueue; }

    void Initialize(
        const Tamsel::Racing::ParameterDictionary& initializationParameters = Tamsel::Racing::NoParameters()) override;
    /// Appends the character states on the context's node and its active children not listed yet.
    void TryRefreshCachedStates();
    void CleanUp() override;

    /// The current state's id re-begins it; another id switches (an id that
    /// names no state raises the machine context's ArgumentException).
    void SetState(std::string_view stateID) override;
    void SetState(StateMachine::MachineState* state) override;
    using StateMachine::MachineContext::SetState;

    void OnTouchBegan(const Tamsel::Input::TouchEvent& touchEvent);
    void OnTouchMoved(const Tamsel::Input::TouchEvent& touchEvent);
    void OnTouchEnded(const Tamsel::Input::TouchEvent& touchEvent);
    void OnTouchTapped(const Tamsel::Input::TouchEvent& touchEvent);
    bool TryManualMoveTo(Engine::Vector3 destination, bool isNewTouch, bool isTap);
    bool CanTransitionToState(std::string_view nextStateId) const;
    void OnMovingBegan();
    void OnMovingStopped();

    /// -1 appends; another index is clamped to the queue.
    void AddStateToActionQueue(const eCharacterStateID& characterStateID,
                               StateStartedCallback onStateStartedCallback = {}, int insertIndex = -1);
    bool HasStateIdInQueue(const eCharacterStateID& stateId) const;
    void ClearActionQueue();
    void GoToNextStateInQueue();
    void CopyActionQueue(const CharacterContext& otherCharacter);
    bool HasActionsInQueue() const;
    bool IsMultiStateActionQueueEmpty() const { return m_MultiStateActionQueue.empty(); }
    const std::vector<const eCharacterStateID*>& MultiStateActionQueue() const { return m_MultiStateActionQueue; }

    static void DescribeFields(Engine::FieldTable<CharacterContext>& fields);

private:
    Engine::Ref<Character> m_Character;
    std::vector<const eCharacterStateID*> m_MultiStateActionQueue;
    std::map<const eCharacterStateID*, StateStartedCallback> m_MultiStateActionQueueCallbackDictionary;
    const eCharacterStateID* m_PreviousStateFromQueue = &eCharacterStateID::IDLE;
    bool m_TriggeredStateChangeFromQueue = false;
    bool m_SubscribedToNavigation = false;
};

}  // namespace KOVA::Characters
