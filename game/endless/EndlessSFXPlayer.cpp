/*
 * Turns race events into the endless runner's sounds and runs two short countdowns behind them.
 * OnModeEvent plays the sound and starts a countdown; UpdateEndlessSFX, which must run each frame,
 * lets it expire and then returns the coin scale to its first note or the engine to ACCEL.
 * Initialize has to come first, once the player's car and the camera exist, because it looks both
 * up only then.
 */
#include "game/endless/EndlessSFXPlayer.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/render/Camera.h"
#include "framework/core/naming/ContentNames.h"
#include "game/audio/players/GameSFX.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing::Audio {

RALLUX_CONTENT_NAMES(Sound, "RXNA_ELD_Magnet_START", "RXNA_ELD_Magnet_LOOP", "RXNA_ELD_Magnet_END",
                     "RXNA_ELD_UI_NewBest");

void EndlessSFXPlayer::Initialize() {
    if (m_IsInitialized) return;
    const VehicleManager* vehicles = RacingServices::Get<VehicleManager>();
    // The engine voice is set up only if there is a player car and a voice component; without them
    // the shared sounds are still initialized.
    if (vehicles != nullptr && vehicles->NumberOfPlayerVehicles() > 0 && m_Player.get() != nullptr) {
        ParameterDictionary parameters;
        parameters.emplace(std::string(CarSFXPlayer::InitializationParameters::VEHICLE_COMPONENT),
                           vehicles->GetPlayerVehicle(0));
        parameters.emplace(std::string(CarSFXPlayer::InitializationParameters::NUM_PLAYERS), 1);
        m_Player->Initialize(parameters);
    }
    // The shared sounds follow the chase camera, which the run has made by now.
    StadiumSFXPlayer::CameraList cameras;
    if (const auto* runner = GameSceneContextWrapperService::SceneContextAs<EndlessRunnerContext>())
        if (Engine::Camera* camera = runner->EndlessCam()) cameras.emplace_back(camera);
    InitializeShared(cameras);
}

void EndlessSFXPlayer::UpdateEndlessSFX(float deltaTime) {
    UpdateShared(deltaTime);
    // Zero means that no countdown is running. The test makes the change to ACCEL happen once, in
    // the frame that crosses zero, rather than in every later frame.
    if (m_EngineIdleTime > 0.0f) {
        m_EngineIdleTime -= deltaTime;
        if (m_EngineIdleTime <= 0.0f) {
            m_EngineIdleTime = 0.0f;
            if (CarSFXPlayer* voice = m_Player.get()) voice->ChangeEngineState(eEngineState::ACCEL);
        }
    }
    if (m_CoinCooldownTimeLeft > 0.0f) {
        m_CoinCooldownTimeLeft -= deltaTime;
        if (m_CoinCooldownTimeLeft <= 0.0f) {
            m_CoinCooldownTimeLeft = 0.0f;
            m_CoinIndex = 1;
        }
    }
}

void EndlessSFXPlayer::OnEndlessRestarted() {
    RestartShared();
    // Clearing the countdowns keeps a coin streak or a pending change to ACCEL from the old run
    // out of the new one.
    m_CoinCooldownTimeLeft = 0.0f;
    m_CoinIndex = 1;
    m_EngineIdleTime = 0.0f;
}

void EndlessSFXPlayer::OnGamePause() {
    if (CarSFXPlayer* voice = m_Player.get()) voice->ChangeEngineState(eEngineState::NONE);
    RaceSceneSFXPlayer::OnGamePause();
}

// Returns true for events this mode has dealt with, including those it deliberately keeps silent
// and magnet events without a vehicle; false marks the ones it does not know.
bool EndlessSFXPlayer::OnModeEvent(RacingAudioEvents& audioEvent) {
    using E = RacingAudioEvents::eEventType;
    const VehicleComponent* vehicle = audioEvent.Vehicle();
    switch (audioEvent.EventType()) {
        case E::MAGNET_ON:
            // The loop's tag contains the player id, and MAGNET_OFF builds the same tag to stop
            // it, so both must be put together alike.
            if (vehicle != nullptr)
                GameSFX::PlayLoop(std::string(LOOPING_MAGNET) + std::string(Engine::EnumName(vehicle->PlayerID())),
                                  "RXNA_ELD_Magnet_START", "RXNA_ELD_Magnet_LOOP", "RXNA_ELD_Magnet_END");
            return true;
        case E::MAGNET_OFF:
            if (vehicle != nullptr) {
                const std::string tag =
                    std::string(LOOPING_MAGNET) + std::string(Engine::EnumName(vehicle->PlayerID()));
                if (GameSFX::HasLoop(tag)) GameSFX::StopLoop(tag);
            }
            return true;
        case E::COLLECT_COIN:
            // Each coin restarts the full cooldown. Coins at 0.0, 0.3 and 0.6 seconds play notes
            // 1, 2 and 3; the next one at 1.2 seconds plays note 1 again, as more than 0.5 seconds
            // have passed.
            m_CoinCooldownTimeLeft = COIN_COOLDOWN;
            GameSFX::PlayFlat(std::string(COIN_NAME) + std::to_string(m_CoinIndex));
            // Advanced after playing and capped: after note 10 comes 11, and from there min(12,
            // 11) stays at 11.
            m_CoinIndex = std::min(m_CoinIndex + 1, COIN_COUNT);
            return true;
        case E::SWITCH_LANES:
            GameSFX::PlayFlat(GameSFX::Numbered(SWITCH_LANES_NAME, 1, SWITCH_LANES_COUNT));
            if (CarSFXPlayer* voice = m_Player.get()) voice->ChangeEngineState(eEngineState::SLOWED);
            // A further switch starts the time anew: switches at 0.0 and 0.3 seconds hold the
            // engine at SLOWED until about 0.8 seconds.
            m_EngineIdleTime = ENGINE_IDLE_TIME;
            return true;
        case E::SHOW_HIGH_SCORE:
            GameSFX::PlayFlat("RXNA_ELD_UI_NewBest");
            return true;
        case E::LAUNCH_PULL:
        case E::LAUNCH_TAP:
        case E::LAUNCH_GO:
        case E::BLUE_ROAR:
        case E::RED_ROAR:
        case E::PTERO_ROAR:
        case E::DINO_MUD:
        case E::COLLECT_PICK_UP:
        case E::COLLECT_PICK_UP_UI:
        case E::ENTER_WATER:
        case E::EXIT_WATER:
        case E::LASER_HIT:
        case E::CROCO_WATER:
            return true;  // silent in the endless runner
        default:
            return false;
    }
}

void EndlessSFXPlayer::DescribeFields(Engine::FieldTable<EndlessSFXPlayer>& f) {
    f.Field("m_Player", &EndlessSFXPlayer::m_Player);
}

}  // namespace Tamsel::Racing::Audio
