/*
 * Passes the car to the controllers that animate its visual, steps them on each update, and resets
 * or cleans them up as a group. Initialize has to run first, since it stores the car and lends one
 * visual elements accessor to the controllers that have none. Controllers set on the visual are
 * optional, and a missing one is skipped. The transform animator, the track piece controller and
 * the shadow are looked up through the car at each use, so they can be reached only between
 * Initialize and CleanUp.
 */
#include "game/vehicles/VehicleAnimationController.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/vehicles/SignalParticleHandler.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehiclePickupEdgeVisual.h"
#include "game/vehicles/VehicleShadow.h"
#include "game/vehicles/VehicleTrackPieceAnimationController.h"
#include "game/vehicles/VehicleTransformAnimator.h"
#include "game/vehicles/VehicleVisual.h"
#include "game/vehicles/VehicleWarpToVortexAnimator.h"

namespace Tamsel::Racing {

// The car, its controller and the attached flag are not listed here, because Initialize and
// UpdateAnimations set them at run time.
void VehicleAnimationController::DescribeFields(Engine::FieldTable<VehicleAnimationController>& fields) {
    using C = VehicleAnimationController;
    fields.Field("m_WheelsController", &C::m_WheelsController);
    fields.Field("m_DriftController", &C::m_DriftController);
    fields.Field("m_StuntController", &C::m_StuntController);
    fields.Field("m_WheelieController", &C::m_WheelieController);
    fields.Field("m_VehicleWarpToVortexAnimator", &C::m_VehicleWarpToVortexAnimator);
    fields.Field("m_PickupEdgeVisual", &C::m_PickupEdgeVisual);
    fields.Field("m_VehicleInvincibleFXController", &C::m_VehicleInvincibleFXController);
    fields.Field("m_SignalParticleHandler", &C::m_SignalParticleHandler);
    fields.Field("m_IsPivotLocked", &C::m_IsPivotLocked);
}

// Null until Initialize has stored a car and again after CleanUp, so callers test the result
// before each use.
VehicleTransformAnimator* VehicleAnimationController::GetVehicleTransformAnimator() const {
    return m_VehicleComponent ? &m_VehicleComponent->GetVehicleTransformAnimator() : nullptr;
}

VehicleTrackPieceAnimationController* VehicleAnimationController::GetVehicleTrackPieceAnimationController() const {
    return m_VehicleComponent ? &m_VehicleComponent->GetVehicleTrackPieceAnimationController() : nullptr;
}

VehiclePickupEdgeVisual* VehicleAnimationController::ShieldEffectVisual() const { return m_PickupEdgeVisual.get(); }

// Passes the car along because the warp animator is set on the visual; without an animator the
// call does nothing.
void VehicleAnimationController::SetCarVortexRenderQueue() {
    if (m_VehicleWarpToVortexAnimator) m_VehicleWarpToVortexAnimator->SetVortexRenderQueue(m_VehicleComponent.get());
}

void VehicleAnimationController::StartWarpToVortexAnimation() {
    if (m_VehicleWarpToVortexAnimator) m_VehicleWarpToVortexAnimator->StartAnimation(m_VehicleComponent.get());
}

// The order matters: accessors are handed out before any controller is initialised, and the drift
// controller is initialised before the transform animator receives it.
void VehicleAnimationController::Initialize(VehicleController* vehicleController, VehicleComponent* component) {
    m_VehicleController = vehicleController;
    m_VehicleComponent = component;
    VehicleVisualElementsAccessor* accessor = m_VehicleVisualElementsAccessor.get();
    // A controller that already has an accessor keeps it; only an empty slot is filled with this
    // object's own.
    const auto give = [accessor](BaseVehicleVisualController* controller) {
        if (controller != nullptr && controller->GetVehicleVisualElementsAccessor() == nullptr)
            controller->SetVehicleVisualElementsAccessor(accessor);
    };
    give(m_WheelsController.get());
    give(m_DriftController.get());
    give(m_StuntController.get());
    give(m_WheelieController.get());
    give(m_VehicleWarpToVortexAnimator.get());
    // Runs after the accessor is handed over and before the first update can move anything, so the
    // state captured is the one from before any warp.
    if (m_VehicleWarpToVortexAnimator) m_VehicleWarpToVortexAnimator->CaptureInitialState();
    if (m_WheelsController) m_WheelsController->Initialize(vehicleController);
    if (m_DriftController) m_DriftController->Initialize(component);
    if (m_WheelieController) m_WheelieController->Initialize();
    if (component != nullptr)
        component->GetVehicleTransformAnimator().Initialize(component, accessor, m_DriftController.get());
    // The shell transform is passed as null when the visual has no accessor; the track piece
    // controller is still given the car.
    if (component != nullptr)
        component->GetVehicleTrackPieceAnimationController().Initialize(
            accessor != nullptr ? accessor->GetShellTransformInfo().m_ShellTransform.get() : nullptr, component);
    if (m_PickupEdgeVisual) m_PickupEdgeVisual->Initialize(component);
    if (m_VehicleInvincibleFXController) m_VehicleInvincibleFXController->Initialize(accessor);
    if (m_SignalParticleHandler) m_SignalParticleHandler->SetVehicleComponent(component);
}

// The given deltaTime goes to the stunt, body, invincibility, drift and warp steps; the wheels get
// only the velocity and read the engine's frame time themselves.
void VehicleAnimationController::UpdateAnimations(float velocity, float deltaTime) {
    if (m_WheelsController) m_WheelsController->UpdateWheelRotation(velocity, !m_IsPivotLocked);
    if (m_StuntController) m_StuntController->UpdateStunt(deltaTime);
    if (VehicleTransformAnimator* animator = GetVehicleTransformAnimator())
        animator->UpdateTransformAnimator(deltaTime);
    if (VehicleTrackPieceAnimationController* pieces = GetVehicleTrackPieceAnimationController())
        pieces->UpdateController();
    if (m_VehicleInvincibleFXController) m_VehicleInvincibleFXController->UpdateAnimation(deltaTime);
    // Refreshed only here, so IsAttached tells whether the car had a track path at the last
    // update, not at the moment of the call.
    m_IsAttached = m_VehicleComponent && m_VehicleComponent->CurrentTrackPath() != nullptr;
    // The stunt was stepped above, so this test sees its state for the current update. During a
    // stunt the drift anchor is put back to its start angle on every update, and the swing begins
    // again from there afterwards.
    if (m_DriftController) {
        if (m_StuntController && m_StuntController->InStunt())
            m_DriftController->ResetDriftPosition();
        else
            m_DriftController->UpdateDriftPosition(velocity, deltaTime);
    }
    if (m_VehicleWarpToVortexAnimator) m_VehicleWarpToVortexAnimator->UpdateAnimation(deltaTime);
    // Comes last, after the steps above have moved the body for this update.
    if (VehicleShadow* shadow = CarShadow()) shadow->UpdateVehicleShadow();
}

// Goes from the car to its visual object, then to the VehicleVisual component and its shadow,
// giving null at the first missing link. Nothing is cached, so a replaced visual is picked up on
// the next call.
VehicleShadow* VehicleAnimationController::CarShadow() const {
    Engine::GameObject* visual = m_VehicleComponent ? m_VehicleComponent->Visual() : nullptr;
    const VehicleVisual* carVisual = visual != nullptr ? visual->GetComponent<VehicleVisual>() : nullptr;
    return carVisual != nullptr ? carVisual->Shadow() : nullptr;
}

// Leaves the references to the car in place, so updates can go on directly afterwards, unlike
// after CleanUp. The wheels have no step here and keep their rotation.
void VehicleAnimationController::ResetCurrentState() {
    if (m_WheelieController) m_WheelieController->StopWheelie();
    if (m_DriftController) m_DriftController->ResetDriftPosition();
    if (m_StuntController) m_StuntController->ResetToInitialState();
    if (VehicleTransformAnimator* animator = GetVehicleTransformAnimator()) animator->ResetToInitialState();
    if (m_VehicleWarpToVortexAnimator) m_VehicleWarpToVortexAnimator->ResetToInitialState(m_VehicleComponent.get());
    if (m_VehicleInvincibleFXController) m_VehicleInvincibleFXController->ResetFX();
}

// The ratio goes unchanged to the car's transform animator; without a car the tap is ignored.
void VehicleAnimationController::OnInitialBoostTap(float ratio) {
    if (VehicleTransformAnimator* animator = GetVehicleTransformAnimator()) animator->OnInitialBoost(ratio);
}

void VehicleAnimationController::OnIntitialBoostDone() {
    if (VehicleTransformAnimator* animator = GetVehicleTransformAnimator()) animator->OnInitialBoostEnded();
}

void VehicleAnimationController::PlayInvincibilityFX(float duration) {
    if (m_VehicleInvincibleFXController) m_VehicleInvincibleFXController->PlayInvincibilityFX(duration);
}

// Can be called twice: the second time the car is already null, so the steps that look things up
// through it are skipped.
void VehicleAnimationController::CleanUp() {
    if (m_WheelsController) m_WheelsController->CleanUp();
    if (VehicleTransformAnimator* animator = GetVehicleTransformAnimator()) animator->CleanUp();
    if (VehicleTrackPieceAnimationController* pieces = GetVehicleTrackPieceAnimationController()) pieces->Cleanup();
    if (m_PickupEdgeVisual) m_PickupEdgeVisual->CleanUp();
    if (m_StuntController) m_StuntController->CleanUp();
    if (m_VehicleInvincibleFXController) m_VehicleInvincibleFXController->CleanUp();
    if (m_SignalParticleHandler) m_SignalParticleHandler->CleanUp();
    if (m_VehicleWarpToVortexAnimator) m_VehicleWarpToVortexAnimator->CleanUp(m_VehicleComponent.get());
    if (VehicleShadow* shadow = CarShadow()) shadow->CleanUp();
    // Cleared last, because the transform animator, the track piece controller, the warp animator
    // and the shadow above are all reached through the car or need it as an argument.
    m_VehicleController = nullptr;
    m_VehicleComponent = nullptr;
}

}  // namespace Tamsel::Racing
