/*
 * Picks the layout of a new grid for the device the game runs on. The three GridSetup getters
 * first ask GetDeviceTypeGridSetup for the entry of the current device type, then choose inside
 * it: at random, by name, or the onboarding setup. They return pointers into
 * m_DeviceTypeGridSetup, which stay valid only while that vector is unchanged and the asset lives.
 */
#include "game/framework/definitions/NewGridSetupDataAsset.h"

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

const NewGridSetupDataAsset::DeviceTypeGridSetup* NewGridSetupDataAsset::GetDeviceTypeGridSetup(
    DeviceInfo::eDeviceType deviceType) const {
    // A lone entry is returned whatever its m_DeviceType says, so an asset with one entry left at
    // NONE still works on every device. With two or more entries the type has to match exactly.
    if (m_DeviceTypeGridSetup.size() == 1) return &m_DeviceTypeGridSetup.front();
    for (const DeviceTypeGridSetup& entry : m_DeviceTypeGridSetup)
        if (entry.m_DeviceType == deviceType) return &entry;
    return nullptr;
}

const NewGridSetupDataAsset::GridSetup* NewGridSetupDataAsset::GetRandomGridSetup() const {
    const DeviceTypeGridSetup* entry = GetDeviceTypeGridSetup(DeviceInfo::DeviceType());
    // The onboarding setup is not a fallback here: an entry with an empty list gives null even
    // when its m_FTUXSetup is filled in.
    if (entry == nullptr || entry->m_GridSetups.empty()) return nullptr;
    // The upper bound is the list's size and counts as excluded: with 3 setups the pick is 0, 1 or
    // 2, each a valid index.
    const int pick = Engine::Random::Range(0, static_cast<int>(entry->m_GridSetups.size()));
    return &entry->m_GridSetups[static_cast<std::size_t>(pick)];
}

const NewGridSetupDataAsset::GridSetup* NewGridSetupDataAsset::GetGridSetup(std::string_view name) const {
    const DeviceTypeGridSetup* entry = GetDeviceTypeGridSetup(DeviceInfo::DeviceType());
    if (entry == nullptr) return nullptr;
    for (const GridSetup& setup : entry->m_GridSetups)
        if (setup.m_Name == name) return &setup;
    // The list was searched first, so a list setup hides an onboarding setup of the same name.
    return entry->m_FTUXSetup.m_Name == name ? &entry->m_FTUXSetup : nullptr;
}

const NewGridSetupDataAsset::GridSetup* NewGridSetupDataAsset::GetFTUXGridSetup() const {
    const DeviceTypeGridSetup* entry = GetDeviceTypeGridSetup(DeviceInfo::DeviceType());
    return entry != nullptr ? &entry->m_FTUXSetup : nullptr;
}

void NewGridSetupDataAsset::StartPiecePlacement::DescribeFields(Engine::FieldTable<StartPiecePlacement>& fields) {
    fields.Field("m_WidthRatio", &StartPiecePlacement::m_WidthRatio);
    fields.Field("m_DepthRatio", &StartPiecePlacement::m_DepthRatio);
    fields.Field("m_Rotation", &StartPiecePlacement::m_Rotation);
}

void NewGridSetupDataAsset::GridSetup::DescribeFields(Engine::FieldTable<GridSetup>& fields) {
    fields.Field("m_Name", &GridSetup::m_Name);
    fields.Field("m_StartPiecePlacement", &GridSetup::m_StartPiecePlacement);
}

void NewGridSetupDataAsset::DeviceTypeGridSetup::DescribeFields(Engine::FieldTable<DeviceTypeGridSetup>& fields) {
    fields.Field("m_DeviceType", &DeviceTypeGridSetup::m_DeviceType);
    fields.Field("m_GridSetups", &DeviceTypeGridSetup::m_GridSetups);
    fields.Field("m_FTUXSetup", &DeviceTypeGridSetup::m_FTUXSetup);
}

void NewGridSetupDataAsset::DescribeFields(Engine::FieldTable<NewGridSetupDataAsset>& fields) {
    fields.Field("m_DeviceTypeGridSetup", &NewGridSetupDataAsset::m_DeviceTypeGridSetup);
}

}  // namespace Tamsel::Racing
