/*
 * Closes a race: it works out a result for every racer with a vehicle, saves the stage's record,
 * informs the AI manager and the player evaluation, and then hands the cars to the payoff scene
 * through a parameter dictionary. The base StartState fixes that order, results before payoff. The
 * free play and puzzle variants run the base start first and add their own counting afterwards,
 * while the race challenge variant reports its completion just before the shared payoff step.
 */
#include "game/racing/states/RacingModeEndState.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/ChallengeTimer.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/services/ShortFtuxManager.h"
#include "game/framework/stage/IModeStage.h"
#include "game/framework/stage/IRaceLapRules.h"
#include "game/framework/stage/IRaceParticipants.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/files/GridLoader.h"
#include "game/grid/files/StageData.h"
#include "game/menus/TrackSharingManager.h"
#include "game/racing/AIManager.h"
#include "game/racing/PlayerEvaluationHandler.h"
#include "game/racing/RaceChallengeContext.h"
#include "game/racing/RaceResults.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/telemetry/ChallengeTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

using ePlayerID = GameEnums::ePlayerID;

namespace {

using Actions = GameConstants::FlowManagerConstants::Actions;
using Parameters = GameConstants::FlowManagerConstants::Parameters;
using Properties = TelemetryCustomUserPropertiesHandler::eCustomUserProperties;

const std::string& StageId() {
    // The function returns a reference, so the fallback for a missing stage has to be static to
    // outlive the call.
    static const std::string kNone;
    const IModeStage* stage = RacingServices::Get<IModeStage>();
    return stage != nullptr ? stage->ModeStageId() : kNone;
}

void IncrementProperty(Properties property) {
    TelemetryCustomUserPropertiesHandler::SetPropertyValue(
        property, TelemetryCustomUserPropertiesHandler::GetIntPropertyValue(property) + 1);
}

}  // namespace

void RacingModeEndState::StartState() {
    RacingModeState::StartState();
    if (RaceModeUI* ui = HUD()) ui->OnRaceOver();
    // Without a context no results are built or saved, but the payoff is still triggered.
    if (RacingModeContext* context = CurrentRacingModeContext()) OnRaceOver(*context);
    TriggerPayoffScene();
}

std::shared_ptr<RaceResults> RacingModeEndState::BuildRaceResults(const RacingModeContext& context,
                                                                  std::string_view stageId, ePlayerID playerID) {
    if (playerID == ePlayerID::NONE) throw ArgumentOutOfRangeException("playerID");
    // Starting from the stage's saved record carries its earlier best times into UpdateBestTimes
    // below; a stage without a record starts from blank results.
    std::shared_ptr<RaceResults> results = RaceResults::LoadRecord(stageId);
    if (!results) results = std::make_shared<RaceResults>();
    float duration = 0.0f;
    if (const RaceStatsHandler* timer = context.GetRaceStatsHandlerForPlayer(playerID)) {
        duration = timer->ElapsedTime();
        // A timer that still runs belongs to a racer who has not finished. With 80 seconds on it,
        // the result is 80 plus the constant, not a plain 80 that would look like a finishing
        // time.
        if (timer->IsActive()) duration += NON_FINISHED_PLAYER_ELAPSED_TIME_ADDITION;
    }
    results->SetDuration(duration);
    results->SetCourseID(stageId);
    const auto* laps = RacingServices::Get<IRaceLapRules>();
    const int lapCount = laps != nullptr ? laps->RaceMaxLaps() : 0;
    float length = 0.0f;
    const auto* race = RacingServices::Get<RaceConfigurationManager>();
    if (RacePath* path = race != nullptr ? race->ValidRacePath() : nullptr) {
        length = path->PathLength();
        // A length of 0 is taken as not calculated yet. The calculation needs the start piece's
        // item id, and the default start id stands in when the grid has no start piece.
        if (length == 0.0f) {
            const auto* grid = RacingServices::Get<GridObjectManager>();
            const GridObject* start = grid != nullptr ? grid->GetStartPiece() : nullptr;
            length = path->CalculatePathLength(start != nullptr ? std::string_view(start->ItemID())
                                                                : GridObjectManager::RACE_START_ITEM_ID);
        }
    }
    // A path of 200 over 3 laps gives 600 times the ratio. Without lap rules or a race path the
    // product is 0.
    results->SetDistanceXPAquired(length * static_cast<float>(lapCount) * RaceResults::DISTANCE_XP_RATIO);
    results->UpdateBestTimes(duration, lapCount);
    return results;
}

