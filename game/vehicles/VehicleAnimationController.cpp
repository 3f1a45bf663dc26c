#include "game/vehicles/VehicleAnimationController.h"

#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleTransformAnimator.h"

namespace Tamsel::Racing {

VehicleTransformAnimator* VehicleAnimationController::GetVehicleTransformAnimator() const {
    return m_VehicleComponent ? &m_VehicleComponent->m_VehicleTransformAnimator : nullptr;
}

void VehicleAnimationController::Initialize(VehicleController* vehicleController, VehicleComponent* component) {
    m_VehicleController = vehicleController;
    m_VehicleComponent = component;
    VehicleVisualElementsAccessor* accessor = m_VehicleVisualElementsAccessor.get();
    const auto give = [accessor](BaseVehicleVisualController* controller) {
        if (controller != nullptr && controller->GetVehicleVisualElementsAccessor() == nullptr)
            controller->SetVehicleVisualElementsAccessor(accessor);
    };
    give(m_WheelsController.get());
    give(m_DriftController.get());
    give(m_StuntController.get());
    give(m_WheelieController.get());
    if (m_WheelsController) m_WheelsController->Initialize(vehicleController);
    if (m_DriftController) m_DriftController->Initialize(component);
    if (m_WheelieController) m_WheelieController->Initialize();
    if (component != nullptr)
        component->m_VehicleTransformAnimator.Initialize(component, accessor, m_DriftController.get());
    // Seam: the track-piece effects' anchor under the shell, the pickup edge glow and the signal flashes; the track-piece effects, the car state machine and the vehicle particles bring them.
    if (m_VehicleInvincibleFXController) m_VehicleInvincibleFXController->Initialize(accessor);
}

void VehicleAnimationController::UpdateAnimations(float velocity, float deltaTime) {
    if (m_WheelsController) m_WheelsController->UpdateWheelRotation(velocity, !m_IsPivotLocked);
    if (m_StuntController) m_StuntController->UpdateStunt(deltaTime);
    if (VehicleTransformAnimator* animator = GetVehicleTransformAnimator())
        animator->UpdateTransformAnimator(deltaTime);
    if (m_VehicleInvincibleFXController) m_VehicleInvincibleFXController->UpdateAnimation(deltaTime);
    m_IsAttached = m_VehicleComponent && m_VehicleComponent->CurrentTrackPath() != nullptr;
    if (m_DriftController) {
        if (m_StuntController && m_StuntController->InStunt())
            m_DriftController->ResetDriftPosition();
        else
            m_DriftController->UpdateDriftPosition(velocity, deltaTime);
    }
    // Seam: the track-piece effects' frame, the warp into the vortex and the shadow; the track-piece effects, the vortex warp and the car shadow bring them.
}

void VehicleAnimationController::ResetCurrentState() {
    if (m_WheelieController) m_WheelieController->StopWheelie();
    if (m_DriftController) m_DriftController->ResetDriftPosition();
    if (m_StuntController) m_StuntController->ResetToInitialState();
    if (VehicleTransformAnimator* animator = GetVehicleTransformAnimator()) animator->ResetToInitialState();
    if (m_VehicleInvincibleFXController) m_VehicleInvincibleFXController->ResetFX();
}

void VehicleAnimationController::OnInitialBoostTap(float ratio) {
    if (VehicleTransformAnimator* animator = GetVehicleTransformAnimator()) animator->OnInitialBoost(ratio);
}

void VehicleAnimationController::OnIntitialBoostDone() {
    if (VehicleTransformAnimator* animator = GetVehicleTransformAnimator()) animator->OnInitialBoostEnded();
}

void VehicleAnimationController::PlayInvincibilityFX(float duration) {
    if (m_VehicleInvincibleFXController) m_VehicleInvincibleFXController->PlayInvincibilityFX(duration);
}

void VehicleAnimationController::CleanUp() {
    if (m_WheelsController) m_WheelsController->CleanUp();
    if (VehicleTransformAnimator* animator = GetVehicleTransformAnimator()) animator->CleanUp();
    if (m_StuntController) m_StuntController->CleanUp();
    if (m_VehicleInvincibleFXController) m_VehicleInvincibleFXController->CleanUp();
    m_VehicleController = nullptr;
    m_VehicleComponent = nullptr;
}

}  // namespace Tamsel::Racing
