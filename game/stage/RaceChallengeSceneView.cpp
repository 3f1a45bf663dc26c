/*
 * Sets the race's lap override from the challenge record kept as JSON text in the grid's save
 * data, then runs the base view's handling whether or not a usable record was found.
 */
#include "game/stage/RaceChallengeSceneView.h"

#include <optional>
#include <string>

#include "framework/core/json/JsonValue.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/logging/Detamsel.h"
#include "game/challenges/RaceChallengeData.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/files/GridDataManager.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

void RaceChallengeSceneView::OnAllMechanicsInitialized() {
    const auto* data = RacingServices::Get<GridDataManager>();
    const Json::JsonValue* value =
        data != nullptr && data->GridSaveData ? data->GridSaveData->Find(RaceChallengeData::KEY) : nullptr;
    const std::string* text = value != nullptr ? value->TryString() : nullptr;
    const std::optional<RaceChallengeData> challenge =
        text != nullptr ? RaceChallengeData::FromJson(*text) : std::nullopt;
    auto* race = RacingServices::Get<RaceConfigurationManager>();
    // A record with 3 laps sets an override of 3. A record with 0 laps, a missing or unreadable
    // one, or a missing configuration manager leaves the override alone and logs the error.
    if (challenge && challenge->LapCount > 0 && race != nullptr) {
        race->SetRaceMaxLapsOverride(challenge->LapCount);
    } else {
        Detamsel::LogError("RaceChallengeSceneView",
                           "The race challenge's map has no readable RaceChallengeData; the track's laps are raced");
    }
    RaceSceneView::OnAllMechanicsInitialized();
}

}  // namespace Tamsel::Racing
