// The owner of a car visual's body controllers: it initialises them with the
// car and runs them, in a fixed order, once per car state update.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/vehicles/VehicleBodyControllers.h"
#include "game/vehicles/VehicleStuntController.h"
#include "game/vehicles/VehicleVisualElementsAccessor.h"

namespace Tamsel::Racing {

class VehicleComponent;
class VehicleController;
class VehiclePickupEdgeVisual;
class VehicleShadow;
class VehicleTrackPieceAnimationController;
class VehicleTransformAnimator;
class VehicleWarpToVortexAnimator;
class SignalParticleHandler;

class VehicleAnimationController : public BaseVehicleVisualController {
public:
    /// Gives each controller the car (the transform animator is the car's own).
    void Initialize(VehicleController* vehicleController, VehicleComponent* component);
    /// Wheels, stunt, body animations, the invincibility timer, then the drift swing (held at
    /// its start during a stunt), the vortex warp and the shadow.
    void UpdateAnimations(float velocity, float deltaTime);
    /// Every body animation back at rest.
    void ResetCurrentState();
    void OnInitialBoostTap(float ratio);
    void OnIntitialBoostDone();
    void PlayInvincibilityFX(float duration);
    void OnRaceRestarted() {}
    /// The car's material copies drawn in front of the vortex.
    void SetCarVortexRenderQueue();
    /// The warp into the vortex plays on the car.
    void StartWarpToVortexAnimation();
    void CleanUp();

    VehicleStuntController* GetVehicleStuntController() const { return m_StuntController.get(); }
    VehicleWheelsController* GetVehicleWheelsController() const { return m_WheelsController.get(); }
    VehicleDriftController* GetVehicleDriftController() const { return m_DriftController.get(); }
    VehicleWheelieController* GetVehicleWheelieController() const { return m_WheelieController.get(); }
    VehicleTransformAnimator* GetVehicleTransformAnimator() const;
    VehicleWarpToVortexAnimator* GetVehicleWarpToVortexAnimator() const { return m_VehicleWarpToVortexAnimator.get(); }
    VehicleTrackPieceAnimationController* GetVehicleTrackPieceAnimationController() const;
    /// The outline shown while the car is protected; none when the visual has none.
    VehiclePickupEdgeVisual* ShieldEffectVisual() const;
    bool IsAttached() const { return m_IsAttached; }
    /// The car visual's shadow, updated in the car's frame and cleaned up with the car; none
    /// when the visual has none.
    VehicleShadow* CarShadow() const;

    static void DescribeFields(Engine::FieldTable<VehicleAnimationController>& fields);

    // Set on the visual.
    Engine::Ref<VehicleWheelsController> m_WheelsController;
    Engine::Ref<VehicleDriftController> m_DriftController;
    Engine::Ref<VehicleStuntController> m_StuntController;
    Engine::Ref<VehicleWheelieController> m_WheelieController;
    Engine::Ref<VehicleWarpToVortexAnimator> m_VehicleWarpToVortexAnimator;
    Engine::Ref<VehiclePickupEdgeVisual> m_PickupEdgeVisual;
    Engine::Ref<VehicleInvincibleFXController> m_VehicleInvincibleFXController;
    Engine::Ref<SignalParticleHandler> m_SignalParticleHandler;
    /// The front wheels never steer.
    bool m_IsPivotLocked = false;

private:
    Engine::Ref<VehicleController> m_VehicleController;
    Engine::Ref<VehicleComponent> m_VehicleComponent;
    bool m_IsAttached = false;
};

}  // namespace Tamsel::Racing
