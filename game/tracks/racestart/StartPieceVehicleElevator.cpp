/*
 * Moves a platform between a hidden and a shown anchor and carries a car along by copying the
 * vehicle anchor's pose to the car at each tween update. Show and Hide either snap or start a
 * sequence through MoveTo; only the sequence ends in TriggerAnimationCompleteCallback, which tells
 * listeners, unlocks a shown car and starts the light shaft's fade. AssignVehicle locks the car,
 * so an animated Show has to finish before it can drive.
 */
#include "game/tracks/racestart/StartPieceVehicleElevator.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/grid/GridObject.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void StartPieceVehicleElevator::DescribeFields(Engine::FieldTable<StartPieceVehicleElevator>& f) {
    f.Field("m_VehicleAnchor", &StartPieceVehicleElevator::m_VehicleAnchor);
    f.Field("m_AnimationTransform", &StartPieceVehicleElevator::m_AnimationTransform);
    f.Field("m_HideAnchor", &StartPieceVehicleElevator::m_HideAnchor);
    f.Field("m_ShowAnchor", &StartPieceVehicleElevator::m_ShowAnchor);
    f.Field("m_LightShaftRenderer", &StartPieceVehicleElevator::m_LightShaftRenderer);
    f.Field("m_DisableLightShaftColorDuration", &StartPieceVehicleElevator::m_DisableLightShaftColorDuration);
    f.Field("m_TargetLightShaftColor", &StartPieceVehicleElevator::m_TargetLightShaftColor);
}

VehicleComponent* StartPieceVehicleElevator::Vehicle() const { return m_VehicleComponent.get(); }

void StartPieceVehicleElevator::Initialize() {
    Engine::Renderer* renderer = m_LightShaftRenderer.get();
    if (renderer == nullptr) return;
    // The renderer gets its own copy, and the shared material is kept for CleanUp to restore. Run
    // this once per CleanUp, or the copy itself would be remembered as the original.
    if (std::shared_ptr<Engine::Material> shared = renderer->sharedMaterial()) {
        m_LightShaftSharedMaterial = shared;
        m_DuplicatedLightShaftMaterial = std::make_shared<Engine::Material>(*shared);
        renderer->setMaterial(m_DuplicatedLightShaftMaterial);
    }
}

void StartPieceVehicleElevator::CleanUp() {
    m_VehicleComponent = nullptr;
    m_OnAnimationCompleted.Clear();
    m_AnimationSequence.Kill();
    m_LightShaftColorTweener.Kill();
    if (m_DuplicatedLightShaftMaterial) {
        // Restores the original only while the renderer still carries the copy, so a material
        // assigned since then stays.
        if (Engine::Renderer* renderer = m_LightShaftRenderer.get())
            if (renderer->sharedMaterial() == m_DuplicatedLightShaftMaterial)
                renderer->setMaterial(m_LightShaftSharedMaterial);
        m_DuplicatedLightShaftMaterial.reset();
        m_LightShaftSharedMaterial.reset();
    }
}

void StartPieceVehicleElevator::OnDestroy() {
    // Both tweens call back into this object through a bare this, so they must stop before it is
    // gone.
    m_AnimationSequence.Kill();
    m_LightShaftColorTweener.Kill();
}

// Passing null takes the car off the platform without touching that car's movement lock.
void StartPieceVehicleElevator::AssignVehicle(VehicleComponent* vehicle, bool respectVehicleCurrentPosition) {
    m_VehicleComponent = vehicle;
    if (vehicle == nullptr) return;
    vehicle->SetLockMovement(true);
    // Moving the anchor to the car first means the sync below leaves the car where it stands and
    // changes only its facing.
    if (respectVehicleCurrentPosition && m_VehicleAnchor) {
        if (GridObject* container = vehicle->OwnerGridObject())
            if (Engine::Transform* gridAnchor = container->GridAnchor())
                m_VehicleAnchor->setPosition(gridAnchor->position());
    }
    SyncVehicleTransformToVehicleAnchor();
}

// The car is moved through its owner's grid anchor, and its speed is zeroed on each call so it
// doesn't drive off the platform. For the car to ride along, the vehicle anchor has to move with
// m_AnimationTransform.
void StartPieceVehicleElevator::SyncVehicleTransformToVehicleAnchor() {
    VehicleComponent* vehicle = Vehicle();
    if (vehicle == nullptr || !m_VehicleAnchor) return;
    vehicle->SetCurrentVelocity(0.0f);
    if (GridObject* container = vehicle->OwnerGridObject())
        if (Engine::Transform* gridAnchor = container->GridAnchor()) {
            gridAnchor->setPosition(m_VehicleAnchor->position());
            gridAnchor->setForward(m_VehicleAnchor->forward());
        }
}

