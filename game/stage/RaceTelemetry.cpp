/*
 * Sends one StartRace report when the object is built and one CompleteRace report from SendEvent,
 * both put together from the race status, the track lists and the race tracker. The constructor
 * decides whether the race counts; if it does not, m_IsValidTelemetryEvent stays false and
 * SendEvent does nothing. The track type, the track detail and whether the track was raced before
 * are worked out once at the start and kept in members, so both reports agree on them. A missing
 * status, player or stage becomes "none", 0 or an empty string, so the report still goes out.
 */
#include "game/stage/RaceTelemetry.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/content/EnumNames.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/framework/vehicles/RaceProgress.h"
#include "game/grid/files/StageData.h"
#include "game/menus/TrackSharingManager.h"
#include "game/racing/RaceResults.h"
#include "game/stage/RaceChallengeSceneView.h"
#include "game/stage/status/GameStatus.h"
#include "game/telemetry/RaceTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/telemetry/Telemetry.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"

namespace Tamsel::Racing {

namespace {

using Properties = ::TelemetryCustomUserPropertiesHandler;
using ePlayerID = GameEnums::ePlayerID;

std::string LowerCased(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
// The two spellings are not interchangeable: StartRace sends its flags in lower case, while
// CompleteRace sends race_won, track_repeated and multiplayer_selected capitalised. A repeated
// track is therefore "true" in the first report and "True" in the second.
std::string LowerCaseBool(bool value) { return value ? "true" : "false"; }
std::string CapitalBool(bool value) { return value ? "True" : "False"; }

GameStatus* RaceStatus() { return GameStatus::IsInstanceNull() ? nullptr : GameStatus::Instance(); }

std::string RaceStageId() {
    const GameStatus* status = RaceStatus();
    return status != nullptr ? status->SelectedStageId() : std::string();
}

bool IsTwoPlayerRace() {
    const GameStatus* status = RaceStatus();
    return status != nullptr && status->IsMultiplayer();
}

/// The lower-case vehicle-id name of a seat's car, or "none".
std::string RaceCarOf(ePlayerID seat) {
    const GameStatus* status = RaceStatus();
    const auto player = status != nullptr ? status->GetPlayerData(seat) : nullptr;
    if (player == nullptr || player->VehicleDefinition() == nullptr) return "none";
    return LowerCased(std::string(Engine::EnumToString(player->VehicleDefinition()->VehicleID())));
}

/// The selected stage in the world list, else in the seasonal list.
const StageData* RaceWorldTrack(const TrackSharingManager* sharing, const std::string& stageId) {
    if (sharing == nullptr) return nullptr;
    // The world list comes first, so a stage that is in both lists is found there. The returned
    // pointer is owned by the list's entry, so it must not be kept beyond the list.
    for (const auto* list : {&sharing->WorldwideMaps(), &sharing->SeasonalMaps()})
        for (const auto& stage : *list)
            if (stage != nullptr && stage->StageId == stageId) return stage.get();
    return nullptr;
}

std::string RaceTrackQuality(const StageData* known) {
    return known != nullptr ? LowerCased(std::string(Engine::EnumToString(known->MapQuality))) : "none";
}

std::string RaceCurrentControl(eRaceControlsPlayerMode mode) { return RacingTelemetryService::GetCurrentControl(mode); }

/// Player one's count, plus player two's in a two-player race.
int SumOverRacers(int RaceProgress::*count) {
    // The member pointer picks the counter, so one loop serves both pickups and boosts. With 3
    // pickups for player one and 2 for player two, a two-player race gives 5 and a single-player
    // race gives 3.
    const GameStatus* status = RaceStatus();
    if (status == nullptr) return 0;
    int total = 0;
    for (const ePlayerID seat : {ePlayerID::PLAYER_ONE, ePlayerID::PLAYER_TWO}) {
        // In a single-player race seat two can hold an AI racer, whose counts must stay out of the
        // total.
        if (seat == ePlayerID::PLAYER_TWO && !IsTwoPlayerRace()) break;
        const auto player = status->GetPlayerData(seat);
        if (player != nullptr && player->RaceProgress() != nullptr) total += (*player->RaceProgress()).*count;
    }
    return total;
}

}  // namespace

RaceTelemetry::RaceTelemetry(Flow::View* view) : SceneTelemetry(view) {
    const auto* racing = GameSceneContextWrapperService::SceneContextAs<IRaceModeQueries>();
    // Returning here leaves the event flag false and the race counter untouched, so the skipped
    // race leaves no gap in the race numbers.
    if ((racing != nullptr && racing->IsFromPuzzleMode()) || dynamic_cast<RaceChallengeSceneView*>(view) != nullptr)
        return;
    m_IsValidTelemetryEvent = true;
    // The count goes up before it is read, so a counter standing at 7 reports this race as number
    // 8. SendEvent reads the same property again to give the closing report its number.
    Properties::IncrementProperty(Properties::eCustomUserProperties::TOTAL_NB_RACE_STARTED, 1);
    const int raceNumber = Properties::GetIntPropertyValue(Properties::eCustomUserProperties::TOTAL_NB_RACE_STARTED);
    const std::string stageId = RaceStageId();
    // Looked up at the start and kept, because SendEvent must report whether the track had a
    // record before this race, not after it.
    m_HasUserRaceThisTrackBefore = RaceResults::LoadRecord(stageId) != nullptr;

    const auto* sharing = RacingServices::Get<TrackSharingManager>();
    const StageData* ww = RaceWorldTrack(sharing, stageId);
    m_TrackType = ww != nullptr ? "ww_track" : "my_track";
    m_TrackDetail = ww != nullptr ? "TEMP_WW_TRACK_NAME" : "none";
    const StageData* known = sharing != nullptr ? sharing->GetDataById(stageId) : nullptr;
    bool isLiked = false;
    if (known != nullptr && ww != nullptr) {
        int index = 0;
        // A failed lookup is logged and falls back to index 0, so the detail then reads
        // "worldwide_0", the same as for the first map. An index of 4 gives "worldwide_4".
        if (!sharing->GetMapIndex(known, index)) {
            index = 0;
            Debugging::Detamsel::LogErrorFormat("RaceTelemetry", "[Race Telemetry] Could not find index of map {0}",
                                                known->StageName);
        }
        m_TrackDetail = "worldwide_" + std::to_string(index);
        isLiked = ww->UserHasLiked;
    }
    const bool multiplayer = IsTwoPlayerRace();
    Telemetry::StartRace({.race_number = std::to_string(raceNumber),
                          .p1_car_selected = RaceCarOf(ePlayerID::PLAYER_ONE),
                          .p2_car_selected = multiplayer ? RaceCarOf(ePlayerID::PLAYER_TWO) : "none",
                          .multiplayer_selected = LowerCaseBool(multiplayer),
                          .track_repeated = LowerCaseBool(m_HasUserRaceThisTrackBefore),
                          .track_type = m_TrackType,
                          .track_type_detail = m_TrackDetail,
                          .track_quality = RaceTrackQuality(known),
                          .is_liked = LowerCaseBool(isLiked)});
}

void RaceTelemetry::Clean() {
    SceneTelemetry::Clean();
    // SendEvent reads its restarts, control changes and cancel flag from this tracker, so the
    // reset must not run before the closing report has been sent.
    if (auto* race = FindTelemetryTracker<RaceTelemetryTracker>()) race->ResetValues();
}

void RaceTelemetry::SendEvent(const Flow::ParameterDictionary& /*parameters*/) {
    if (!m_IsValidTelemetryEvent) return;
    // Without a tracker the report still goes out, with an empty initial control, no control
    // changes, no restarts and the exit reason "complete".
    const auto* race = FindTelemetryTracker<RaceTelemetryTracker>();
    const std::string initialControl = race != nullptr ? race->InitialControl : std::string();
    const int controlChanges = race != nullptr ? race->CurrentControlChanges : 0;
    const int restarts = race != nullptr ? race->CurrentRacesRestarted : 0;
    const bool cancelled = race != nullptr && race->RaceCancelled;
    GameStatus* status = RaceStatus();
    const bool multiplayer = IsTwoPlayerRace();
    // A race without player one (its car never came) has no winner to ask for.
    const bool hasPlayerOne = status != nullptr && status->PlayerOneData() != nullptr;
    // Null when there is no player one; race_won below then becomes "False". In a two-player race
    // a win by either human gives "True", since only IsHuman is asked.
    const auto winner = hasPlayerOne ? status->GetWinner() : nullptr;
    const std::string stageId = RaceStageId();
    const auto* sharing = RacingServices::Get<TrackSharingManager>();
    const StageData* known = sharing != nullptr ? sharing->GetDataById(stageId) : nullptr;
    const StageData* ww = RaceWorldTrack(sharing, stageId);
    const auto record = RaceResults::LoadRecord(stageId);
    using Mode = eRaceControlsPlayerMode;
    // The tracker's initial control and change count are used for a single-player race only. With
    // two players the controls are read by mode for each seat, and both change counts are "0". A
    // position of 0 means that player one was missing.
    Telemetry::CompleteRace(
        {.race_number =
             std::to_string(Properties::GetIntPropertyValue(Properties::eCustomUserProperties::TOTAL_NB_RACE_STARTED)),
         .p1_car_selected = RaceCarOf(ePlayerID::PLAYER_ONE),
         .p2_car_selected = multiplayer ? RaceCarOf(ePlayerID::PLAYER_TWO) : "none",
         .race_won = CapitalBool(winner != nullptr && winner->IsHuman()),
         .duration = GetDuration(),
         .track_repeated = CapitalBool(m_HasUserRaceThisTrackBefore),
         .multiplayer_selected = CapitalBool(multiplayer),
         .nb_pickups_collected = std::to_string(GetTotalPowerupsPickedup()),
         .nb_boost_used = std::to_string(GetTotalBoostsUsed()),
         .p1_initial_control = multiplayer ? RaceCurrentControl(Mode::MULTIPLAYER_1P) : initialControl,
         .p2_initial_control = multiplayer ? RaceCurrentControl(Mode::MULTIPLAYER_2P) : "none",
         .p1_final_control = RaceCurrentControl(multiplayer ? Mode::MULTIPLAYER_1P : Mode::SINGLEPLAYER),
         .p2_final_control = multiplayer ? RaceCurrentControl(Mode::MULTIPLAYER_2P) : "none",
         .p1_nb_control_change = multiplayer ? "0" : std::to_string(controlChanges),
         .p2_nb_control_change = "0",
         .nb_race_restarted = std::to_string(restarts),
         .track_type = m_TrackType,
         .track_type_detail = m_TrackDetail,
         .position_race = std::to_string(hasPlayerOne ? status->PlayerPosition(ePlayerID::PLAYER_ONE) : 0),
         .exit_reason = cancelled ? "return" : "complete",
         .track_quality = RaceTrackQuality(known),
         .is_liked = LowerCaseBool(known != nullptr && ww != nullptr && ww->UserHasLiked),
         .new_highscore = LowerCaseBool(record != nullptr && record->IsHighscore())});
}

// Passing the member's address rather than a value lets SumOverRacers read the same counter from
// each racer's own progress.
int RaceTelemetry::GetTotalPowerupsPickedup() { return SumOverRacers(&RaceProgress::PowerUpsPickedUp); }

int RaceTelemetry::GetTotalBoostsUsed() { return SumOverRacers(&RaceProgress::BoostsUsed); }

}  // namespace Tamsel::Racing
