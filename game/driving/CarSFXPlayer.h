// The engine voice of one human-driven car. An engine state machine of nine
// states picks, from the engine sound settings and the car's engine sound
// set, a chain of up to three clips that play back to back on the audio
// clock (one per source, so the seams stay exact when a frame is late).
// Changes driven by speed wait until the same request has stood for
// CHANGE_STATE_DELAY_TIME (a wait that stands still while the game is
// paused); changes driven by events (boost, jump, crash, respawn, race
// start, lane switch) are immediate. Some states may not be replaced by
// some others (SHOULD_NOT_INTERRUPT_LIST). With two players the first car
// is heard on the left and the second on the right.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/audio/players/EngineSFXSettings.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/framework/states/ParameterDictionary.h"

namespace Engine {
class AudioLowPassFilter;
class AudioSource;
}  // namespace Engine

namespace Tamsel::Racing {
class BoostEvent;
class GameSceneContext;
class VehicleComponent;
class VehicleContextChangeStateEvent;
class VehicleStatsModifierAddedGameEvent;
class VehicleStatsModifierRemovedGameEvent;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Audio {

class CarSFXPlayer : public Engine::Behaviour {
public:
    using eEngineState = Audio::eEngineState;
    static constexpr float CHANGE_STATE_DELAY_TIME = 0.75f;
    static constexpr float DECELERATION_VELOCITY_RATIO_THRESHOLD = 0.85f;
    static constexpr int ENGINE_SOURCE_COUNT = 3;
    /// The race state in which speed drives the engine.
    static constexpr std::string_view RACING_PLAY_STATE_ID = "PLAY";

    struct InitializationParameters {
        static constexpr std::string_view VEHICLE_COMPONENT = "VehicleComponent";
        static constexpr std::string_view NUM_PLAYERS = "NumPlayers";
    };

    /// Whether the current state refuses to be replaced by `next`.
    static bool ShouldNotInterrupt(eEngineState current, eEngineState next);

    CarSFXPlayer();
    ~CarSFXPlayer() override;

    /// "VehicleComponent": the car (a VehicleComponent*); "NumPlayers": the human players (default 1).
    void Initialize(const ParameterDictionary& initParameters);
    void CleanUp();
    /// The per-frame step: the speed ratio while racing, then the delay timer.
    void UpdateCarSFX(float deltaTime);
    /// The immediate change; refused for the current state or a protected one.
    void ChangeEngineState(eEngineState newEngineState);
    /// The delayed change: waits CHANGE_STATE_DELAY_TIME for the same request.
    void TrySetNextState(eEngineState nextState);

    void PauseEngineSFX();
    void ResumeEngineSFX();
    void StopEngineSFX();
    void OnGamePause() { PauseEngineSFX(); }
    void OnGameResume() { ResumeEngineSFX(); }
    void StopSFX() { StopEngineSFX(); }
    void OnGameRestarted() { ChangeEngineState(eEngineState::NONE); }
    void EnableLowPassFilters(float value);
    void DisableLowPassFilters();
    /// A race context exists and is in its play state.
    bool IsRacing() const;

    VehicleComponent* GetVehicleComponent() const;
    eEngineState CurrentEngineState() const { return m_CurrentEngineState; }
    eEngineState NextEngineState() const { return m_NextEngineState; }
    const ManualUpdateTimer& ChangeStateDelayTimer() const { return m_ChangeStateDelayTimer; }
    const std::vector<EngineClip>& EngineClipsToPlay() const { return m_EngineClipsToPlay; }
    float Pan() const { return m_Pan; }
    Engine::AudioSource* EngineSource(int index) const;

    // Set on the scene object (or by code that builds the car's voice).
    std::shared_ptr<EngineSFXSettings> m_EngineSFXSettings;
    std::vector<Engine::Ref<Engine::AudioSource>> m_EngineSource;
    std::vector<Engine::Ref<Engine::AudioLowPassFilter>> m_EngineLowPassFilters;

    static void DescribeFields(Engine::FieldTable<CarSFXPlayer>& f);

private:
    void PlayEngineClips();
    void SetUpSources(int numPlayers);
    void OnBoost(BoostEvent& boostEvent);
    void OnVehicleStateChanged(VehicleContextChangeStateEvent& stateEvent);
    void OnStatsModifierAdded(VehicleStatsModifierAddedGameEvent& modifierEvent);
    void OnStatsModifierRemoved(VehicleStatsModifierRemovedGameEvent& modifierEvent);
    void Subscribe(bool subscribe);

    float m_Pan = 0.0f;
    bool m_IsSFXMuted = false;  // sound effects were off when the player was initialised
    eEngineState m_CurrentEngineState = eEngineState::NONE;
    eEngineState m_NextEngineState = eEngineState::NONE;  // waiting on the delay timer
    float m_LastVelocityRatio = 0.0f;
    Engine::Ref<VehicleComponent> m_Vehicle;
    Engine::Ref<GameSceneContext> m_RaceContext;
    ManualUpdateTimer m_ChangeStateDelayTimer{CHANGE_STATE_DELAY_TIME};
    std::vector<EngineClip> m_EngineClipsToPlay;
    bool m_IsSubscribed = false;
};

}  // namespace Tamsel::Racing::Audio
