#include "game/menus/SeasonalService.h"

#include "framework/core/saving/SaveManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/time/ValidatedTimeService.h"

namespace Tamsel::Racing {

void SeasonalService::Initialize() {
    m_ValidatedTimeService = RacingServices::Get<ValidatedTimeService>();
    if (Saving::SaveManager::IsInstanceNull()) return;
    auto* save = Saving::SaveManager::Instance();
    m_UseDebugOverrideSeasonalID = save->Load(DEBUG_USE_OVERRIDE_SEASONAL_ID_KEY, false);
    m_DebugOverrideSeasonalID = save->Load(DEBUG_OVERRIDE_SEASONAL_ID_KEY, NONE_ID);
}

void SeasonalService::CleanUp() {
    m_ValidatedTimeService.reset();
    m_OnSeasonalUpdated.Clear();
}

}  // namespace Tamsel::Racing
