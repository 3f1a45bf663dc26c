/*
 * Suspends the truck's local-transform controller for as long as the state lasts, and runs one
 * collision sweep on every state update. The collision controller is looked up once in Initialize
 * and kept until CleanUp; without a character or controller the sweep is skipped.
 */
#include "game/stadium/sandbox/characters/states/CharacterMoveByOtherState.h"

#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/states/CharacterStateHelpers.h"
#include "game/stadium/sandbox/collisions/CollisionController.h"

namespace KOVA::Characters {

void CharacterMoveByOtherState::Initialize(StateMachine::MachineContext* machineContext) {
    CharacterState::Initialize(machineContext);
    Character* character = CurrentCharacter();
    m_CollisionController = character != nullptr ? character->GetCharacterController<CollisionController>() : nullptr;
}

void CharacterMoveByOtherState::OnBegin() {
    CharacterState::OnBegin();
    CharacterStateHelpers::EnableLocalTransform(CurrentCharacter(), false);
}

// A state can finish by OnEnd or by OnCancel, so both switch the local transform back on. An exit
// that missed this would leave the truck's controller disabled in the state that follows.
void CharacterMoveByOtherState::OnEnd() {
    CharacterState::OnEnd();
    CharacterStateHelpers::EnableLocalTransform(CurrentCharacter(), true);
}

void CharacterMoveByOtherState::OnCancel() {
    CharacterState::OnCancel();
    CharacterStateHelpers::EnableLocalTransform(CurrentCharacter(), true);
}

void CharacterMoveByOtherState::CleanUp() {
    CharacterState::CleanUp();
    m_CollisionController.reset();
}

void CharacterMoveByOtherState::UpdateMachineState(float deltaTime) {
    CharacterState::UpdateMachineState(deltaTime);
    if (CollisionController* collisions = m_CollisionController.get()) collisions->DoCollisionCast();
}

}  // namespace KOVA::Characters
