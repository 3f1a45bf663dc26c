#include "game/vehicles/VehicleTrackPieceAnimationController.h"

#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void VehicleTrackPieceAnimationController::TriggerTrackBoost(float duration) {
    m_TrackBoosts.push_back(duration);
    m_Car.m_VehicleContext->SetState(eVehicleStateID::SPEED_BOOST);
}

void VehicleTrackPieceAnimationController::AttachPoliceSirens(PoliceSirensAnimation* sirens,
                                                              Engine::Vector3 /*startPosition*/) {
    if (sirens == nullptr) return;
    if (m_AttachedSirens) {
        m_SirensLength += sirens->m_AnimationLength;
        return;
    }
    m_AttachedSirens = sirens;
    m_SirensLength = sirens->m_AnimationLength;
}

void VehicleTrackPieceAnimationController::AttachCashVFX(Engine::ParticleSystem* left, Engine::ParticleSystem* right) {
    m_LeftWheelCash = left;
    m_RightWheelCash = right;
    m_CashVFXPlaying = false;
}

void VehicleTrackPieceAnimationController::PlayCashVFX() {
    for (Engine::ParticleSystem* wheel : {m_LeftWheelCash.get(), m_RightWheelCash.get()}) {
        if (wheel == nullptr) continue;
        wheel->gameObject()->SetActive(true);
        wheel->main().loop = true;
        wheel->Play();
    }
    m_CashVFXPlaying = true;
}

void VehicleTrackPieceAnimationController::StopCashVFX() {
    for (Engine::ParticleSystem* wheel : {m_LeftWheelCash.get(), m_RightWheelCash.get()}) {
        if (wheel == nullptr) continue;
        wheel->main().loop = false;
        wheel->gameObject()->SetActive(false);
    }
    m_CashVFXPlaying = false;
}

}  // namespace Tamsel::Racing
