/*
 * Raises the validation event; the race flags and path stay untouched.
 */
#include "game/tracks/RaceConfigurationManager.h"

namespace Tamsel::Racing {

void RaceConfigurationManager::ValidateRaceConfiguration() { m_OnRaceConfigurationValidated.Invoke(); }

}  // namespace Tamsel::Racing
