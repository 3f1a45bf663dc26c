#include "game/audio/players/EngineSFXSettings.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "game/audio/RXAudioManager.h"

namespace Tamsel::Racing::Audio {

RALLUX_CONTENT_NAMES(DataAsset, EngineSFXSettings::RESOURCE_PATH);

std::shared_ptr<Engine::AudioClip> EngineSFXSettings::ClipData::GetAudioClip(
    GameEnums::eVehicleSFXCollection vehicleCollection) const {
    if (RXAudioManager::IsInstanceNull()) return nullptr;
    if (auto clip = RXAudioManager::GetSFXClip(ClipPrefix + std::string(Engine::EnumName(vehicleCollection))))
        return clip;
    if (auto clip = RXAudioManager::GetSFXClip(ClipPrefix + std::string(Engine::EnumName(FALLBACK_VEHICLE_COLLECTION))))
        return clip;
    Debugging::Detamsel::LogError("[EngineSFXSettings] Cannot find audio clip of prefix: " + ClipPrefix);
    return nullptr;
}

const EngineSFXSettings::StateSFXData* EngineSFXSettings::GetStateSFXData(eEngineState engineState) const {
    for (const StateSFXData& data : StateSFXDatas)
        if (data.EngineState == engineState) return &data;
    return nullptr;
}

void EngineSFXSettings::GetEngineClips(eEngineState engineState, GameEnums::eVehicleSFXCollection vehicleCollection,
                                       std::vector<EngineClip>& engineClips) const {
    engineClips.clear();
    const StateSFXData* data = GetStateSFXData(engineState);
    if (data == nullptr) return;
    for (const ClipData& clipData : data->ClipDatas)
        if (auto clip = clipData.GetAudioClip(vehicleCollection))
            engineClips.push_back({std::move(clip), clipData.IsLooping});
}

void EngineSFXSettings::ClipData::DescribeFields(Engine::FieldTable<ClipData>& f) {
    f.Field("ClipPrefix", &ClipData::ClipPrefix);
    f.Field("IsLooping", &ClipData::IsLooping);
}

void EngineSFXSettings::StateSFXData::DescribeFields(Engine::FieldTable<StateSFXData>& f) {
    f.Field("EngineState", &StateSFXData::EngineState);
    f.Field("ClipDatas", &StateSFXData::ClipDatas);
}

void EngineSFXSettings::DescribeFields(Engine::FieldTable<EngineSFXSettings>& f) {
    f.Field("StateSFXDatas", &EngineSFXSettings::StateSFXDatas);
}

}  // namespace Tamsel::Racing::Audio
