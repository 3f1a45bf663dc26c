// The volcano piece: every ten seconds it erupts in a lava burst with its
// sound; between eruptions its lava ripples, and the ground rumbles, shaking
// the race cameras of the players' cars nearby (less the farther away they
// are). Its arrows, on their own copy of the material, point the way the race
// runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Tamsel::Racing {

class RacingModeCameraController;

class VolcanoTrackPiece : public TrackPieceComponent {
public:
    static constexpr float LAVA_BURST_COOLDOWN = 10.0f;
    static constexpr float LAVA_RIPPLE_COOLDOWN = 5.0f;
    static constexpr float CAMERA_SHAKE_COOLDOWN = 7.0f;
    static constexpr float CAMERA_SHAKE_DURATION = 3.0f;
    static constexpr float MIN_DISTANCE = 10.0f;
    static constexpr float MAX_DISTANCE = 50.0f;
    static constexpr std::string_view MAIN_TEXTURE_SHADER_KEY = "_MainTex";
    static constexpr Engine::Vector2 BACKWARD_ARROW_TILING{-1.0f, 1.0f};
    static constexpr Engine::Vector2 FORWARD_ARROW_TILING{1.0f, 1.0f};

    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    void UpdateComponent(float deltaTime) override;
    void OnRaceValidated() override;
    /// Adds the race cameras of human cars not listed yet (the list only grows).
    void GetPlayersRacingModeCameraController();
    void OnLavaBurstCooldownDone();
    void OnLavaRippleCooldownDone();
    void OnCameraShakeCooldownDone();
    /// The shake's strength for a camera whose car is `distance` away: the
    /// full strength up to the minimum distance (0 included), falling as
    /// minimum / distance, none from the maximum.
    float ShakeStrengthAt(float distance) const;

    void SetParts(Engine::MeshRenderer* arrows, Engine::ParticleSystem* burst, Engine::ParticleSystem* ripple) {
        m_ArrowsRenderer = arrows;
        m_LavaBurst = burst;
        m_LavaRipple = ripple;
    }
    void SetShake(float strength, float minimumDistance, float maximumDistance) {
        m_CameraShakeStrength = strength;
        m_MinimumDistance = minimumDistance;
        m_MaximumDistance = maximumDistance;
    }
    std::size_t PlayerCameraCount() const { return m_PlayerCameras.size(); }
    const std::string& MaterialGroupID() const { return m_DuplicateMatGroupId; }

    static void DescribeFields(Engine::FieldTable<VolcanoTrackPiece>& fields);

private:
    Engine::Ref<Engine::MeshRenderer> m_ArrowsRenderer;
    Engine::Ref<Engine::ParticleSystem> m_LavaBurst;
    Engine::Ref<Engine::ParticleSystem> m_LavaRipple;
    float m_CameraShakeStrength = 0.0f;
    float m_MinimumDistance = MIN_DISTANCE;
    float m_MaximumDistance = MAX_DISTANCE;
    ManualUpdateTimer m_LavaBurstCooldownTimer{LAVA_BURST_COOLDOWN};
    ManualUpdateTimer m_LavaRippleCooldownTimer{LAVA_RIPPLE_COOLDOWN};
    ManualUpdateTimer m_CameraShakeCooldownTimer{CAMERA_SHAKE_COOLDOWN};
    std::vector<Engine::Ref<RacingModeCameraController>> m_PlayerCameras;
    std::string m_DuplicateMatGroupId;
};

}  // namespace Tamsel::Racing
