#include "game/menus/SeasonalService.h"

#include "framework/audio/AudioManager.h"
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

void SeasonalService::PlaySeasonalMainMenuMusic() {
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    if (audio == nullptr) return;
    const auto* seasons = RacingServices::Get<SeasonalService>();
    const bool seasonal = seasons != nullptr && seasons->ActiveSeasonalID() != NONE_ID;
    // Seam: each season's own menu music; the seasons' configuration (subsystem 14).
    audio->SetMusicAsLooping(true);
    audio->PlayMusic(seasonal ? HOLIDAY_MAIN_MENU_MUSIC : MAIN_MENU_MUSIC, true);
}

}  // namespace Tamsel::Racing
