/*
 * Turns race events into sounds and gives up to two human cars their engine voices. Initialize
 * binds the voices and hands the cars' cameras to the shared player; after that, OnModeEvent picks
 * a sound per event and UpdateRacingSFX lets the launch-tap counters sink over time. The counters
 * live in m_VehicleTapCount, which PlayLaunchTap fills on a car's first tap and OnRaceRestarted
 * empties.
 */
#include "game/racing/RacingSFXPlayer.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "framework/core/naming/ContentNames.h"
#include "game/audio/players/GameSFX.h"
#include "game/framework/services/RacingServices.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing::Audio {

// These names repeat the literals used further down, so renaming a sound means changing it in both
// places. The launch-tap names are put together at run time in PlayLaunchTap.
RALLUX_CONTENT_NAMES(Sound, "RXNA_Race_LaserHit_01", "RXNA_Race_LaserHit_02", "RXNA_Race_LaserHit_03",
                     "RXNA_Race_KD_CrocoSlammer_WaterSplash_01", "RXNA_Race_KD_CrocoSlammer_WaterSplash_02",
                     "RXNA_Race_KD_CrocoSlammer_WaterSplash_03", "RXNA_Race_LaunchPull", "RXNA_Race_LaunchGO",
                     "RXNA_Race_Dino_BlueRoar", "RXNA_Race_Dino_RedRoar", "RXNA_Race_Dino_PteroRoarJump",
                     "RXNA_Race_TruckWreck_START", "RXNA_Race_TruckWreck_LOOP", "RXNA_Race_TruckWreck_END",
                     "RXNA_Race_Pickup", "RXNA_Race_Pickup2UI", "RXNA_Race_Atlantis_Submerge",
                     "RXNA_Race_Atlantis_Emerge");

namespace {

const std::vector<std::string>& RacingLaserHits() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> s_Keys = {"RXNA_Race_LaserHit_01", "RXNA_Race_LaserHit_02",
                                                    "RXNA_Race_LaserHit_03"};
    return s_Keys;
}

const std::vector<std::string>& RacingCrocoSplashes() {
    static const std::vector<std::string> s_Keys = {"RXNA_Race_KD_CrocoSlammer_WaterSplash_01",
                                                    "RXNA_Race_KD_CrocoSlammer_WaterSplash_02",
                                                    "RXNA_Race_KD_CrocoSlammer_WaterSplash_03"};
    return s_Keys;
}

ParameterDictionary RacingVoiceParameters(VehicleComponent* vehicle, int numPlayers) {
    ParameterDictionary parameters;
    parameters.emplace(std::string(CarSFXPlayer::InitializationParameters::VEHICLE_COMPONENT), vehicle);
    parameters.emplace(std::string(CarSFXPlayer::InitializationParameters::NUM_PLAYERS), numPlayers);
    return parameters;
}

}  // namespace

void RacingSFXPlayer::VehicleTapCount::SetCounter(int value) {
    // The result becomes the number at the end of a sound name, so it has to stay within 1 to 8: 9
    // becomes 8 and 0 becomes 1.
    m_Counter = std::clamp(value, MINIMUM_LAUNCHER_TAP_COUNT, MAXIMUM_LAUNCHER_TAP_COUNT);
}

void RacingSFXPlayer::Initialize() {
    if (m_IsInitialized) return;
    const VehicleManager* vehicles = RacingServices::Get<VehicleManager>();
    // Without a vehicle manager the count is 0, so both blocks that use the pointer are skipped
    // and the shared sounds start with no cameras.
    const int humans = vehicles != nullptr ? vehicles->NumberOfPlayerVehicles() : 0;
    // The shared sounds follow the listeners of the cameras behind the human cars.
    StadiumSFXPlayer::CameraList cameras;
    cameras.reserve(static_cast<std::size_t>(std::max(humans, 0)));
    const auto addCamera = [&cameras](const VehicleComponent* car) {
        // A car without a camera controller or main camera adds nothing, so the list can be
        // shorter than the number of humans.
        if (const RacingModeCameraController* camera = RacingModeCameraController::GetByVehicle(car))
            if (Engine::Camera* main = camera->MainCamera()) cameras.emplace_back(main);
    };
    if (humans > 0) {
        addCamera(vehicles->GetPlayerVehicle(0));
        // The first human car belongs to the left voice and the second to the right one. A missing
        // voice does not stop the car's camera from being added above.
        if (m_LeftPlayer.get() != nullptr)
            m_LeftPlayer->Initialize(RacingVoiceParameters(vehicles->GetPlayerVehicle(0), humans));
    }
    if (humans > 1) {
        addCamera(vehicles->GetPlayerVehicle(1));
        if (m_RightPlayer.get() != nullptr)
            m_RightPlayer->Initialize(RacingVoiceParameters(vehicles->GetPlayerVehicle(1), humans));
    }
    InitializeShared(cameras);
}

