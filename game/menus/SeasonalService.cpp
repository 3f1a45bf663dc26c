/*
 * Chooses the active season and derives names, save keys, voice-overs and menu music from it.
 * Initialize reads the saved debug override before the configuration, because GetActiveSeasonal
 * consults it. ParseSeasonals rebuilds the sorted list and InitValueFromConfig picks from it,
 * telling the listeners when the season's entry has changed. Two flags steer this:
 * m_IsWaitingForConfig lets a non-empty list ask for a choice, and m_IsSetThisSession blocks a
 * second choice until ServerUpdate clears it. The configuration's callbacks point at this object,
 * so TearDown and the destructor remove them.
 */
#include "game/menus/SeasonalService.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "game/audio/RXAudioManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/time/ValidatedTimeService.h"
#include "game/menus/MenusTypes.h"
#include "game/menus/SeasonalAdditionsScriptable.h"
#include "game/menus/SeasonalConfiguration.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Music, SeasonalService::MAIN_MENU_MUSIC_INTRO, SeasonalService::MAIN_MENU_MUSIC,
                     SeasonalService::HOLIDAY_MAIN_MENU_MUSIC_INTRO, SeasonalService::HOLIDAY_MAIN_MENU_MUSIC);

namespace {

constexpr std::string_view kSeasonalServiceLogTag = "SeasonalService";

}  // namespace

// Gives the name the value "None", so it can be read before a season has been chosen.
SeasonalService::SeasonalService() : m_CamelCaseID(Seasonal::PascalCaseName(SeasonalID::NONE)) {}

SeasonalService::~SeasonalService() { UnregisterConfiguration(); }

void SeasonalService::Initialize() {
    m_ValidatedTimeService = RacingServices::Get<ValidatedTimeService>();
    LoadDebugOverride();
    LoadConfiguration();
    ParseSeasonals();
    // Needed for an empty list, for which ParseSeasonals makes no choice: this call then sets the
    // NONE season. When the list had entries the choice is already made and the call returns at
    // once.
    InitValueFromConfig();
    RegisterMenusTypes();
    // Reset first, so that a repeated call without the asset does not keep the earlier one.
    m_SeasonalAdditions = nullptr;
    if (Engine::Resources::Exists(RXMainMenu::SeasonalAdditionsScriptable::RESOURCE_PATH))
        m_SeasonalAdditions = Engine::Resources::Load<RXMainMenu::SeasonalAdditionsScriptable>(
            RXMainMenu::SeasonalAdditionsScriptable::RESOURCE_PATH);
    if (m_SeasonalAdditions == nullptr)
        Debugging::Detamsel::LogWarningFormat(kSeasonalServiceLogTag,
                                              "No seasonal additions at \"{0}\": no season has tracks.",
                                              RXMainMenu::SeasonalAdditionsScriptable::RESOURCE_PATH);
}

// Drops the time service and the listeners but keeps the configuration callbacks, so the list
// still follows updates until TearDown.
void SeasonalService::CleanUp() {
    m_ValidatedTimeService.reset();
    m_OnSeasonalUpdated.Clear();
}

void SeasonalService::TearDown() {
    CleanUp();
    UnregisterConfiguration();
}

void SeasonalService::UnregisterConfiguration() {
    // Null until LoadConfiguration has run once. That method calls this one before it creates the
    // new configuration, so no callback stays on the one it replaces.
    if (m_Configuration == nullptr) return;
    m_Configuration->Updated.Remove({this, &SeasonalService::ParseSeasonals});
    m_Configuration->ServerResponseReceived.Remove({this, &SeasonalService::ServerUpdate});
}

// ---- debug override ---------------------------------------------------------------------------------------

void SeasonalService::LoadDebugOverride() {
    // Both fields start at "no override", which is what remains when there is no save manager.
    m_UseDebugOverrideSeasonalID = false;
    m_DebugOverrideSeasonalID = SeasonalID::NONE;
    if (auto* save = Saving::SaveManager::Instance()) {
        m_UseDebugOverrideSeasonalID = save->Load(DEBUG_USE_OVERRIDE_SEASONAL_ID_KEY, false);
        const std::string name = save->Load(DEBUG_OVERRIDE_SEASONAL_ID_KEY, NONE_ID);
        // A stored text that names no season counts as NONE.
        m_DebugOverrideSeasonalID = Engine::EnumFromName<SeasonalID>(name).value_or(SeasonalID::NONE);
    }
    // Built from the parsed id and not from the stored text, so an unknown name turns into "NONE"
    // here and in the next save.
    m_DebugOverrideSeasonalIDName = Engine::EnumToString(m_DebugOverrideSeasonalID);
}

void SeasonalService::SaveDebugOverride() const {
    auto* save = Saving::SaveManager::Instance();
    if (save == nullptr) return;
    save->Save(DEBUG_USE_OVERRIDE_SEASONAL_ID_KEY, m_UseDebugOverrideSeasonalID);
    save->Save(DEBUG_OVERRIDE_SEASONAL_ID_KEY, m_DebugOverrideSeasonalIDName);
}

