// The car's side of the special pieces' effects: a track boost (the car's
// boost listeners hear SPEED_BOOST while the car's own state stays as it
// is, and the engine pulls at full acceleration until the boost timer
// ends), the police siren bar flying onto the roof, and the money effects on
// the rear wheels.
#pragma once

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "framework/core/utilities/Timer.h"
#include "game/vehicles/PoliceSirensAnimation.h"

namespace Engine {
class ParticleSystem;
}

namespace Tamsel::Racing {

class VehicleComponent;

class VehicleTrackPieceAnimationController {
public:
    static constexpr float SIRENS_LERP_ATTACH_TIME = 0.3f;
    static constexpr float DEFAULT_BOOST_DURATION = 3.0f;

    VehicleTrackPieceAnimationController();

    /// Hangs the effects' anchor under `parent` (the body shell) and starts listening to the
    /// boost timer.
    void Initialize(Engine::Transform* parent, VehicleComponent* vehicleComponent);
    void Cleanup();
    /// Every car state update: the engine at full acceleration while a track boost runs, then
    /// the boost timer.
    void UpdateController();

    // --- Track boost
    /// (Re)starts the boost timer and tells the car's listeners of a SPEED_BOOST.
    void TriggerTrackBoost(float boostDuration);
    /// Tells the listeners the car races normally again.
    void StopTrackBoost();
    bool IsPlayingTrackBoost() const { return m_IsPlayingTrackBoost; }
    const ::Tamsel::Utilities::Timer& BoostTimer() const { return m_BoostTimer; }

    // --- Police sirens
    /// The first bar flies onto the roof and boosts the car on arrival; a bar arriving while one
    /// is there lengthens the attached one by its own length and vanishes.
    void AttachPoliceSirens(PoliceSirensAnimation* sirens, Engine::Vector3 startPosition);
    /// The car left the police piece: the attached bar's lights start their sequence.
    void StartPoliceLightSequence();
    PoliceSirensAnimation* AttachedPoliceSirens() const { return m_AttachedPoliceSirens.get(); }

    // --- Wheel money
    /// Takes each effect unless that side holds one already (the new one is destroyed), and
    /// hangs the held ones on the rear-wheel anchors.
    void AttachCashVFX(Engine::ParticleSystem* leftBackWheelCashVFX, Engine::ParticleSystem* rightBackWheelCashVFX);
    void PlayCashVFX();
    void StopCashVFX();
    bool IsPlayingWheelCashVFX() const { return m_IsPlayingWheelCashVFX; }
    bool IsWheelCashVFXAttached() const {
        return m_LeftBackWheelCashVFX.get() != nullptr && m_RightBackWheelCashVFX.get() != nullptr;
    }
    Engine::ParticleSystem* LeftBackWheelCashVFX() const { return m_LeftBackWheelCashVFX.get(); }
    Engine::ParticleSystem* RightBackWheelCashVFX() const { return m_RightBackWheelCashVFX.get(); }

    /// The anchors, set with the car's template.
    static void DescribeFields(Engine::FieldTable<VehicleTrackPieceAnimationController>& fields);

    // Set on the visual.
    Engine::Ref<Engine::Transform> m_TrackPieceAnimationsAnchor;
    Engine::Ref<Engine::Transform> m_PoliceSirensAnchor;
    Engine::Ref<Engine::Transform> m_LeftBackWheelAnchor;
    Engine::Ref<Engine::Transform> m_RightBackWheelAnchor;

private:
    void SetupPoliceSirens(PoliceSirensAnimation* sirens, Engine::Vector3 startPosition,
                           std::function<void()> onComplete);
    void OnPoliceSirensLerpDone();
    void OnPoliceSirensAnimationComplete();
    void DispatchBoostState(const char* stateId);

    Engine::Tweening::Tween m_PoliceSirensScaleTween;
    Engine::Tweening::Tween m_PoliceSirensPositionTween;
    Engine::Ref<PoliceSirensAnimation> m_AttachedPoliceSirens;
    Engine::Ref<Engine::ParticleSystem> m_LeftBackWheelCashVFX;
    Engine::Ref<Engine::ParticleSystem> m_RightBackWheelCashVFX;
    VehicleComponent* m_VehicleComponent = nullptr;
    bool m_IsPlayingTrackBoost = false;
    bool m_IsPlayingWheelCashVFX = false;
    ::Tamsel::Utilities::Timer m_BoostTimer{DEFAULT_BOOST_DURATION, false};
};

}  // namespace Tamsel::Racing