void RacingSFXPlayer::UpdateRacingSFX(float deltaTime) {
    for (VehicleTapCount& tap : m_VehicleTapCount) {
        tap.m_Timer -= deltaTime;
        // A counter drops by at most one step per call, however long the frame was, because the
        // timer restarts at the full second and the overshoot is not carried over. A counter
        // already at 1 stays there through the clamp.
        if (tap.m_Timer > 0.0f) continue;
        tap.SetCounter(tap.m_Counter - 1);
        tap.m_Timer = DECREASE_RATE;
    }
    UpdateShared(deltaTime);
}

void RacingSFXPlayer::OnRaceRestarted() {
    RestartShared();
    // With the entries gone, each car's next tap counts as its first again and brings back the
    // pull sound.
    m_VehicleTapCount.clear();
}

void RacingSFXPlayer::PlayLaunchTap(const VehicleComponent* vehicle) {
    if (vehicle == nullptr) return;
    auto tap = std::find_if(m_VehicleTapCount.begin(), m_VehicleTapCount.end(),
                            [id = vehicle->VehicleID()](const VehicleTapCount& entry) { return entry.ID == id; });
    if (tap == m_VehicleTapCount.end()) {
        // Only the ID is given; the counter starts at 1 and the timer at one second. Adding an
        // entry can move the vector's storage, so the iterator is taken afresh on the next line.
        m_VehicleTapCount.push_back({vehicle->VehicleID()});
        tap = std::prev(m_VehicleTapCount.end());
        GameSFX::PlayFlat("RXNA_Race_LaunchPull");
    }
    // The sound uses the counter before it is raised: quick first, second and third taps play the
    // names ending in 1, 2 and 3, and from the eighth on the ending stays 8. A tap does not
    // restart the timer.
    GameSFX::PlayFlat(std::string(PREFIX_LAUNCHER_SFX_STRING) + std::to_string(tap->m_Counter));
    tap->SetCounter(tap->m_Counter + 1);
}

bool RacingSFXPlayer::OnModeEvent(RacingAudioEvents& audioEvent) {
    using E = RacingAudioEvents::eEventType;
    const VehicleComponent* vehicle = audioEvent.Vehicle();
    switch (audioEvent.EventType()) {
        case E::LAUNCH_PULL:
            GameSFX::PlayFlat("RXNA_Race_LaunchPull");
            return true;
        case E::LAUNCH_TAP:
            PlayLaunchTap(vehicle);
            return true;
        case E::LAUNCH_GO:
            GameSFX::PlayFlat("RXNA_Race_LaunchGO");
            return true;
        case E::BLUE_ROAR:
            GameSFX::PlayFlat("RXNA_Race_Dino_BlueRoar");
            return true;
        case E::RED_ROAR:
            GameSFX::PlayFlat("RXNA_Race_Dino_RedRoar");
            return true;
        case E::PTERO_ROAR:
            GameSFX::PlayFlat("RXNA_Race_Dino_PteroRoarJump");
            return true;
        case E::DINO_MUD:
            // One event serves as a switch: the first starts the loop under the tag, and the next
            // finds it running and stops it.
            if (GameSFX::HasLoop(DINO_MUD_SFX_TAG))
                GameSFX::StopLoop(DINO_MUD_SFX_TAG, true);
            else
                GameSFX::PlayLoop(DINO_MUD_SFX_TAG, "RXNA_Race_TruckWreck_START", "RXNA_Race_TruckWreck_LOOP",
                                  "RXNA_Race_TruckWreck_END");
            return true;
        case E::COLLECT_PICK_UP:
            GameSFX::PlayFlat("RXNA_Race_Pickup");
            return true;
        case E::COLLECT_PICK_UP_UI:
            GameSFX::PlayFlat("RXNA_Race_Pickup2UI");
            return true;
        case E::ENTER_WATER:
            // The filter applies only to a car that has a voice here; the splash plays either way.
            // EXIT_WATER takes the filter off again.
            if (CarSFXPlayer* voice = VoiceOf(vehicle)) voice->EnableLowPassFilters(2000.0f);
            GameSFX::PlayFlat("RXNA_Race_Atlantis_Submerge");
            return true;
        case E::EXIT_WATER:
            if (CarSFXPlayer* voice = VoiceOf(vehicle)) voice->DisableLowPassFilters();
            GameSFX::PlayFlat("RXNA_Race_Atlantis_Emerge");
            return true;
        case E::LASER_HIT:
            GameSFX::PlayFlat(GameSFX::Pick(RacingLaserHits()));
            return true;
        case E::CROCO_WATER:
            GameSFX::PlayFlat(GameSFX::Pick(RacingCrocoSplashes()));
            return true;
        default:
            // False marks an event that was not handled here, so a new event needs its own case
            // returning true.
            return false;
    }
}

void RacingSFXPlayer::DescribeFields(Engine::FieldTable<RacingSFXPlayer>& f) {
    f.Field("m_LeftPlayer", &RacingSFXPlayer::m_LeftPlayer);
    f.Field("m_RightPlayer", &RacingSFXPlayer::m_RightPlayer);
}

}  // namespace Tamsel::Racing::Audio
