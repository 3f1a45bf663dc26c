/*
 * Replaces the base screen's launch parameters with a single one, the driving character, which it
 * derives by searching the loaded truck's object name for each known character name. The truck
 * stays with its UI manager, so the base view destroys it on closing.
 */
#include "game/car_selection/CarSelectionMonsterTruckView.h"

#include <any>
#include <string>

#include "engine/GameObject.h"
#include "framework/core/logging/Detamsel.h"
#include "game/grid/GridObject.h"

namespace Tamsel {

using KOVA::Characters::eCharacterName;

eCharacterName CarSelectionMonsterTruckView::CharacterOf(std::string_view objectName) {
    eCharacterName found = eCharacterName::NONE;
    // Value 0 is skipped and the loop does not stop at a match: if the names of values 3 and 7
    // both occur, 7 is returned.
    for (int value = 1; value < KOVA::Characters::CHARACTER_NAME_COUNT; ++value) {
        const auto character = static_cast<eCharacterName>(value);
        if (objectName.find(KOVA::Characters::CharacterNameOf(character)) != std::string_view::npos) found = character;
    }
    return found;
}

std::optional<Flow::ParameterDictionary> CarSelectionMonsterTruckView::SetupAndGetCustomLoadingScreenParameters() {
    const Racing::CarSelectionUIManager* ui = PlayerUIManager(0);
    const Racing::GridObject* truck = ui != nullptr ? ui->LoadedVehicleGridObject() : nullptr;
    // A missing manager or truck yields an empty name, which takes the same path as a name without
    // a character.
    const std::string name = truck != nullptr ? truck->gameObject()->name() : std::string();
    const eCharacterName character = CharacterOf(name);
    if (character == eCharacterName::NONE)
        Debugging::Detamsel::LogWarning(
            "CarSelectionMonsterTruckView",
            "No stadium character is named in the truck \"" + name + "\"; the stadium chooses its own");
    ParameterDictionary parameters;
    // The entry is added even for NONE. The any holds an eCharacterName, so a reader has to cast
    // to exactly that type.
    parameters.emplace(std::string(LOAD_MONSTER_TRUCK_CHARACTER), std::any(character));
    return parameters;
}

}  // namespace Tamsel
