/*
 * Runs a truck's states on top of MachineContext. Initialize gathers the states and subscribes to
 * the navigation controller, whose start and stop events are passed, like touches, to the current
 * state. Both SetState overrides re-begin the current state when it is asked for again and leave
 * real switches to the base. The action queue feeds SetState one entry per GoToNextStateInQueue
 * call and remembers the last entry taken. Queue entries and callback keys are addresses of state
 * ids, so the queued id objects must outlive the queue.
 */
#include "game/stadium/sandbox/characters/CharacterContext.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterState.h"
#include "game/stadium/sandbox/characters/NavigationController.h"

namespace KOVA::Characters {

// Null both when there is no current state and when the current state is not a CharacterState.
CharacterState* CharacterContext::CurrentCharacterState() const {
    return dynamic_cast<CharacterState*>(m_CurrentState.get());
}

void CharacterContext::Initialize(const Tamsel::Racing::ParameterDictionary& initializationParameters) {
    // The states are gathered first so that the base initialises with the full list. The character
    // must be set by now, or no navigation handlers are added.
    TryRefreshCachedStates();
    MachineContext::Initialize(initializationParameters);
    Character* character = m_Character.get();
    NavigationController* navigation =
        character != nullptr ? character->GetCharacterController<NavigationController>() : nullptr;
    if (navigation != nullptr) {
        navigation->AddOnMovingStarted({this, &CharacterContext::OnMovingBegan});
        navigation->AddOnMovementDone({this, &CharacterContext::OnMovingStopped});
    }
}

void CharacterContext::TryRefreshCachedStates() {
    if (gameObject() == nullptr) return;
    for (CharacterState* state : gameObject()->GetComponentsInChildren<CharacterState>(false)) {
        // States are compared by pointer, so repeated calls add no duplicates and states already
        // listed keep their place.
        const bool listed =
            std::any_of(m_States.begin(), m_States.end(),
                        [state](const Engine::Ref<StateMachine::KOVAState>& s) { return s.get() == state; });
        if (!listed) m_States.emplace_back(state);
    }
}

void CharacterContext::CleanUp() {
    MachineContext::CleanUp();
    Character* character = m_Character.get();
    NavigationController* navigation =
        character != nullptr ? character->GetCharacterController<NavigationController>() : nullptr;
    // The handlers are removed with the same object and method pairs that Initialize added. They
    // are looked up through m_Character, so it must still be the same character.
    if (navigation != nullptr) {
        navigation->RemoveOnMovingStarted({this, &CharacterContext::OnMovingBegan});
        navigation->RemoveOnMovementDone({this, &CharacterContext::OnMovingStopped});
    }
    m_MultiStateActionQueueCallbackDictionary.clear();
}

void CharacterContext::SetState(std::string_view stateID) {
    // States are matched by StateId here. An unknown id gives null and falls through to the base.
    auto* found = dynamic_cast<CharacterState*>(GetState(stateID));
    CharacterState* current = CurrentCharacterState();
    if (found != nullptr && current != nullptr && current->StateId == found->StateId) {
        current->OnReBegin();
        return;
    }
    MachineContext::SetState(stateID);
}

void CharacterContext::SetState(StateMachine::MachineState* state) {
    CharacterState* current = CurrentCharacterState();
    // This overload matches by pointer. A null argument never equals the current state and goes on
    // to the base.
    if (current != nullptr && current == state) {
        current->OnReBegin();
        return;
    }
    MachineContext::SetState(state);
}

void CharacterContext::OnTouchBegan(const Tamsel::Input::TouchEvent& touchEvent) {
    // Touches are dropped until the context is initialised, and also while there is no current
    // character state.
    if (!IsInitialized()) return;
    if (CharacterState* state = CurrentCharacterState()) state->OnTouchBegan(touchEvent);
}

void CharacterContext::OnTouchMoved(const Tamsel::Input::TouchEvent& touchEvent) {
    if (!IsInitialized()) return;
    if (CharacterState* state = CurrentCharacterState()) state->OnTouchMoved(touchEvent);
}

void CharacterContext::OnTouchEnded(const Tamsel::Input::TouchEvent& touchEvent) {
    if (!IsInitialized()) return;
    if (CharacterState* state = CurrentCharacterState()) state->OnTouchEnded(touchEvent);
}

void CharacterContext::OnTouchTapped(const Tamsel::Input::TouchEvent& touchEvent) {
    if (!IsInitialized()) return;
    if (CharacterState* state = CurrentCharacterState()) state->OnTouchTapped(touchEvent);
}

bool CharacterContext::TryManualMoveTo(Engine::Vector3 destination, bool isNewTouch, bool isTap) {
    CharacterState* state = CurrentCharacterState();
    return state != nullptr && state->TryManualMove(destination, isNewTouch, isTap);
}

// An unknown id is refused, and with no current character state any known id is allowed. Otherwise
// the id must be in the current state's transitions, even if it names that same state. The
// SetState overrides do not make this check, so callers have to ask first.
bool CharacterContext::CanTransitionToState(std::string_view nextStateId) const {
    if (GetState(nextStateId) == nullptr) return false;
    const CharacterState* current = CurrentCharacterState();
    if (current == nullptr) return true;
    const auto& transitions = current->StateTransitions();
    return std::find(transitions.begin(), transitions.end(), nextStateId) != transitions.end();
}

void CharacterContext::OnMovingBegan() {
    if (CharacterState* state = CurrentCharacterState()) state->OnMovingBegan();
}

void CharacterContext::OnMovingStopped() {
    if (CharacterState* state = CurrentCharacterState()) state->OnMovingStopped();
}

void CharacterContext::AddStateToActionQueue(const eCharacterStateID& characterStateID,
                                             StateStartedCallback onStateStartedCallback, int insertIndex) {
    const int size = static_cast<int>(m_MultiStateActionQueue.size());
    // With three entries queued, -1 and 7 both insert at 3, while -5 inserts at 0, the front.
    const int index = insertIndex == -1 ? size : std::clamp(insertIndex, 0, size);
    m_MultiStateActionQueue.insert(m_MultiStateActionQueue.begin() + index, &characterStateID);
    // There is one callback per id, not per entry. If an id is queued twice with callbacks, the
    // second replaces the first, runs at the first entry and is then gone.
    if (onStateStartedCallback)
        m_MultiStateActionQueueCallbackDictionary[&characterStateID] = std::move(onStateStartedCallback);
}

// Compares addresses, so a copy of an id with the same value is not found.
bool CharacterContext::HasStateIdInQueue(const eCharacterStateID& stateId) const {
    return std::find(m_MultiStateActionQueue.begin(), m_MultiStateActionQueue.end(), &stateId) !=
           m_MultiStateActionQueue.end();
}

void CharacterContext::ClearActionQueue() {
    m_MultiStateActionQueue.clear();
    m_MultiStateActionQueueCallbackDictionary.clear();
    m_PreviousStateFromQueue = &eCharacterStateID::IDLE;
}

void CharacterContext::GoToNextStateInQueue() {
    // An empty queue leaves the current state alone and only resets the remembered entry to IDLE.
    if (m_MultiStateActionQueue.empty()) {
        m_PreviousStateFromQueue = &eCharacterStateID::IDLE;
        return;
    }
    const eCharacterStateID* next = m_MultiStateActionQueue.front();
    // The entry is removed and remembered before SetState, so a state that looks at the queue
    // while starting sees what is left. The flag is up during SetState to tell such code that the
    // queue caused the change.
    m_MultiStateActionQueue.erase(m_MultiStateActionQueue.begin());
    m_PreviousStateFromQueue = next;
    m_TriggeredStateChangeFromQueue = true;
    SetState(next->Value());
    m_TriggeredStateChangeFromQueue = false;
    auto callback = m_MultiStateActionQueueCallbackDictionary.find(next);
    if (callback != m_MultiStateActionQueueCallbackDictionary.end()) {
        // The callback is moved out and erased before it runs, so it can queue the same id with a
        // new callback without losing it.
        StateStartedCallback call = std::move(callback->second);
        m_MultiStateActionQueueCallbackDictionary.erase(callback);
        if (call) call(m_Character.get());
    }
}

void CharacterContext::CopyActionQueue(const CharacterContext& otherCharacter) {
    // The other truck's last taken entry goes first, so its work is repeated here: if it took A
    // and still holds B and C, then A, B, C are appended. Callbacks are not copied.
    if (otherCharacter.m_PreviousStateFromQueue != &eCharacterStateID::IDLE)
        m_MultiStateActionQueue.push_back(otherCharacter.m_PreviousStateFromQueue);
    m_MultiStateActionQueue.insert(m_MultiStateActionQueue.end(), otherCharacter.m_MultiStateActionQueue.begin(),
                                   otherCharacter.m_MultiStateActionQueue.end());
}

// An empty queue still counts as having actions while the last entry taken is neither IDLE nor
// MOVING. The pointer is never null: it starts at IDLE and is only given addresses of ids.
bool CharacterContext::HasActionsInQueue() const {
    return !m_MultiStateActionQueue.empty() || !(*m_PreviousStateFromQueue == eCharacterStateID::IDLE ||
                                                 *m_PreviousStateFromQueue == eCharacterStateID::MOVING);
}

void CharacterContext::DescribeFields(Engine::FieldTable<CharacterContext>& fields) {
    fields.Field("m_Character", &CharacterContext::m_Character);
}

}  // namespace KOVA::Characters
