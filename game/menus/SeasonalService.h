// The app-wide service that knows which season is active. It reads the
// seasons from the "SeasonalConfig" configuration and picks the active one on
// the validated clock once per run of the app (the earliest start among the
// seasons in force wins); only a data-server answer that lists seasons picks
// again. In development builds a saved debug season replaces the choice. The
// menus ask it which season is active, for its save keys and voice-overs,
// and have it play the menu music (the holiday version in winter).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "framework/core/platform/DateTime.h"
#include "game/framework/services/IRacingService.h"
#include "game/menus/Seasonal.h"

namespace Tamsel::Configurations {
class DynamicConfiguration;
}

namespace Tamsel::Racing {

class ValidatedTimeService;
namespace RXMainMenu {
class SeasonalAdditionsScriptable;
class SeasonalConfiguration;
}  // namespace RXMainMenu

class SeasonalService : public IRacingService {
public:
    using Seasonal = RXMainMenu::Seasonal;
    using SeasonalID = RXMainMenu::SeasonalID;

    static constexpr std::string_view DEBUG_USE_OVERRIDE_SEASONAL_ID_KEY = "DEBUG_USE_OVERRIDE_SEASONAL_ID";
    static constexpr std::string_view DEBUG_OVERRIDE_SEASONAL_ID_KEY = "DEBUG_OVERRIDE_SEASONAL_ID";
    static constexpr std::string_view NONE_ID = "NONE";
    static constexpr std::string_view SAVE_KEY_FORMAT_PREFIX = "SEASONAL_";
    static constexpr std::string_view CURRENCY_DAY_SAVE_KEY = "SEASONAL_CURRENCY_DAY";
    static constexpr std::string_view TUTORIAL_DAY_SAVE_KEY = "SEASONAL_TUTORIAL_DAY";
    static constexpr std::string_view MENU_MUSIC_LOOP_TAG = "MENU_MUSIC_LOOP";
    static constexpr std::string_view MAIN_MENU_MUSIC_INTRO = "RXNA_Music_Menu_Intro";
    static constexpr std::string_view MAIN_MENU_MUSIC = "RXNA_Music_Menu_Loop";
    static constexpr std::string_view HOLIDAY_MAIN_MENU_MUSIC_INTRO = "RXNA_Music_Menu_Intro_Holiday";
    static constexpr std::string_view HOLIDAY_MAIN_MENU_MUSIC = "RXNA_Music_Menu_Loop_Holiday";

    SeasonalService();
    ~SeasonalService() override;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::SeasonalService;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::SeasonalService; }
    /// Takes the validated time service from RacingServices, then loads the
    /// debug override, the configuration (and picks the active season) and
    /// the seasonal additions asset.
    void Initialize() override;
    /// Drops the time service and the event's handlers.
    void CleanUp() override;
    /// As CleanUp, and stops listening to the configuration.
    void TearDown();

    /// The validated time service taken at initialisation (null without one).
    ValidatedTimeService* TimeService() const { return m_ValidatedTimeService.get(); }
    /// The active season's name; "NONE" while no season is active.
    const std::string& ActiveSeasonalID() const { return m_ActiveSeasonalIDName; }
    /// The active season's id; NONE while no season is active.
    SeasonalID ActiveSeasonalIDValue() const;
    /// The season after the active one; NONE without one.
    SeasonalID NextSeasonalID() const;
    /// The active season (an id NONE when none is); null before initialisation.
    const std::shared_ptr<Seasonal>& ActiveSeasonal() const { return m_ActiveSeasonal; }
    /// The seasons of the configuration, by start date.
    const std::vector<std::shared_ptr<Seasonal>>& Seasonals() const { return m_Seasonals; }
    const RXMainMenu::SeasonalAdditionsScriptable* SeasonalAdditionsScriptable() const {
        return m_SeasonalAdditions.get();
    }
    RXMainMenu::SeasonalConfiguration* Configuration() const { return m_Configuration.get(); }
    /// The active season's name in Pascal case ("Winter"; "None" without one).
    const std::string& CamelCaseID() const { return m_CamelCaseID; }
    /// CamelCaseID, "_" and the year of the season's start (of the validated
    /// time now without a season).
    std::string CamelCaseIDWithYear() const;
    /// "SEASONAL_", the season's name, "_" and the year of its start
    /// ("SEASONAL_WINTER_2025"); empty without an active season.
    std::string ActiveSeasonalSaveKeyPrefix() const;
    /// The prefix, "_" and the key.
    std::string GetSeasonalFormattedSaveKey(std::string_view key) const;

