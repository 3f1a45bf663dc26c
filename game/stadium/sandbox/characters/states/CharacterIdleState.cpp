/*
 * Puts a truck at rest: entering drops cached behaviours and queued actions and lets the engine
 * sound play, and a manual move leads on to MOVING.
 */
#include "game/stadium/sandbox/characters/states/CharacterIdleState.h"

#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/VehicleSFXController.h"
#include "game/stadium/sandbox/characters/states/CharacterStateHelpers.h"

namespace KOVA::Characters {

void CharacterIdleState::OnBegin() {
    CharacterState::OnBegin();
    ClearCachedBehaviours();
    ClearActionQueue();
    // StopAllSFX, used on deactivation, leaves the sound controller inactive, so it has to be
    // switched on here.
    if (Character* character = CurrentCharacter())
        if (auto* sounds = character->GetCharacterController<VehicleSFXController>()) sounds->SetIsActive(true);
}

void CharacterIdleState::CleanUp() {
    CharacterState::CleanUp();
    CharacterStateHelpers::StopLoop(ENGINE_IDLE_SFX_TAG, false);
    m_ProgressionCallbacks.clear();
    m_OnStateEndedCallBack = nullptr;
}

// Accepts any manual move; the destination and touch flags play no part in the change of state.
bool CharacterIdleState::TryManualMove(Engine::Vector3 /*destination*/, bool /*isNewTouch*/, bool /*isTap*/) {
    CharacterStateHelpers::StopLoop(ENGINE_IDLE_SFX_TAG, true);
    GoToState(eCharacterStateID::MOVING.Value());
    return true;
}

}  // namespace KOVA::Characters
