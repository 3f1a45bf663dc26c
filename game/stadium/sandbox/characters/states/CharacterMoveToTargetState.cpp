/*
 * Drives the truck toward the current world object of its behaviour handler and leaves the state
 * on whichever comes first, sight of the target or the end of the movement. OnBegin arms both
 * exits: a flag that FixedUpdate polls and a callback registered with the navigation controller.
 * Each exit disarms the other before changing state, so one drive causes one transition. The
 * callback points at this object, so it has to be removed before the navigation reference is
 * dropped.
 */
#include "game/stadium/sandbox/characters/states/CharacterMoveToTargetState.h"

#include "engine/Debug.h"
#include "engine/Transform.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterBehaviourHandler.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"
#include "game/stadium/sandbox/characters/CharacterLineOfSightController.h"
#include "game/stadium/sandbox/characters/FacingTargetController.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/characters/states/CharacterStateHelpers.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"

namespace KOVA::Characters {

void CharacterMoveToTargetState::Initialize(StateMachine::MachineContext* machineContext) {
    CharacterState::Initialize(machineContext);
    Character* character = CurrentCharacter();
    if (character == nullptr) return;
    m_LOSController = character->GetCharacterController<CharacterLineOfSightController>();
    m_NavigationController = character->GetCharacterController<NavigationController>();
}

void CharacterMoveToTargetState::OnBegin() {
    CharacterState::OnBegin();
    Character* character = CurrentCharacter();
    const CharacterBehaviourHandler* behaviours =
        character != nullptr ? character->GetCharacterBehaviourHandler() : nullptr;
    // The target is read from the behaviour handler once, here. A behaviour that picks another
    // world object later does not redirect a drive already under way.
    m_CurrentTargetWorldObject = behaviours != nullptr ? behaviours->CurrentWorldObject() : nullptr;
    const WorldObjects::WorldObject* target = m_CurrentTargetWorldObject.get();
    if (target == nullptr) {
        // Sent here without a world object to drive to (set straight rather than by a behaviour): there is
        // nothing to reach, so the truck takes its next state at once instead of staying busy for ever.
        Engine::Debug::LogWarning(
            "[CharacterMoveToTargetState] MOVE_TO_TARGET began without a target; the truck takes its next state.");
        GoToNextState();
        return;
    }
    // Set only once a target is known. The early return above leaves it false, so FixedUpdate does
    // nothing for a state begun without one.
    m_LineOfSightCheck = true;
    m_TargetPosition = target->transform()->position();
    if (NavigationController* navigation = m_NavigationController.get()) {
        // Arrival ends the state too, whether or not the target came into sight.
        navigation->AddOnMovementDone({this, &CharacterMoveToTargetState::OnArrival});
        bool isMovingSuccessful = false;
        navigation->MoveTo(m_TargetPosition, isMovingSuccessful, false, true);
    }
    CharacterStateHelpers::HideDestinationMarker();
}

void CharacterMoveToTargetState::FixedUpdate() {
    if (!IsStateRunning() || !m_LineOfSightCheck) return;
    CharacterLineOfSightController* sight = m_LOSController.get();
    if (sight == nullptr || !sight->IsInLineOfSight(m_CurrentTargetWorldObject.get())) return;
    // The flag and the arrival step go before Stop. If stopping reports the movement as done,
    // OnArrival is no longer registered and cannot ask for a second transition.
    m_LineOfSightCheck = false;
    RemoveArrivalStep();
    if (NavigationController* navigation = m_NavigationController.get()) navigation->Stop();
    GoToNextState();
}

void CharacterMoveToTargetState::OnArrival() {
    // Removed before the running check, so a step that fires after the state has ended still
    // unregisters itself.
    RemoveArrivalStep();
    if (!IsStateRunning()) return;
    m_LineOfSightCheck = false;
    GoToNextState();
}

// Shared by the three ways out: no target, target seen, and arrival. A queued action wins; with an
// empty queue or no context the truck goes to IDLE.
void CharacterMoveToTargetState::GoToNextState() {
    CharacterContext* context = CurrentCharacterContext();
    if (context != nullptr && context->HasActionsInQueue())
        context->GoToNextStateInQueue();
    else
        GoToState(eCharacterStateID::IDLE.Value());
}

void CharacterMoveToTargetState::OnEnd() {
    CharacterState::OnEnd();
    m_LineOfSightCheck = false;
    ClearActionQueue();
    if (Character* character = CurrentCharacter())
        if (auto* facing = character->GetCharacterController<FacingTargetController>()) facing->CancelRotate();
    RemoveArrivalStep();
}

// Lighter than OnEnd: the sight check and the arrival step go, but the action queue and any facing
// rotation are left as they are.
void CharacterMoveToTargetState::OnCancel() {
    CharacterState::OnCancel();
    m_LineOfSightCheck = false;
    RemoveArrivalStep();
}

void CharacterMoveToTargetState::CleanUp() {
    CharacterState::CleanUp();
    // Must come before the navigation reference is reset, because RemoveArrivalStep reaches the
    // controller through it and does nothing once it is null.
    RemoveArrivalStep();
    m_CurrentTargetWorldObject.reset();
    m_LOSController.reset();
    m_NavigationController.reset();
}

void CharacterMoveToTargetState::OnDestroy() {
    CleanUp();
    CharacterState::OnDestroy();
}

bool CharacterMoveToTargetState::TryManualMove(Engine::Vector3 destination, bool isNewTouch, bool isTap) {
    OnEnd();
    return CharacterState::TryManualMove(destination, isNewTouch, isTap);
}

void CharacterMoveToTargetState::RemoveArrivalStep() {
    if (NavigationController* navigation = m_NavigationController.get())
        navigation->RemoveOnMovementDone({this, &CharacterMoveToTargetState::OnArrival});
}

}  // namespace KOVA::Characters
