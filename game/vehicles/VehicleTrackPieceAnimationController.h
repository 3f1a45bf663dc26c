// The car body's animations that pieces of road drive.
// Stand-in: the animations themselves (boost timer, sirens, wheel cash, the vortex warp).
// Each records what it was asked: the track boosts (their durations), the
// siren bar and its length, the light sequences, the warps, the wheel
// effects.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "game/vehicles/PoliceSirensAnimation.h"
#include "game/vehicles/VehicleTransformAnimator.h"

namespace Engine {
class ParticleSystem;
}

namespace Tamsel::Racing {

class VehicleComponent;

/// The car's animations driven by pieces of road.
class VehicleTrackPieceAnimationController {
public:
    explicit VehicleTrackPieceAnimationController(VehicleComponent& car) : m_Car(car) {}
    /// Starts the boost timer and asks for SPEED_BOOST.
    void TriggerTrackBoost(float duration);
    /// Attaches a siren bar, or lengthens the one attached by the new bar's length.
    void AttachPoliceSirens(PoliceSirensAnimation* sirens, Engine::Vector3 startPosition);
    void StartPoliceLightSequence() { ++m_PoliceLightSequences; }
    /// The car warps into the race-end vortex.
    void StartWarpToVortexAnimation() { ++m_WarpToVortexAnimations; }
    /// The money effects of the rear wheels (copies owned by the car once attached).
    bool IsWheelCashVFXAttached() const {
        return m_LeftWheelCash.get() != nullptr || m_RightWheelCash.get() != nullptr;
    }
    void AttachCashVFX(Engine::ParticleSystem* left, Engine::ParticleSystem* right);
    /// Activates both wheel effects, set to loop, and plays them.
    void PlayCashVFX();
    /// Turns the loops off and deactivates both wheel effects.
    void StopCashVFX();
    bool IsCashVFXPlaying() const { return m_CashVFXPlaying; }

    // --- What tests read: the track boosts (their durations), the siren bar
    // and its length, the light sequences, the warps and the wheel effects.
    const std::vector<float>& TrackBoosts() const { return m_TrackBoosts; }
    PoliceSirensAnimation* AttachedSirens() const { return m_AttachedSirens.get(); }
    float SirensLength() const { return m_SirensLength; }
    int PoliceLightSequences() const { return m_PoliceLightSequences; }
    int WarpToVortexAnimations() const { return m_WarpToVortexAnimations; }
    Engine::ParticleSystem* LeftWheelCash() const { return m_LeftWheelCash.get(); }
    Engine::ParticleSystem* RightWheelCash() const { return m_RightWheelCash.get(); }

private:
    VehicleComponent& m_Car;
    std::vector<float> m_TrackBoosts;
    Engine::Ref<PoliceSirensAnimation> m_AttachedSirens;
    float m_SirensLength = 0.0f;
    int m_PoliceLightSequences = 0;
    int m_WarpToVortexAnimations = 0;
    Engine::Ref<Engine::ParticleSystem> m_LeftWheelCash;
    Engine::Ref<Engine::ParticleSystem> m_RightWheelCash;
    bool m_CashVFXPlaying = false;
};

}  // namespace Tamsel::Racing
