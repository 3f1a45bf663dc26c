/*
 * Sends the truck to the character's stored manual destination, both when the state begins and
 * when a touch re-aims it. NavigationController does the driving, while each state update asks the
 * collision controller for a sweep. When the movement stops, the engine loop and destination
 * marker go first, then control passes to the queue or to IDLE. A subclass whose MoveToOnBegin
 * returns false opts out of both the initial drive and that automatic transition.
 */
#include "game/stadium/sandbox/characters/states/CharacterMovingState.h"

#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/characters/states/CharacterStateHelpers.h"
#include "game/stadium/sandbox/collisions/CollisionController.h"

namespace KOVA::Characters {

void CharacterMovingState::Initialize(StateMachine::MachineContext* machineContext) {
    CharacterState::Initialize(machineContext);
    Character* character = CurrentCharacter();
    _collisionController = character != nullptr ? character->GetCharacterController<CollisionController>() : nullptr;
}

void CharacterMovingState::OnBegin() {
    CharacterState::OnBegin();
    if (!MoveToOnBegin()) return;
    Character* character = CurrentCharacter();
    NavigationController* navigation =
        character != nullptr ? character->GetCharacterController<NavigationController>() : nullptr;
    if (navigation == nullptr) return;
    const CharacterContext* context = CurrentCharacterContext();
    bool isMovingSuccessful = false;
    // The third argument marks a new touch. It is false only when a context reports that the queue
    // triggered this state change; without a context the move counts as a new touch.
    navigation->MoveTo(character->ManualMoveDestination(), isMovingSuccessful,
                       context == nullptr || !context->TriggeredStateChangeFromQueue(), true);
}

void CharacterMovingState::OnCancel() {
    CharacterState::OnCancel();
    CharacterStateHelpers::StopLoop(ENGINE_SFX_TAG, true);
}

void CharacterMovingState::CleanUp() {
    CharacterState::CleanUp();
    // The loop is cut without a fade here, whereas OnCancel and OnMovingStopped let it fade out.
    CharacterStateHelpers::StopLoop(ENGINE_SFX_TAG, false);
    _collisionController.reset();
}

void CharacterMovingState::UpdateMachineState(float deltaTime) {
    CharacterState::UpdateMachineState(deltaTime);
    if (CollisionController* collisions = _collisionController.get()) collisions->DoCollisionCast();
}

bool CharacterMovingState::TryManualMove(Engine::Vector3 /*destination*/, bool isNewTouch, bool isTap) {
    // The queue is emptied before the request is judged, so even a touch that is then refused
    // cancels the queued actions. For example, a tap on a drag-only truck returns false, yet
    // nothing queued is left to follow the current drive.
    ClearActionQueue();
    Character* character = CurrentCharacter();
    NavigationController* navigation =
        character != nullptr ? character->GetCharacterController<NavigationController>() : nullptr;
    if (navigation == nullptr || (navigation->DragOnly() && isTap)) return false;
    bool isMovingSuccessful = false;
    // The destination parameter is ignored in favour of the one stored on the character, so that
    // has to be up to date before this call. The marker is placed at the point MoveTo returns, and
    // only if the move succeeded.
    const Engine::Vector3 point =
        navigation->MoveTo(character->ManualMoveDestination(), isMovingSuccessful, isNewTouch, isTap);
    if (!isMovingSuccessful) return false;
    CharacterStateHelpers::ShowDestinationMarker(isNewTouch, point);
    return true;
}

void CharacterMovingState::OnMovingStopped() {
    CharacterStateHelpers::StopLoop(ENGINE_SFX_TAG, true);
    CharacterStateHelpers::HideDestinationMarker();
    if (!MoveToOnBegin()) return;
    CharacterContext* context = CurrentCharacterContext();
    if (context != nullptr && context->HasActionsInQueue())
        context->GoToNextStateInQueue();
    else
        GoToState(eCharacterStateID::IDLE.Value());
}

}  // namespace KOVA::Characters
