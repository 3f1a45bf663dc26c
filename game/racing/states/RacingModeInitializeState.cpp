/*
 * Puts the race back to its starting condition in one pass and then hands over to INTRO.
 * StartState does the whole job synchronously: it clears the old result, places the cars, resets
 * cars, HUD, progress and sounds, and then asks for pickups and breakables. The same path serves
 * the first start and a restart from the pause popup, so each step must bear being repeated. Only
 * the speed factor is guarded against repetition, by a flag that lives as long as the state
 * object.
 */
#include "game/racing/states/RacingModeInitializeState.h"

#include <iterator>

#include "engine/GameObject.h"
#include "game/audio/IRacingSFXPlayer.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameContextProperties.h"
#include "game/framework/stage/IModeStage.h"
#include "game/framework/stage/IRaceParticipants.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/racing/BreakableManager.h"
#include "game/racing/PickupManager.h"
#include "game/racing/RaceChallengeContext.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/racing/states/RacingModePlayState.h"
#include "game/tracks/racestart/RaceStartTrackPieceComponent.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

// Without a racing context nothing is reset and INTRO is not requested. Other collaborators
// (vehicles, HUD, sounds, grid, pickups, breakables) are optional, and a null one just skips its
// step.
void RacingModeInitializeState::StartState() {
    RacingModeState::StartState();
    RacingModeContext* context = CurrentRacingModeContext();
    if (context == nullptr) return;
    context->SetSPWinnerId(GameEnums::ePlayerID::NONE);
    context->ResetRacingCameraControllersOnInitialize();
    // A restart enters here again, so results kept with the participants from the earlier run have
    // to go before a new race is recorded.
    if (IRaceParticipants* players = Participants()) players->ClearRaceResults();

    PlaceAndScaleVehicles();
    VehicleManager* vehicles = Vehicles();
    if (vehicles != nullptr) {
        for (int i = 0; i < vehicles->NumberOfPlayerVehicles(); ++i)
            if (VehicleComponent* vehicle = vehicles->GetPlayerVehicle(i)) {
                vehicle->ResetVehicleState();
                // Only a car that has a racing camera controller gets its water vignette hidden;
                // the AI loop below does no such check.
                if (context->GetRacingCameraControllerByVehicle(vehicle) != nullptr)
                    vehicle->HideCameraVignette(VehicleComponent::eTrackEffectVignette::WATER);
            }
        for (int i = 0; i < vehicles->NumberOfNonPlayerVehicles(); ++i)
            if (VehicleComponent* vehicle = vehicles->GetNonPlayerVehicle(i)) vehicle->ResetVehicleState();
    }
    if (RaceModeUI* ui = HUD()) {
        // Controls are bound to the cars first and then switched off. The HUD parts stay inactive
        // for the rest of this state.
        ui->AssignPlayerControls(vehicles);
        ui->SetControlsActive(false);
        ui->SetRaceLapsFrameActive(false, vehicles);
        ui->SetPauseButtonsActive(false);
        ui->SetRacePositionProgressBarActive(false, vehicles);
    }
    context->ResetRaceStatus();
    context->ResetPlayerProgress();
    context->SetCamerasActive(true);
    if (Audio::IRacingSFXPlayer* sounds = context->SFXPlayer()) sounds->Initialize();
    // The cast gives null when PLAY is absent or of another type, and the progress bars are then
    // left alone.
    if (auto* play = dynamic_cast<RacingModePlayState*>(context->GetState(eRacingModeStateID::PLAY)))
        play->InitializeDistanceProgressBars();
    if (auto* grid = RacingServices::Get<GridObjectManager>()) grid->OnRaceModeInitialized();
    // Pickups appear only once the main onboarding step is past 40: at step 40 neither anchors nor
    // pickups are placed, at 41 both are.
    if (PickupManager* pickups = context->GetPickupManager(); pickups != nullptr && MainFtuxStep() > 40) {
        // A race challenge keeps the pickup anchors its map brings.
        if (dynamic_cast<RaceChallengeContext*>(context) == nullptr) pickups->PlaceAnchors();
        pickups->SpawnPickups();
    }
    // The speed factor and the breakables come after this call, so the code below still runs once
    // INTRO has been requested.
    GoToState(eRacingModeStateID::INTRO);
    SetCarSpeedMultiplier();
    if (BreakableManager* breakables = context->GetBreakableManager()) breakables->SpawnBreakables();
}