void RacingModeEndState::OnRaceOver(RacingModeContext& context) {
    IRaceParticipants* players = Participants();
    const std::string& stageId = StageId();
    std::shared_ptr<RaceResults> kept;
    std::vector<std::shared_ptr<RaceResults>> humans;
    if (players != nullptr)
        for (ePlayerID id : RacingModeContext::RACER_IDS) {
            if (!players->HasVehicleDefinition(id)) continue;
            std::shared_ptr<RaceResults> results = BuildRaceResults(context, stageId, id);
            players->SetRaceResult(id, results);
            if (players->IsHumanPlayer(id)) {
                // Later humans overwrite this, so it ends as the last human in RACER_IDS order,
                // while the list keeps all of them for the merge below.
                kept = results;
                humans.push_back(results);
            }
        }
    // The typeid test matches the exact class: a context derived from RacingModeContext fails it,
    // where a dynamic_cast would let it through.
    if (typeid(context) == typeid(RacingModeContext))
        if (auto* ai = RacingServices::Get<AIManager>()) ai->OnRaceCompleted(context.RaceWinnerMargin());
    // Any race against computer cars is the player's first race, a race challenge too; only a
    // free race moves the computer drivers' difficulty.
    if (const VehicleManager* vehicles = RacingServices::Get<VehicleManager>();
        vehicles != nullptr && vehicles->NumberOfNonPlayerVehicles() > 0)
        ShortFtuxManager::SaveShortFtuxStepDone(ShortFtuxManager::DID_FIRST_RACE_KEY);
    // A race without a human racer leaves the saved record untouched.
    if (kept) {
        // The saved record keeps either human's best time per lap count, so player one's new best is not lost.
        auto saved = std::make_shared<RaceResults>(*kept);
        // Merging goes into the copy because the original was also given to the participants as
        // that player's own result, which must not take on the other human's times. The pointer
        // test skips the entry the copy was made from.
        for (const auto& human : humans)
            if (human != kept) saved->MergeBestTimes(*human);
        RaceResults::SaveRecord(stageId, saved);
    }
    if (PlayerEvaluationHandler* evaluation = context.GetPlayerEvaluationHandler())
        evaluation->OnEvaluationOver(context.SPWinnerId() == GameEnums::ePlayerID::PLAYER_ONE);
}

void RacingModeEndState::TriggerPayoffScene() {
    ParameterDictionary parameters;
    // std::any gives a value back only under its exact stored type, so a reader must ask for bool
    // here, Engine::Behaviour* for the loading screen and a vector of Engine::GameObject* for the
    // cars. Changing a type here means changing its readers.
    parameters.insert_or_assign(std::string(Parameters::IS_PAYOFF), std::any(true));
    if (Engine::Behaviour* loading = m_CustomLoadingScreen.get())
        parameters.insert_or_assign("CustomLoadingScreen", std::any(loading));
    // When this is off the parameter is absent; when it is on but there is no vehicle manager, the
    // parameter is present with an empty list.
    if (m_SendVehiclesToPayoff) {
        std::vector<Engine::GameObject*> visuals;
        if (const VehicleManager* vehicles = Vehicles()) {
            std::vector<VehicleComponent*> cars;
            for (int i = 0; i < vehicles->TotalNumVehicles(); ++i)
                if (VehicleComponent* vehicle = vehicles->GetVehicle(i)) cars.push_back(vehicle);
            // Cars are handled in player id order. The stable sort keeps cars with equal ids in
            // the manager's order, so the later of them ends up in the shared slot below.
            std::stable_sort(cars.begin(), cars.end(), [](const VehicleComponent* a, const VehicleComponent* b) {
                return static_cast<int>(a->PlayerID()) < static_cast<int>(b->PlayerID());
            });
            auto* loader = RacingServices::Get<GridLoader>();
            // The null check comes before Instance() is used. Without a flow manager the visuals
            // keep their parent but are still listed.
            Engine::Transform* keeper =
                Flow::FlowManager::IsInstanceNull() ? nullptr : Flow::FlowManager::Instance()->transform();
            for (VehicleComponent* vehicle : cars) {
                if (VehicleContext* car = vehicle->GetVehicleContext())
                    if (VehicleAnimationController* animation = car->GetVehicleAnimationController())
                        animation->ResetCurrentState();
                if (loader != nullptr) loader->PrepVehicleForSceneTransfer(vehicle->OwnerGridObject());
                Engine::GameObject* visual = vehicle->Visual();
                if (visual != nullptr && keeper != nullptr) visual->transform()->SetParent(keeper, true);
                // Index = player id - 1: a seat whose car is missing keeps an empty slot.
                const int index = static_cast<int>(vehicle->PlayerID()) - 1;
                // A player id of 0 or less has no seat: such a car has been reset, prepared and
                // moved by now, but it is not listed.
                if (index < 0) continue;
                // Cars with ids 1 and 3 grow the list to one and then three entries: car, null,
                // car. A reader therefore has to expect null entries.
                if (visuals.size() <= static_cast<std::size_t>(index)) visuals.resize(index + 1, nullptr);
                visuals[index] = visual;
            }
        }
        parameters.insert_or_assign("AllVehicleVisuals", std::any(std::move(visuals)));
    }
    parameters.insert_or_assign(std::string(Parameters::TOTAL_RED_WHEELS), std::any(1));
    if (IModeStage* stage = ModeStage())
        stage->TriggerFlowAction(std::string(Actions::GO_TO_RACE_PAYOFF_SCENE), parameters, m_TriggerPayoffAsPopup);
}

