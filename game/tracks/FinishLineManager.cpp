/*
 * Decides from the race configuration whether there is a finish line.
 */
#include "game/tracks/FinishLineManager.h"

#include "game/framework/services/RacingServices.h"
#include "game/tracks/RaceConfigurationManager.h"

namespace Tamsel::Racing {

void FinishLineManager::TryPlaceFinishLineAccordingToRaceConfiguration(bool revalidate) {
    // While disabled, the earlier result stands.
    if (!m_IsEnabled) return;
    RaceConfigurationManager* race = RacingServices::Get<RaceConfigurationManager>();
    // Validation comes first because the next line reads its outcome; without a race service the
    // result is false.
    if (race != nullptr && revalidate) race->ValidateRaceConfiguration();
    m_HasFinishLine = race != nullptr && race->IsRaceValid() && !race->IsTrackLooping();
}

}  // namespace Tamsel::Racing