void StartPieceVehicleElevator::MoveTo(Engine::Transform* target, float duration, Engine::Tweening::Ease ease) {
    using namespace Engine::Tweening;
    // Without a transform or a target no sequence is made, so the completion callback doesn't run
    // and a locked car stays locked.
    if (!m_AnimationTransform || target == nullptr) return;
    // The callbacks hold their own reference and test it at each use, because the transform may
    // disappear during the move. The target position, in contrast, is read once here, so moving
    // the anchor later doesn't redirect a running move.
    const Engine::Ref<Engine::Transform> moved = m_AnimationTransform;
    Tween move = Tweens::To<Engine::Vector3>([moved] { return moved ? moved->position() : Engine::Vector3::zero; },
                                             [moved](Engine::Vector3 p) {
                                                 if (moved) moved->setPosition(p);
                                             },
                                             target->position(), duration)
                     .SetEase(ease)
                     .OnUpdate([this] { SyncVehicleTransformToVehicleAnchor(); });
    m_AnimationSequence = Tweens::NewSequence()
                              .Append(move)
                              .OnComplete([this] { TriggerAnimationCompleteCallback(); })
                              .SetUpdate(UpdateType::Manual)
                              .SetTarget(static_cast<const Engine::Object*>(this));
}

// Callers that pass changeStatusFlag as false move the platform without changing what IsShown and
// the completion event report.
void StartPieceVehicleElevator::Show(bool snap, bool restartAnimation, bool changeStatusFlag) {
    if (changeStatusFlag) m_IsShown = true;
    m_AnimationSequence.Kill();
    // A snap raises no completion, so it neither unlocks the car nor starts the shaft's fade.
    if (snap) {
        if (m_AnimationTransform && m_ShowAnchor) m_AnimationTransform->setPosition(m_ShowAnchor->position());
        SyncVehicleTransformToVehicleAnchor();
        return;
    }
    // Jumps to the hidden anchor first so the rise covers the full way. The last false keeps
    // m_IsShown true for the completion, and the snap returns before Hide could call back into
    // Show. With the quadratic ease-out, the platform has covered 75% of the way after 0.75 s.
    if (restartAnimation) Hide(true, false, false);
    MoveTo(m_ShowAnchor.get(), SHOW_ANIMATION_DURATION, Engine::Tweening::Ease::OutQuad);
}

void StartPieceVehicleElevator::Hide(bool snap, bool restartAnimation, bool changeStatusFlag) {
    if (changeStatusFlag) m_IsShown = false;
    m_AnimationSequence.Kill();
    if (snap) {
        if (m_AnimationTransform && m_HideAnchor) m_AnimationTransform->setPosition(m_HideAnchor->position());
        SyncVehicleTransformToVehicleAnchor();
        return;
    }
    if (restartAnimation) Show(true, false, false);
    // The quadratic ease-in starts slowly: halfway through the 1 s move, only 25% of the way is
    // done.
    MoveTo(m_HideAnchor.get(), HIDE_ANIMATION_DURATION, Engine::Tweening::Ease::InQuad);
}

void StartPieceVehicleElevator::TriggerAnimationCompleteCallback() {
    // Listeners run while the car is still locked, and the flag is read again afterwards. A
    // listener that calls Hide with changeStatusFlag therefore keeps the car locked.
    m_OnAnimationCompleted.Invoke(m_IsShown);
    if (m_IsShown)
        if (VehicleComponent* vehicle = Vehicle()) vehicle->SetLockMovement(false);
    // Keeps the colour and drops only the alpha, so white (1, 1, 1, 1) becomes (1, 1, 1, 0). This
    // runs after lowering as well as raising, and SetLightShaftColor stores the result as the new
    // target.
    Engine::Color faded = m_TargetLightShaftColor;
    faded.a = 0.0f;
    SetLightShaftColor(faded, m_DisableLightShaftColorDuration);
}

void StartPieceVehicleElevator::SetLightShaftColor(Engine::Color newColor, float duration) {
    using namespace Engine::Tweening;
    m_LightShaftColorTweener.Kill();
    // The tween reads its start from this ratio, so without the reset a second fade would begin at
    // 1 and have nowhere to go. Over 1 s the ratio reaches 0.25 after 0.25 s.
    m_LightShaftColorTransitionRatio = 0.0f;
    m_TargetLightShaftColor = newColor;
    m_LightShaftColorTweener =
        Tweens::To<float>([this] { return m_LightShaftColorTransitionRatio; },
                          [this](float v) { m_LightShaftColorTransitionRatio = v; }, 1.0f, duration)
            .SetEase(Ease::Linear)
            .SetUpdate(UpdateType::Manual)
            .OnUpdate([this] { SyncLightShaftColor(); });
}

}  // namespace Tamsel::Racing
