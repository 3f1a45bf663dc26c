/*
 * Holds a truck still and quiet while it is deactivated. Entering switches off its local transform
 * control, visual effects and engine sound. Both ways out, OnEnd and OnCancel, go through
 * Reactivate, which brings back the transform control and the default particles but not the sound.
 */
#include "game/stadium/sandbox/characters/states/CharacterDeactivatedState.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/utilities/TRUtilities.h"
#include "game/stadium/sandbox/characters/CarStatusController.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/VehicleSFXController.h"
#include "game/stadium/sandbox/characters/states/CharacterStateHelpers.h"

namespace KOVA::Characters {

void CharacterDeactivatedState::OnBegin() {
    CharacterState::OnBegin();
    Character* character = CurrentCharacter();
    CharacterStateHelpers::EnableLocalTransform(character, false);
    if (character == nullptr) return;
    if (auto* status = character->GetCharacterController<CarStatusController>()) status->DisableAllVFX();
    // Fades the loop out and leaves the sound controller inactive; CharacterIdleState::OnBegin
    // makes it active again.
    if (auto* sounds = character->GetCharacterController<VehicleSFXController>()) sounds->StopAllSFX(true);
}

void CharacterDeactivatedState::OnEnd() {
    CharacterState::OnEnd();
    Reactivate();
}

void CharacterDeactivatedState::OnCancel() {
    CharacterState::OnCancel();
    Reactivate();
}

void CharacterDeactivatedState::UpdateMachineState(float deltaTime) {
    CharacterState::UpdateMachineState(deltaTime);
    // When the flag is set, the reset runs on every update, because a single one on entry would
    // not undo later moves.
    if (!_resetLocalOnUpdate) return;
    if (Character* character = CurrentCharacter())
        Tamsel::Racing::Utilities::TRUtilities::ResetLocal(character->transform());
}

void CharacterDeactivatedState::Reactivate() {
    Character* character = CurrentCharacter();
    CharacterStateHelpers::EnableLocalTransform(character, true);
    if (character == nullptr) return;
    if (auto* status = character->GetCharacterController<CarStatusController>()) status->EnableDefaultParticleSystem();
}

void CharacterDeactivatedState::DescribeFields(Engine::FieldTable<CharacterDeactivatedState>& fields) {
    fields.Field("_resetLocalOnUpdate", &CharacterDeactivatedState::_resetLocalOnUpdate);
}

}  // namespace KOVA::Characters