    bool UseDebugOverrideSeasonalID() const { return m_UseDebugOverrideSeasonalID; }
    /// The debug season's name ("NONE" by default).
    const std::string& DebugOverrideSeasonalID() const { return m_DebugOverrideSeasonalIDName; }
    SeasonalID DebugOverrideSeasonalIDValue() const { return m_DebugOverrideSeasonalID; }
    /// Turns the debug season on and saves it; it counts at the next choice
    /// of the active season (development builds only).
    void ActivateOverrideDebugSeasonalID(SeasonalID id);
    /// Turns the debug season off (NONE) and saves it.
    void DeactivateOverrideDebugSeasonalID();

    /// Without a season object, true only for NONE; else true for the active
    /// season's id, and for GENERIC while a season is active.
    bool IsSeasonalActive(SeasonalID id) const;
    /// Whether the season is in force now on the validated local clock.
    bool IsSeasonalActive(const Seasonal* seasonal) const;
    /// The voice-over of the active season in the table, else its GENERIC
    /// one while a season is active; nothing otherwise.
    std::optional<std::string> GetActiveSeasonalVO(const std::map<SeasonalID, std::string>* table) const;
    /// Saves the validated time now under the key (invariant ISO-8601).
    void SaveTodayDateTime(std::string_view key) const;
    /// True when the validated date today is another calendar date than the
    /// saved time's.
    static bool HasAtLeastOneDayPassed(const Platform::DateTime& saved);

    /// The menu music of the active season, intro then loop, under the tag
    /// "MENU_MUSIC_LOOP": the holiday version in winter, else the normal one.
    static void PlaySeasonalMainMenuMusic();
    /// Stops the menu music's loop and the music.
    static void StopSeasonalMainMenuMusic();

    /// Raised when the active season changes. Adding a handler first removes
    /// an equal one.
    Tamsel::Event<>& OnSeasonalUpdated() { return m_OnSeasonalUpdated; }

private:
    void LoadDebugOverride();
    void SaveDebugOverride() const;
    void LoadConfiguration();
    void ParseSeasonals(Configurations::DynamicConfiguration* configuration = nullptr);
    void ServerUpdate(Configurations::DynamicConfiguration* configuration);
    bool InitValueFromConfig();
    std::shared_ptr<Seasonal> GetActiveSeasonal() const;
    void UnregisterConfiguration();
    static Platform::DateTime Now();

    Engine::Ref<ValidatedTimeService> m_ValidatedTimeService;
    std::shared_ptr<RXMainMenu::SeasonalConfiguration> m_Configuration;
    std::vector<std::shared_ptr<Seasonal>> m_Seasonals;  // by start date
    std::shared_ptr<RXMainMenu::SeasonalAdditionsScriptable> m_SeasonalAdditions;
    std::shared_ptr<Seasonal> m_ActiveSeasonal;
    std::string m_ActiveSeasonalIDName{NONE_ID};
    std::string m_CamelCaseID;
    bool m_IsSetThisSession = false;
    bool m_IsWaitingForConfig = false;
    bool m_UseDebugOverrideSeasonalID = false;
    SeasonalID m_DebugOverrideSeasonalID = SeasonalID::NONE;
    std::string m_DebugOverrideSeasonalIDName{NONE_ID};
    Tamsel::Event<> m_OnSeasonalUpdated;
};

}  // namespace Tamsel::Racing