// Changes the fields and the save only; the active season stays as it is until InitValueFromConfig
// makes its next choice.
void SeasonalService::ActivateOverrideDebugSeasonalID(SeasonalID id) {
    m_UseDebugOverrideSeasonalID = true;
    m_DebugOverrideSeasonalID = id;
    m_DebugOverrideSeasonalIDName = Engine::EnumToString(id);
    SaveDebugOverride();
}

void SeasonalService::DeactivateOverrideDebugSeasonalID() {
    m_UseDebugOverrideSeasonalID = false;
    m_DebugOverrideSeasonalID = SeasonalID::NONE;
    m_DebugOverrideSeasonalIDName = std::string(NONE_ID);
    SaveDebugOverride();
}

// ---- the configuration and the active season --------------------------------------------------------------

void SeasonalService::LoadConfiguration() {
    m_IsWaitingForConfig = true;
    UnregisterConfiguration();
    m_Configuration = Configurations::DynamicConfiguration::Create<RXMainMenu::SeasonalConfiguration>();
    // Comes before the callbacks are added, so an update raised inside Load does not reach this
    // object; Initialize calls ParseSeasonals itself afterwards.
    m_Configuration->Load();
    m_Configuration->Updated.Add({this, &SeasonalService::ParseSeasonals});
    m_Configuration->ServerResponseReceived.Add({this, &SeasonalService::ServerUpdate});
}

void SeasonalService::ParseSeasonals(Configurations::DynamicConfiguration* /*configuration*/) {
    m_Seasonals.clear();
    if (m_Configuration != nullptr)
        for (const RXMainMenu::SeasonalEntry& entry : m_Configuration->Data().Entries)
            m_Seasonals.push_back(std::make_shared<Seasonal>(entry));
    // GetActiveSeasonal takes the first active entry, so this order settles overlaps: of seasons
    // starting on 1 and 20 December, the first wins on the 24th. A stable sort keeps the
    // document's order for equal start dates.
    std::stable_sort(m_Seasonals.begin(), m_Seasonals.end(),
                     [](const auto& a, const auto& b) { return a->StartDate() < b->StartDate(); });
    // An empty list leaves the flag set. Once a list with entries has cleared it, later updates
    // rebuild the list without touching the active season.
    if (!m_Seasonals.empty() && m_IsWaitingForConfig) {
        m_IsWaitingForConfig = false;
        InitValueFromConfig();
    }
}

void SeasonalService::ServerUpdate(Configurations::DynamicConfiguration* /*configuration*/) {
    // Both flags must be set back before parsing, or the new list could not change the active
    // season. If that list is empty no choice is made and the previous season stays.
    m_IsWaitingForConfig = true;
    m_IsSetThisSession = false;
    ParseSeasonals();
}

// Returns true only when this call made a choice and the season's entry differs from the one
// before.
bool SeasonalService::InitValueFromConfig() {
    if (m_IsSetThisSession) return false;
    m_IsSetThisSession = true;
    std::shared_ptr<Seasonal> previous = m_ActiveSeasonal;
    // Never null: without a match it is a season with the id NONE, so the lines below use it
    // unchecked.
    m_ActiveSeasonal = GetActiveSeasonal();
    m_ActiveSeasonalIDName = Engine::EnumToString(m_ActiveSeasonal->ID());
    m_CamelCaseID = Seasonal::PascalCaseName(m_ActiveSeasonal->ID());
    // A season is the same when its entry is: a list read again makes new
    // objects of the same seasons.
    const bool changed = previous == nullptr || previous->Data() != m_ActiveSeasonal->Data();
    // Invoked last, so listeners already read the new season and its names. The first choice
    // counts as a change, since there is no previous season.
    if (changed) m_OnSeasonalUpdated.Invoke();
    return changed;
}

std::shared_ptr<SeasonalService::Seasonal> SeasonalService::GetActiveSeasonal() const {
    // The saved debug season is a tool of development builds: a player's
    // device that holds one (an older build, a copied save) keeps the real one.
    if (m_UseDebugOverrideSeasonalID && Engine::Application::isDevelopmentBuild()) {
        // Only the id is filled in; dates and switches keep their defaults. That is enough for the
        // look-up by id, which does not test them again.
        RXMainMenu::SeasonalEntry entry;
        entry.ID = m_DebugOverrideSeasonalID;
        return std::make_shared<Seasonal>(entry);
    }
    for (const auto& seasonal : m_Seasonals)
        if (IsSeasonalActive(seasonal.get())) return seasonal;
    return std::make_shared<Seasonal>(RXMainMenu::SeasonalEntry{});
}

Platform::DateTime SeasonalService::Now() { return ValidatedTimeService::CurrentTime(); }

