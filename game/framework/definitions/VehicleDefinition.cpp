/*
 * Decides whether a car is unlocked by laying run-time and content rules over a saved record, and
 * writes that record back after each change. The name of the vehicle id is the root of it: it keys
 * the record and begins the visual's catalog key. Load, which Initialize calls, has to come first.
 * Until then there is no record, so the setters of saved values do nothing and Unlocked rests on
 * the lock flags and the id alone.
 */
#include "game/framework/definitions/VehicleDefinition.h"

#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_FIELD(Voiceover, "VehicleDefinition", "m_CarNameVoiceOver");
RALLUX_CONTENT_FIELD(Voiceover, "VehicleDefinition", "m_CarOfDayPresentationVoiceOver");
RALLUX_CONTENT_FIELD(Voiceover, "VehicleDefinition", "m_CarUnlockVoiceOver");
RALLUX_CONTENT_FIELD(Voiceover, "VehicleDefinition", "m_CarNameVersusVoiceOver");

std::string VehicleDefinition::ID() const { return std::string(Engine::EnumName(m_ID)); }

std::string VehicleDefinition::VisualPath() const { return ID() + std::string(VISUAL_NAME); }

// For an id named X this gives "XVisualLowPoly", or plain "XVisual" when the car has no low-detail
// visual, so callers need not test the flag themselves.
std::string VehicleDefinition::LowPolyVisualPath() const {
    return m_HasLowPoly ? VisualPath() + std::string(LOW_POLY_SUFFIX) : VisualPath();
}

// The order matters: the force lock beats even an always-unlocked car, and the saved flag counts
// last. Monster trucks are told by the last two digits of the id: 149 falls through to the saved
// flag, 150 is unlocked at once.
bool VehicleDefinition::Unlocked() const {
    if (m_ForceLocked) return false;
    if (IsMonsterTruck() || m_AlwaysUnlocked) return true;
    return m_Status && m_Status->m_Unlocked;
}

// Leaves the unlock time as it was; SetUnlockedDateTime changes that with a save of its own.
void VehicleDefinition::SetUnlocked(bool unlocked) {
    if (m_AlwaysUnlocked || !m_Status) return;
    m_Status->m_Unlocked = unlocked;
    m_Status->Save(ID());
}

void VehicleDefinition::SetShownInGarage(bool shown) {
    if (!m_Status) return;
    m_Status->m_ShownInGarage = shown;
    m_Status->Save(ID());
}

Platform::DateTime VehicleDefinition::UnlockedDateTime() const {
    return m_Status ? m_Status->m_UnlockedDateTime : Platform::DateTime::Now();
}

void VehicleDefinition::SetUnlockedDateTime(Platform::DateTime dateTime) {
    if (!m_Status) return;
    m_Status->m_UnlockedDateTime = dateTime;
    m_Status->Save(ID());
}

// The held record is replaced as a whole; a null result would keep the one already held.
void VehicleDefinition::Load() {
    if (auto status = VehicleStatus::Load(ID())) m_Status = std::move(status);
}

void VehicleDefinition::Save() {
    if (ID().empty() || !m_Status) return;
    m_Status->Save(ID());
}

// Unlike SetUnlocked, this also writes the flag of an always-unlocked car, and it stops at an id
// without a name, which would give a save key that names no car.
void VehicleDefinition::SaveUnlock() {
    if (ID().empty() || !m_Status) return;
    m_Status->m_Unlocked = true;
    m_Status->Save(ID());
}

// The stats are checked even when the id is missing; a missing id is logged, not refused.
void VehicleDefinition::OnAfterDeserialize() {
    m_VehicleStats.ValidatedVehicleEdges(this);
    if (m_ID == GameEnums::eVehicleID::NONE)
        Debugging::Detamsel::LogWarningFormat("VehicleDefinition", this, "The car definition {0} names no vehicle id.",
                                              name());
}

// The ramp texture, the status and the force lock have no entry because they are set at run time.
void VehicleDefinition::DescribeFields(Engine::FieldTable<VehicleDefinition>& f) {
    using D = VehicleDefinition;
    f.Field("m_ID", &D::m_ID);
    f.Field("m_VehicleCollection", &D::m_VehicleCollection);
    f.Field("m_VehicleStats", &D::m_VehicleStats);
    f.Field("m_HasLowPoly", &D::m_HasLowPoly);
    f.Field("_isNewVehicle", &D::_isNewVehicle);
    f.Field("m_RacingUIColorRampIndex", &D::m_RacingUIColorRampIndex);
    f.Field("m_CarSelectionCarSpriteName", &D::m_CarSelectionCarSpriteName);
    f.Field("m_RacingUIIconSpriteName", &D::m_RacingUIIconSpriteName);
    f.Field("m_TrayIconSpriteName", &D::m_TrayIconSpriteName);
    f.Field("_customScaleAnchorMultiplier", &D::_customScaleAnchorMultiplier);
    f.Field("_customLoadingScreenScaleAnchorMultiplier", &D::_customLoadingScreenScaleAnchorMultiplier);
    f.Field("m_CarNameVoiceOver", &D::m_CarNameVoiceOver);
    f.Field("m_CarOfDayPresentationVoiceOver", &D::m_CarOfDayPresentationVoiceOver);
    f.Field("m_CarUnlockVoiceOver", &D::m_CarUnlockVoiceOver);
    f.Field("m_CarNameVersusVoiceOver", &D::m_CarNameVersusVoiceOver);
    f.Field("m_CarDrivesOffToGarageSfx", &D::m_CarDrivesOffToGarageSfx);
    f.Field("m_AlwaysUnlocked", &D::m_AlwaysUnlocked);
    f.Field("_isFeatured", &D::_isFeatured);
    f.Field("_isFeaturedLead", &D::_isFeaturedLead);
}

}  // namespace Tamsel::Racing
