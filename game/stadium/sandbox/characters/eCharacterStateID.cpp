/*
 * Parses state names and sorts the ids into the groups that callers test.
 */
#include "game/stadium/sandbox/characters/eCharacterStateID.h"

namespace KOVA::Characters {

const eCharacterStateID& eCharacterStateID::FromString(std::string_view text) {
    if (text.empty()) return IDLE;
    return Cast(text);
}

bool eCharacterStateID::IsCharacterMoving(const eCharacterStateID& id) {
    return id == MOVING || id == MOVE_TO_TARGET || id == BOOST;
}

// MOVE_TO_TARGET and BOOST are both busy and moving, so the two tests are not opposites.
bool eCharacterStateID::IsBusy(const eCharacterStateID& id) { return !(id == IDLE || id == MOVING); }

bool eCharacterStateID::IsSavable(const eCharacterStateID& id) { return id == IDLE || IsCharacterMoving(id); }

}  // namespace KOVA::Characters
