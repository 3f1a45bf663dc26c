#include "game/vehicles/VehicleComponent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/FieldCodecs.h"
#include "engine/render/ParticleSystem.h"
#include "framework/tracks/events/TrackAttachedEvent.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleForceLateralVelocity.h"

namespace Tamsel::Racing {

void StatsModifiers::DescribeFields(Engine::FieldTable<StatsModifiers>& f) {
    f.Field("m_Distance", &StatsModifiers::m_Distance);
    f.Field("m_AutoHandleDuration", &StatsModifiers::m_AutoHandleDuration);
    f.Field("m_IsInvulnerable", &StatsModifiers::m_IsInvulnerable);
}

bool VehicleStatsHandler::IsInvulnerable() const {
    return std::any_of(m_Modifiers.begin(), m_Modifiers.end(),
                       [](const ModifierPtr& m) { return m && m->m_IsInvulnerable; });
}

void VehicleStatsHandler::AddModifier(const ModifierPtr& modifier, bool addOnlyOnce) {
    if (!modifier || m_ModifiersLocked) return;
    if (addOnlyOnce && std::find(m_Modifiers.begin(), m_Modifiers.end(), modifier) != m_Modifiers.end()) return;
    m_Modifiers.push_back(modifier);
}

void VehicleStatsHandler::RemoveModifier(const ModifierPtr& modifier, bool /*doUpdate*/) {
    auto it = std::find(m_Modifiers.begin(), m_Modifiers.end(), modifier);
    if (it != m_Modifiers.end()) m_Modifiers.erase(it);
}

void VehicleStatsHandler::RemoveAllModifiersOfType(const ModifierPtr& modifier) { std::erase(m_Modifiers, modifier); }

void VehicleTrackPieceAnimationController::TriggerTrackBoost(float duration) {
    m_TrackBoosts.push_back(duration);
    m_Context.SetState(eVehicleStateID::SPEED_BOOST);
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

void VehicleParticleSystemHandler::PlayParticles(eVFXType type, Engine::Color /*colour*/,
                                                 std::optional<float> /*duration*/) {
    ++m_PlayCount;
    if (!IsPlaying(type)) m_Playing.push_back(type);
}

void VehicleParticleSystemHandler::StopParticles(eVFXType type, bool /*clearEmittedParticles*/) {
    std::erase(m_Playing, type);
}

void VehicleParticleSystemHandler::ToggleParticles(eVFXType type) {
    if (IsPlaying(type))
        StopParticles(type, false);
    else
        PlayParticles(type, Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, std::nullopt);
}

bool VehicleParticleSystemHandler::IsPlaying(eVFXType type) const {
    return std::find(m_Playing.begin(), m_Playing.end(), type) != m_Playing.end();
}

VehicleComponent::VehicleComponent() = default;

bool IsPhysicsSimulation(std::string_view stateID) {
    return stateID == "PHYSICS_SIMULATION" || stateID == "AIR_BOOST" || stateID == "KNOCK_OUT";
}

GameEnums::eVehicleID VehicleComponent::VehicleID() const {
    return m_VehicleDefinition ? m_VehicleDefinition->VehicleID() : GameEnums::eVehicleID::NONE;
}

GameEnums::eVehicleSFXCollection VehicleComponent::VehicleSFXCollection() const {
    return m_VehicleDefinition ? m_VehicleDefinition->VehicleSFXCollection() : GameEnums::eVehicleSFXCollection::NONE;
}

TRVehicleBase* VehicleComponent::VehicleBase() const { return static_cast<TRVehicleBase*>(m_VehicleBase.get()); }

void VehicleComponent::SetVehicleBase(TRVehicleBase* follower) { m_VehicleBase = follower; }

void VehicleComponent::ShowCameraVignette(eTrackEffectVignette vignette) {
    if (!IsCameraVignetteShown(vignette)) m_ShownVignettes.push_back(vignette);
}

void VehicleComponent::HideCameraVignette(eTrackEffectVignette vignette) { std::erase(m_ShownVignettes, vignette); }

bool VehicleComponent::IsCameraVignetteShown(eTrackEffectVignette vignette) const {
    return std::find(m_ShownVignettes.begin(), m_ShownVignettes.end(), vignette) != m_ShownVignettes.end();
}

bool VehicleComponent::AttachToTrackPiece(Engine::Component* trackPiece, Engine::Vector3 position,
                                          bool snapToTrackPath) {
    if (trackPiece == nullptr) return false;
    m_AttachRequests.push_back({trackPiece, position, snapToTrackPath});
    m_IsAttachedToTrack = true;
    return true;
}

void OffGroundVehicleSimulationHandlerHelper::SetLaunchVelocity(TRVehicleBase* vehicleBase, Engine::Vector3 forward,
                                                                float trajectoryAngle, float tilesLaunchDistance,
                                                                bool includeMinimumTileDistance) {
    VehicleComponent* car = vehicleBase ? vehicleBase->GetVehicleComponent() : nullptr;
    if (car == nullptr) return;
    car->m_VehicleSimulationData.m_Launches.push_back(
        {forward, trajectoryAngle, tilesLaunchDistance, includeMinimumTileDistance});
    car->m_VehicleContext.SetState(eVehicleStateID::KNOCK_OUT);
}

void TRVehicleBase::SetVehicleComponent(VehicleComponent* car) {
    m_VehicleComponent = car;
    if (car != nullptr) car->SetVehicleBase(this);
}

float TRVehicleBase::GetCurrentTrackRatio() const {
    const Gameplay::Tracks::Track::TrackPath* path = CurrentTrackPath();
    if (path == nullptr) return std::numeric_limits<float>::quiet_NaN();
    const float length = path->Length();
    return length > 0.0f ? std::clamp(CurrentDistance() / length, 0.0f, 1.0f) : 0.0f;
}

float TRVehicleBase::GetCurrentTrackPathRatio() const {
    const float r = GetCurrentTrackRatio();
    return IsTowardEnd() ? r : 1.0f - r;
}

bool TRVehicleBase::MoveBy(float distance) {
    const bool moved = VehicleBase::MoveBy(distance);
    RXN::VehicleForceLateralVelocity* push = GetComponent<RXN::VehicleForceLateralVelocity>();
    if (push == nullptr && m_VehicleComponent)
        push = m_VehicleComponent->GetComponent<RXN::VehicleForceLateralVelocity>();
    if (push != nullptr) {
        float lateral = 0.0f;
        push->GetAndResetLateralVelocity(lateral);
        m_LateralVelocity += lateral;
    }
    m_OnVehicleMoved.Invoke(this);
    return moved;
}

void TRVehicleBase::TriggerAllTrackAttachedEvents(const std::vector<TrackAttachedEvent*>* events) {
    const Gameplay::Tracks::Track::TrackPath* previous = m_PreviousMoveByTrackPath.get();
    if (events == nullptr || previous == nullptr || previous == CurrentTrackPath()) {
        VehicleBase::TriggerAllTrackAttachedEvents(events);
        return;
    }
    std::vector<TrackAttachedEvent*> ordered(*events);
    std::stable_partition(ordered.begin(), ordered.end(), [previous](const TrackAttachedEvent* e) {
        return e != nullptr && e->TrackPath() == previous;
    });
    VehicleBase::TriggerAllTrackAttachedEvents(&ordered);
}

}  // namespace Tamsel::Racing
