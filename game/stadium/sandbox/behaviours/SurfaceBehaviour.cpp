/*
 * Puts a status effect on the truck that enters the zone and lets it run out after the truck
 * leaves. Entry stores the character and its two controllers, and the other methods work through
 * these references. Zone updates start the effect again if the truck shows a different one, and
 * leaving or cleaning up clears the references. Boost surfaces bypass the status effects and use
 * the speed controller instead.
 */
#include "game/stadium/sandbox/behaviours/SurfaceBehaviour.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterSpeedController.h"
#include "game/stadium/sandbox/collisions/ZoneDetectionCasterController.h"

namespace KOVA::WorldObjects {

void SurfaceBehaviour::DescribeFields(Engine::FieldTable<SurfaceBehaviour>& fields) {
    fields.Field("m_StatusDuration", &SurfaceBehaviour::m_StatusDuration);
    fields.Field("m_CarStatus", &SurfaceBehaviour::m_CarStatus);
    fields.Field("m_SurfaceIsBoost", &SurfaceBehaviour::m_SurfaceIsBoost);
}

// A boost surface and a missing character both give false. A truck that is not the current one
// also needs a status controller that allows the effects.
bool SurfaceBehaviour::CanShowVehicleEffects() const {
    if (m_SurfaceIsBoost) return false;
    const Characters::Character* character = m_Character.get();
    if (character == nullptr) return false;
    const Characters::CarStatusController* status = m_CarStatusController.get();
    return character->IsCurrentCharacter() || (status != nullptr && status->AllowVFXWhenNotCurrentCharacter());
}

void SurfaceBehaviour::OnWithinZone(Caster* caster) {
    Characters::Character* character = caster != nullptr ? caster->GetCharacter() : nullptr;
    if (character == nullptr) return;
    m_Character = character;
    m_CarStatusController = character->GetCharacterController<Characters::CarStatusController>();
    m_CarSpeedController = character->GetCharacterController<Characters::CharacterSpeedController>();
    // A surface without boost takes neither branch when the truck may not show effects.
    if (CanShowVehicleEffects())
        StartEffect();
    else if (m_SurfaceIsBoost)
        SetActiveBoost(false);
}

void SurfaceBehaviour::OnZoneUpdate(Caster* /*caster*/) {
    const Characters::CarStatusController* status = m_CarStatusController.get();
    // Compares the effect being shown, not the status, so the effect is not started again on each
    // update while the right one is visible.
    if (CanShowVehicleEffects() && status != nullptr && status->VFXType() != m_CarStatus) StartEffect();
}

void SurfaceBehaviour::OnOutsideZone(Caster* /*caster*/) {
    // Must come before the references are reset, since EndEffect reaches the truck through the
    // stored status controller.
    if (!m_SurfaceIsBoost) EndEffect(true);
    ResetCharacterReferences();
}

void SurfaceBehaviour::StartEffect() {
    Characters::CarStatusController* status = m_CarStatusController.get();
    if (status == nullptr) return;
    // A truck that already has this status only gets its timer restarted; SetCarStatus and its
    // particle calls are skipped.
    if (status->CurrentCarStatus() == m_CarStatus)
        status->RestartCarStatusDurationTimer();
    else
        SetCarStatus();
}

void SurfaceBehaviour::SetCarStatus() {
    Characters::CarStatusController* status = m_CarStatusController.get();
    if (status == nullptr) return;
    // GOLD outranks the other statuses: a truck that has it keeps it when it drives onto a TAR
    // surface.
    if (status->CurrentCarStatus() == eCarStatus::GOLD && m_CarStatus != eCarStatus::GOLD) return;
    // TAR is the one status applied here; a surface set to anything else leaves the truck's status
    // as it was.
    if (m_CarStatus != eCarStatus::TAR) return;
    status->SetCarStatus(eCarStatus::TAR, m_StatusDuration);
    const Characters::Character* character = m_Character.get();
    const Characters::CharacterDefinition* definition =
        character != nullptr ? character->GetCharacterDefinition() : nullptr;
    // The colour comes from the character's definition; without a definition no colour is passed.
    status->EnableParticleSystem(eCarStatus::TAR, true,
                                 definition != nullptr ? std::optional(definition->TarColour()) : std::nullopt);
    status->EnableCleaningVFXs(false);
}

void SurfaceBehaviour::EndEffect(bool withTimer) {
    Characters::CarStatusController* status = m_CarStatusController.get();
    if (status == nullptr) return;
    // The timed end passes on the same duration that the status was given; the other branch turns
    // off this surface's own particle type.
    if (withTimer)
        status->EndParticleSystemWithTimer(m_StatusDuration);
    else
        status->EnableParticleSystem(m_CarStatus, false);
}

void SurfaceBehaviour::SetActiveBoost(bool active) {
    if (Characters::CharacterSpeedController* speed = m_CarSpeedController.get()) speed->TriggerBoost(active);
}

// False in one case only: the truck has GOLD and the status asked about is not GOLD. TAR against
// GOLD gives false, TAR against TAR gives true, and so does a missing controller.
bool SurfaceBehaviour::IsStatusPriority(eCarStatus carStatus) const {
    const Characters::CarStatusController* status = m_CarStatusController.get();
    return carStatus == eCarStatus::GOLD || status == nullptr || status->CurrentCarStatus() != eCarStatus::GOLD;
}

// With the character gone CanShowVehicleEffects returns false, so a zone update that follows does
// nothing until the next entry.
void SurfaceBehaviour::ResetCharacterReferences() {
    m_Character.reset();
    m_CarStatusController.reset();
    m_CarSpeedController.reset();
}

void SurfaceBehaviour::CleanUp() {
    WorldObjectBehavior::CleanUp();
    ResetCharacterReferences();
}

}  // namespace KOVA::WorldObjects
