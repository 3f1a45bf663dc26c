// The race intro's first shot: the camera circles the whole track (through
// the map payoff camera) for a few seconds before the front-of-car shot. For
// player one the intro pan camera draws it, the player's main camera off; a
// skip of the intro hands the screen back to the main camera at once.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/rendering/RacingCameraState.h"

namespace Engine::Rig {
class CameraBrain;
}

namespace Tamsel::Racing {

class MapPayoffCamera;
class RaceIntroSkippedGameEvent;

class IntroRacingCameraState : public RacingCameraState {
public:
    float m_TimeToNextIntroState = 3.0f;
    /// Circles the map; optional.
    Engine::Ref<MapPayoffCamera> m_MapPayoffCamera;
    Engine::Ref<Engine::Transform> m_FollowTarget;
    /// Placed at the grid's centre.
    Engine::Ref<Engine::Transform> m_LookAtTarget;
    Engine::Ref<Engine::Rig::CameraBrain> m_MainCamera;
    /// The brain of the camera that shows the pan for player one.
    Engine::Ref<Engine::Rig::CameraBrain> m_PanCamera;

    void StartState() override;
    void UpdateState(float deltaTime) override;
    void EndState() override;
    void CleanUp() override;
    void SetVirtualCameraLayer(int /*layer*/, int /*shakeLayer*/) override {}

    static void DescribeFields(Engine::FieldTable<IntroRacingCameraState>& fields);

protected:
    void OnDestroy() override;

private:
    void RemoveSkipHandler();
    void OnRaceIntroSkipped(RaceIntroSkippedGameEvent& event);

    ManualUpdateTimer m_NextStateTimer;  // the shot's length
    bool m_IsSubscribed = false;         // hears the intro's skip
};

/// Whether the camera context of the state belongs to player one (true without a controller).
bool IsPlayerOneCamera(const Engine::Component& state);

}  // namespace Tamsel::Racing