void RacingModeEndState::DescribeFields(Engine::FieldTable<RacingModeEndState>& f) {
    f.Field("m_CustomLoadingScreen", &RacingModeEndState::m_CustomLoadingScreen);
    f.Field("m_TriggerPayoffAsPopup", &RacingModeEndState::m_TriggerPayoffAsPopup);
    f.Field("m_SendVehiclesToPayoff", &RacingModeEndState::m_SendVehiclesToPayoff);
}

void FreePlayRacingModeEndState::StartState() {
    RacingModeEndState::StartState();
    // The base start has already triggered the payoff by the time these totals are raised.
    IncrementProperty(Properties::TOTAL_NB_RACE_COMPLETED);
    const TrackSharingManager* sharing = RacingServices::Get<TrackSharingManager>();
    const Grids::StageData* world = sharing != nullptr ? sharing->GetDataById(StageId()) : nullptr;
    // Stages that are not worldwide maps stop here with just the general total raised; a worldwide
    // race raises one of two further totals as well. A non-null world also proves that sharing is
    // set, which the next line relies on.
    if (world == nullptr || !world->IsWorldwideMap) return;
    const auto& seasonal = sharing->SeasonalMaps();
    const bool isSeasonal = std::any_of(seasonal.begin(), seasonal.end(), [world](const auto& record) {
        // Seasonal maps are recognised by stage name, and null records in the list are passed
        // over.
        return record != nullptr && record->StageName == world->StageName;
    });
    IncrementProperty(isSeasonal ? Properties::TOTAL_NB_WW_RACE_SEASONAL : Properties::TOTAL_NB_WW_RACE_COMPLETED);
}

void PuzzleRacingModeEndState::StartState() {
    RacingModeEndState::StartState();
    IncrementProperty(Properties::TOTAL_NB_PUZZLE_RACE_COMPLETED);
    ChallengeTimer* timer = RaceChallengeContext::ChallengeTimerOf(Context());
    // The timer is stopped before its seconds are read below, so the reported time is final.
    if (timer != nullptr) timer->StopTimer();
    auto* challenge = FindTelemetryTracker<ChallengeTelemetryTracker>();
    // The puzzle part and the race part are added: 90 seconds of puzzle and 40 on the timer report
    // 130, and a missing tracker or timer counts as 0. The sum goes into a separate tracker field,
    // so the puzzle part itself stays unchanged.
    const int duration = (challenge != nullptr ? challenge->PuzzleChallengeDurationInSeconds : 0) +
                         (timer != nullptr ? timer->SecondsSpent() : 0);
    if (challenge != nullptr) challenge->ChallengeDurationInSeconds = duration;
    if (auto* challenges = RacingServices::Get<ChallengeProgressionManager>())
        challenges->OnChallengeCompleted(GameEnums::eChallengeType::PUZZLE, duration);
    // The cameras are released last, after the payoff has been triggered and the challenge
    // reported.
    if (RacingModeContext* context = CurrentRacingModeContext()) context->ReleaseCameraControllers();
}

void RaceChallengeRacingModeEndState::TriggerPayoffScene() {
    // Unlike the puzzle variant, the duration is the timer's seconds alone, or 0 without a timer.
    // The stop and the report come before the base call, so the challenge counts as completed
    // before the payoff scene is requested.
    ChallengeTimer* timer = RaceChallengeContext::ChallengeTimerOf(Context());
    if (timer != nullptr) timer->StopTimer();
    if (auto* challenges = RacingServices::Get<ChallengeProgressionManager>())
        challenges->OnChallengeCompleted(GameEnums::eChallengeType::RACE_CHALLENGE,
                                         timer != nullptr ? timer->SecondsSpent() : 0);
    RacingModeEndState::TriggerPayoffScene();
}

}  // namespace Tamsel::Racing
