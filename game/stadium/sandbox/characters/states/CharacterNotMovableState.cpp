/*
 * Holds the truck still by switching off its local-transform controller, and gives control back on
 * either way out, OnEnd or OnCancel.
 */
#include "game/stadium/sandbox/characters/states/CharacterNotMovableState.h"

#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/VehicleSFXController.h"
#include "game/stadium/sandbox/characters/states/CharacterStateHelpers.h"

namespace KOVA::Characters {

void CharacterNotMovableState::OnBegin() {
    CharacterState::OnBegin();
    // Orders queued before the spin-out are dropped, so they are not waiting to run once it is
    // over. The sounds are stopped only if the character has a sound controller.
    ClearActionQueue();
    Character* character = CurrentCharacter();
    CharacterStateHelpers::EnableLocalTransform(character, false);
    if (character != nullptr)
        if (auto* sounds = character->GetCharacterController<VehicleSFXController>()) sounds->StopAllSFX(true);
}

void CharacterNotMovableState::OnEnd() {
    CharacterState::OnEnd();
    CharacterStateHelpers::EnableLocalTransform(CurrentCharacter(), true);
}

void CharacterNotMovableState::OnCancel() {
    CharacterState::OnCancel();
    CharacterStateHelpers::EnableLocalTransform(CurrentCharacter(), true);
}

}  // namespace KOVA::Characters
