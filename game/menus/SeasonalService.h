// The app-wide service that knows which season is active.
// Stand-in: the seasons' configuration and the active-season choice.
// It holds only what start-up relies on so far: it takes the validated time
// service and loads the saved debug override of the season. Until the main
// menu brings the seasons (winter holidays, Halloween, ...), no season is
// active ("NONE").
#pragma once

#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Object.h"
#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

class ValidatedTimeService;

class SeasonalService : public IRacingService {
public:
    static constexpr std::string_view DEBUG_USE_OVERRIDE_SEASONAL_ID_KEY = "DEBUG_USE_OVERRIDE_SEASONAL_ID";
    static constexpr std::string_view DEBUG_OVERRIDE_SEASONAL_ID_KEY = "DEBUG_OVERRIDE_SEASONAL_ID";
    static constexpr std::string_view NONE_ID = "NONE";

    SeasonalService() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::SeasonalService;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::SeasonalService; }
    /// Takes the validated time service from RacingServices, then loads the
    /// debug override.
    void Initialize() override;
    /// Drops the time service and the event's handlers.
    void CleanUp() override;

    /// The validated time service taken at initialisation (null without one).
    ValidatedTimeService* TimeService() const { return m_ValidatedTimeService.get(); }
    /// The active season's id; "NONE" while no season is active.
    const std::string& ActiveSeasonalID() const { return m_ActiveSeasonalID; }
    bool UseDebugOverrideSeasonalID() const { return m_UseDebugOverrideSeasonalID; }
    const std::string& DebugOverrideSeasonalID() const { return m_DebugOverrideSeasonalID; }
    /// The main menu's music loop of the active season (the plain one while
    /// no season is active), looping.
    static void PlaySeasonalMainMenuMusic();
    static constexpr std::string_view MAIN_MENU_MUSIC = "RXNA_Music_Menu_Loop";
    static constexpr std::string_view HOLIDAY_MAIN_MENU_MUSIC = "RXNA_Music_Menu_Loop_Holiday";

    /// Raised when the active season changes.
    Tamsel::Event<>& OnSeasonalUpdated() { return m_OnSeasonalUpdated; }

private:
    Engine::Ref<ValidatedTimeService> m_ValidatedTimeService;
    std::string m_ActiveSeasonalID{NONE_ID};
    bool m_UseDebugOverrideSeasonalID = false;
    std::string m_DebugOverrideSeasonalID{NONE_ID};
    Tamsel::Event<> m_OnSeasonalUpdated;
};

}  // namespace Tamsel::Racing
