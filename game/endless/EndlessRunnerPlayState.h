// The run itself (PLAY): the player's car drives at the configured speed,
// the score grows with the distance along the main paths of the pieces left
// behind plus the covered part of the current one (lane changes do not
// change it), every piece entered adds one ahead and erases one behind,
// coins feed the boost meter, and obstacle hits start a close call or end
// the run: a side hit during a close call, or any head-on hit.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "game/endless/EndlessRunnerState.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class EndlessRunner3LaneController;
class EndlessRunnerTrackSpawner;
class ObstacleCollidedGameEvent;
class PowerUpCoinEvent;
class TrundaxJawUIController;
class VehicleController;
class VehicleTrackAttachEvent;

enum class eEndlessRunnerPlayerState { DEFAULT = 0, CLOSE_CALL = 1, GAME_OVER = 2 };

class EndlessRunnerPlayState : public EndlessRunnerState {
public:
    using TrackPath = Gameplay::Tracks::Track::TrackPath;

    EndlessRunnerPlayState() : EndlessRunnerState(eEndlessRunnerModeID::PLAY) {}

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CancelState() override;
    void CleanUp() override;

    void SetPlayerState(eEndlessRunnerPlayerState state);
    eEndlessRunnerPlayerState PlayerState() const { return m_PlayerState; }
    /// A close call (or its end) without the shake, sound or voice-over.
    void ToggleCloseCall(bool active);
    void TriggerCameraShake(float duration, float strength);
    void KillTween();
    /// Zeroes the distances and returns to DEFAULT (the pause menu's restart).
    void OnRestart();
    /// As the pause button.
    void DeviceBackButtonPause() { OnPauseButtonFired(); }
    void OnPauseButtonFired();
    void SetPauseButtonsActive(bool active);

    void OnPlayerEnteredNewTrackPieceComponent(VehicleTrackAttachEvent& event);
    void OnPlayerHitObstacle(ObstacleCollidedGameEvent& event);
    void OnCoinCollected(PowerUpCoinEvent& event);
    void OnCloseCallTimerEnded();

    float TotalDistance() const { return m_TotalDistance; }
    float CurrentDistanceInTrack() const { return m_CurrentDistanceInTrack; }
    const ManualUpdateTimer& CloseCallTimer() const { return m_CloseCallTimer; }

    Engine::Ref<EndlessRunnerTrackSpawner> m_TrackSpawner;
    Engine::Ref<EndlessRunner3LaneController> m_ThreeLaneController;
    float m_CloseCallStateDuration = 7.0f;
    Engine::Ref<TrundaxJawUIController> m_JawUIController;
    Engine::Ref<Engine::Transform> m_CrashVFXObject;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_CrashVFX;
    Engine::Ref<UI::UIButton> m_PauseButton;
    Engine::Ref<Engine::Transform> m_PauseButtonLeftScreenAnchor;
    Engine::Ref<Engine::Transform> m_PauseButtonRightScreenAnchor;
    Engine::Ref<Engine::Transform> m_PauseButtonCenterTopAnchor;
    float m_PlayerVelocity = 8.0f;

    static void DescribeFields(Engine::FieldTable<EndlessRunnerPlayState>& f);

private:
    void StartLosingSequence(const ObstacleCollidedGameEvent& event);
    void HandlePlayerGameOver();
    void AddHandlers();
    void RemoveHandlers();
    void StoreTrackPieceInfo();

    eEndlessRunnerPlayerState m_PlayerState = eEndlessRunnerPlayerState::DEFAULT;
    ManualUpdateTimer m_CloseCallTimer;
    float m_GameplayTime = 0.0f;  // the engine time at the start of this stretch of play; the run's time at game over
    float m_EarlierPlayTime = 0.0f;  // the run's play before its last pause
    Engine::Ref<VehicleController> m_VehicleController;
    float m_TotalDistance = 0.0f;
    Engine::Ref<TrackPath> m_CurrentTrackPath;
    float m_CurrentTrackPathLength = 0.0f;
    float m_CurrentDistanceInTrack = 0.0f;
    Engine::Tweening::Tween m_CameraShakeTweener;
    bool m_PauseHooked = false;
};

}  // namespace Tamsel::Racing
