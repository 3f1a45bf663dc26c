/*
 * Puts a track's unlock state in a shared TrackStatus instead of the base's plain members. Load
 * fills m_Status, and until that has succeeded the getters fall back and the setters do nothing.
 * Each setter writes the status to the save at once under the track's id.
 */
#include "game/framework/definitions/TrackDefinition.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/definitions/TrackStatus.h"

namespace Tamsel::Racing {

TrackDefinition::TrackDefinition() = default;
TrackDefinition::~TrackDefinition() = default;

// A track whose status has not been loaded counts as locked.
bool TrackDefinition::Unlocked() const { return m_Status && m_Status->m_Unlocked; }

void TrackDefinition::SetUnlocked(bool unlocked) {
    if (!m_Status) return;
    m_Status->m_Unlocked = unlocked;
    m_Status->Save(ID());
}

Platform::DateTime TrackDefinition::UnlockedDateTime() const {
    // Without a status the answer is the current time, so two calls can differ.
    return m_Status ? m_Status->m_UnlockedDateTime : Platform::DateTime::Now();
}

void TrackDefinition::SetUnlockedDateTime(Platform::DateTime dateTime) {
    if (!m_Status) return;
    m_Status->m_UnlockedDateTime = dateTime;
    m_Status->Save(ID());
}

bool TrackDefinition::IsVariantTrack(int& index) const {
    // The suffix may stand anywhere in the id, and the order of the array decides, not the place
    // in the id: "Loop_Red_Blue" gives 1 for "_Blue", since that is tested before "_Red". The
    // match is case-sensitive.
    for (std::size_t i = 0; i < VARIANT_SUFFIXES.size(); ++i)
        if (m_ID.find(VARIANT_SUFFIXES[i]) != std::string::npos) {
            index = static_cast<int>(i);
            return true;
        }
    index = -1;
    return false;
}

std::string TrackDefinition::LocalizedNameKey() const {
    int index = -1;
    if (IsVariantTrack(index)) return std::string(VARIANT_LOCALIZATION_KEYS[static_cast<std::size_t>(index)]);
    return m_LocalizedNameKey;
}

void TrackDefinition::Load() {
    // A null result leaves the present status in place.
    if (auto status = TrackStatus::Load(ID())) m_Status = std::move(status);
}

void TrackDefinition::Save() {
    // An empty id would give a save key that no single track owns, so nothing is written.
    if (ID().empty() || !m_Status) return;
    m_Status->Save(ID());
}

void TrackDefinition::DescribeFields(Engine::FieldTable<TrackDefinition>& f) {
    f.Field("m_ID", &TrackDefinition::m_ID);
    f.Field("m_LocalizedNameKey", &TrackDefinition::m_LocalizedNameKey);
    f.Field("m_RewardOfDayPresentationVoiceOver", &TrackDefinition::m_RewardOfDayPresentationVoiceOver);
    f.Field("m_RewardUnlockVoiceOver", &TrackDefinition::m_RewardUnlockVoiceOver);
}

}  // namespace Tamsel::Racing