bool SeasonalService::IsSeasonalActive(const Seasonal* seasonal) const {
    if (seasonal == nullptr || !seasonal->IsActive()) return false;
    if (seasonal->IgnoreTime()) return true;
    // The dates count as they are written, without a time-zone conversion.
    const Platform::DateTime now = Now();
    return seasonal->StartDate() < now && now < seasonal->EndDate();
}

bool SeasonalService::IsSeasonalActive(SeasonalID id) const {
    if (m_ActiveSeasonal == nullptr) return id == SeasonalID::NONE;
    // With WINTER active, WINTER and GENERIC give true and EASTER false; with NONE active, only
    // NONE gives true.
    return id == m_ActiveSeasonal->ID() || (id == SeasonalID::GENERIC && m_ActiveSeasonal->ID() != SeasonalID::NONE);
}

SeasonalService::SeasonalID SeasonalService::ActiveSeasonalIDValue() const {
    return m_ActiveSeasonal != nullptr ? m_ActiveSeasonal->ID() : SeasonalID::NONE;
}

SeasonalService::SeasonalID SeasonalService::NextSeasonalID() const {
    return m_ActiveSeasonal != nullptr ? m_ActiveSeasonal->NextEventID() : SeasonalID::NONE;
}

// ---- keys, voice-overs and days ---------------------------------------------------------------------------

std::string SeasonalService::CamelCaseIDWithYear() const {
    // The start year keeps one id for a season that crosses the new year: a winter begun in
    // December 2030 is still "Winter_2030" in January 2031.
    const int year = m_ActiveSeasonal != nullptr ? m_ActiveSeasonal->StartDate().Year() : Now().Year();
    return m_CamelCaseID + "_" + std::to_string(year);
}

std::string SeasonalService::ActiveSeasonalSaveKeyPrefix() const {
    // Outside a season the prefix is empty, so GetSeasonalFormattedSaveKey turns "Key" into
    // "_Key".
    if (m_ActiveSeasonal == nullptr || m_ActiveSeasonal->ID() == SeasonalID::NONE) return {};
    return std::string(SAVE_KEY_FORMAT_PREFIX) + Engine::EnumToString(m_ActiveSeasonal->ID()) + "_" +
           std::to_string(m_ActiveSeasonal->StartDate().Year());
}

std::string SeasonalService::GetSeasonalFormattedSaveKey(std::string_view key) const {
    return ActiveSeasonalSaveKeyPrefix() + "_" + std::string(key);
}

std::optional<std::string> SeasonalService::GetActiveSeasonalVO(const std::map<SeasonalID, std::string>* table) const {
    if (m_ActiveSeasonal == nullptr || table == nullptr) return std::nullopt;
    const SeasonalID id = m_ActiveSeasonal->ID();
    // Leaves before the look-ups, so the GENERIC line below is not used when no season is active.
    if (id == SeasonalID::NONE) return std::nullopt;
    // The season's own line goes first; GENERIC only serves seasons the table does not list.
    if (auto it = table->find(id); it != table->end()) return it->second;
    if (auto it = table->find(SeasonalID::GENERIC); it != table->end()) return it->second;
    return std::nullopt;
}

void SeasonalService::SaveTodayDateTime(std::string_view key) const {
    if (auto* save = Saving::SaveManager::Instance())
        save->Save(key, ValidatedTimeService::FormatSavedDateTime(Now()), true);
}

bool SeasonalService::HasAtLeastOneDayPassed(const Platform::DateTime& saved) {
    // The calendar date: a day of the week and a day of the year also match
    // a year (or several) apart.
    const Platform::DateTime now = Now();
    // Compares dates, not elapsed hours: saved at 23:50 and checked at 00:10 gives true, while
    // 00:10 to 23:50 on one day gives false. A clock now earlier than the saved date also gives
    // true.
    return now.Year() != saved.Year() || now.Month() != saved.Month() || now.Day() != saved.Day();
}

// ---- music ------------------------------------------------------------------------------------------------

void SeasonalService::PlaySeasonalMainMenuMusic() {
    RXAudioManager* audio = RXAudioManager::Instance();
    if (audio == nullptr) return;
    // The season comes from the registered service; without one the ordinary menu music plays, as
    // it does for each season but WINTER.
    const auto* seasons = RacingServices::Get<SeasonalService>();
    const bool winter = seasons != nullptr && seasons->ActiveSeasonalIDValue() == SeasonalID::WINTER;
    audio->PlayMusicLoop(MENU_MUSIC_LOOP_TAG, winter ? HOLIDAY_MAIN_MENU_MUSIC_INTRO : MAIN_MENU_MUSIC_INTRO,
                         winter ? HOLIDAY_MAIN_MENU_MUSIC : MAIN_MENU_MUSIC, true);
}

void SeasonalService::StopSeasonalMainMenuMusic() {
    // Uses the tag the loop was started with, so it stops either music without asking for the
    // season, which may have changed meanwhile.
    if (RXAudioManager* audio = RXAudioManager::Instance()) audio->StopMusicLoop(MENU_MUSIC_LOOP_TAG, true);
}

}  // namespace Tamsel::Racing
