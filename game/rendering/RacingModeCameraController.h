// The race camera that follows one player's car.
// Stand-in: the camera's states, its follow and shake, and drawing the vignettes.
// It holds what the track effects use so far: the car it follows, the
// track-effect vignette kinds and the door-impact vignette, shown and hidden
// by name and recorded, the shakes it was asked for, the field-of-view and
// look-ahead multipliers a car's status sets and the white flashes shown.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

class RacingModeCameraController : public Engine::Behaviour {
public:
// clang-format off
#define RACING_TRACK_EFFECT_VIGNETTE(X)                                                                               \
    X(WATER, 0)                                                                                                       \
    X(LAVA, 1)                                                                                                        \
    X(LIGHTNING, 2) X(MUDDY_WATER, 3) X(DIRTY_WATER, 4) X(PICKUP_EXPLOSION, 5) X(PICKUP_IMPLOSION, 6) X(GAS_WATER, 7) \
        X(UNDER_WATER, 8) X(ENTER_WATER, 9) X(CHEESE, 10) X(NONE, 11)
    // clang-format on
    ENGINE_NESTED_ENUM(eTrackEffectVignette, int, RACING_TRACK_EFFECT_VIGNETTE)

    /// The car the camera follows (its car component).
    Engine::Ref<Engine::Component> m_Vehicle;
    /// The player whose car it follows.
    GameEnums::ePlayerID m_PlayerID = GameEnums::ePlayerID::PLAYER_ONE;
    /// The engine camera that shows the race to that player.
    Engine::Ref<Engine::Camera> m_MainCamera;
    Engine::Camera* MainCamera() const { return m_MainCamera.get(); }

    void ShowDoorImpactCameraVignette() { m_IsDoorImpactVignetteShown = true; }
    void HideDoorImpactCameraVignette() { m_IsDoorImpactVignetteShown = false; }
    bool IsDoorImpactVignetteShown() const { return m_IsDoorImpactVignetteShown; }

    /// Takes the race-end vortex state and looks through the vortex camera.
    void SwitchToVortexRaceEndCamera() { m_IsVortexCameraActive = true; }
    bool IsVortexCameraActive() const { return m_IsVortexCameraActive; }

    /// One shake asked of the camera: its impulse velocity and how long it lasts.
    struct CameraShake {
        Engine::Vector3 velocity;
        float duration = 0.0f;
    };
    void TriggerCameraShake(Engine::Vector3 velocity, float duration) { m_Shakes.push_back({velocity, duration}); }
    void SetFOVMultiplier(float value) { m_FOVMultiplier = value; }
    float FOVMultiplier() const { return m_FOVMultiplier; }
    void SetLookAheadMultiplier(float value) { m_LookAheadMultiplier = value; }
    float LookAheadMultiplier() const { return m_LookAheadMultiplier; }
    /// The negative white flash (a crush).
    void ShowNegativeWhiteFlash() { ++m_NegativeWhiteFlashes; }
    int NegativeWhiteFlashes() const { return m_NegativeWhiteFlashes; }
    const std::vector<CameraShake>& Shakes() const { return m_Shakes; }

    /// The race camera that follows the car, or none.
    static RacingModeCameraController* GetByVehicle(const Engine::Component* vehicle) {
        if (vehicle == nullptr) return nullptr;
        for (RacingModeCameraController* camera : Engine::FindObjectsOfType<RacingModeCameraController>())
            if (camera->m_Vehicle.get() == vehicle) return camera;
        return nullptr;
    }

    /// The race camera of the player, or none.
    static RacingModeCameraController* GetByPlayer(GameEnums::ePlayerID playerID) {
        for (RacingModeCameraController* camera : Engine::FindObjectsOfType<RacingModeCameraController>())
            if (camera->m_PlayerID == playerID) return camera;
        return nullptr;
    }

private:
    bool m_IsDoorImpactVignetteShown = false;
    bool m_IsVortexCameraActive = false;
    float m_FOVMultiplier = 1.0f;
    float m_LookAheadMultiplier = 1.0f;
    int m_NegativeWhiteFlashes = 0;
    std::vector<CameraShake> m_Shakes;
};

}  // namespace Tamsel::Racing