// The product is written back to the stage's properties, so a second application would compound: a
// factor of 1.2 applied on the first start and again on a restart would give 1.44. The flag stops
// that.
void RacingModeInitializeState::ApplyCarSpeedMultiplier(float factor) {
    if (m_HasSetMaxSpeedMultiplier) return;
    m_HasSetMaxSpeedMultiplier = true;
    const IModeStage* stage = ModeStage();
    if (GameContextProperties* properties = stage != nullptr ? stage->ModeContextProperties() : nullptr)
        properties->SetMaxSpeedMultiplier(properties->MaxSpeedMultiplier() * factor);
}

// Does nothing unless the grid has a start piece with its race start component and there is a
// vehicle manager; the cars then keep their position and scale.
void RacingModeInitializeState::PlaceAndScaleVehicles() const {
    const auto* grid = RacingServices::Get<GridObjectManager>();
    GridObject* startPiece = grid != nullptr ? grid->GetStartPiece() : nullptr;
    auto* start = startPiece != nullptr ? startPiece->GetGridObjectComponent<RaceStartTrackPieceComponent>() : nullptr;
    VehicleManager* vehicles = Vehicles();
    if (start == nullptr || vehicles == nullptr) return;

    const auto place = [&](VehicleComponent* vehicle, eLaneType lane) {
        if (vehicle == nullptr) return;
        const bool monsterTruck = vehicle->GetVehicleDefinition() && vehicle->GetVehicleDefinition()->IsMonsterTruck();
        const float scale = monsterTruck ? MONSTER_TRUCK_INITIAL_SCALE : CAR_INITIAL_SCALE;
        if (GridObject* gridObject = vehicle->OwnerGridObject())
            gridObject->transform()->setLocalScale({scale, scale, scale});
        // The start anchor is looked up by player ID, while the lane is the one passed in. A car
        // without race progress is still put on the start line below.
        if (RaceProgress* progress = vehicle->GetVehicleLapDetector().m_RaceProgress.get()) {
            progress->StartAnchor = start->GetVehicleStartAnchor(vehicle->PlayerID());
            progress->StartLane = static_cast<int>(lane);
        }
        vehicle->SetLastUpdatedLaneType(static_cast<int>(lane));
        start->PlaceVehicleAtStartLine(vehicle, false, vehicles);
    };

    const int humans = vehicles->NumberOfPlayerVehicles();
    constexpr int lanes = static_cast<int>(std::size(LANE_ORDER));
    // Lanes follow player order: player index 0 gets LEFT, 1 gets RIGHT. With three humans, index
    // 2 is beyond the two lanes, so it shares LEFT and the warning logs 3 vehicles and 2 anchors.
    for (int i = 0; i < humans; ++i) {
        eLaneType lane = LANE_ORDER[0];
        if (i < lanes) {
            lane = LANE_ORDER[i];
        } else {
            TRDetamsel::LogWarningFormat("Grid", NOT_ENOUGH_START_ANCHORS_WARNING_MSG_FORMAT, humans, lanes);
        }
        place(vehicles->GetPlayerVehicle(i), lane);
    }
    // AI cars are placed only when at most one human drives. That human holds LEFT, so RIGHT is
    // free; with two humans both lanes are taken.
    if (humans <= 1)
        for (int i = 0; i < vehicles->NumberOfNonPlayerVehicles(); ++i)
            place(vehicles->GetNonPlayerVehicle(i), eLaneType::RIGHT);
}

}  // namespace Tamsel::Racing
