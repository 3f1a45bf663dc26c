/*
 * Lists the fields through which the package's settings and the file name parts of its packs are
 * read, the parts nested as one field within the settings.
 */
#include "framework/audio/voiceovers/initialization/VoiceoversSettings.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Audio::Voiceovers::Initialization {

void AssetPackSettings::DescribeFields(Engine::FieldTable<AssetPackSettings>& f) {
    f.Field("BaseFileName", &AssetPackSettings::BaseFileName);
    f.Field("FileExtension", &AssetPackSettings::FileExtension);
    f.Field("RelativePath", &AssetPackSettings::RelativePath);
}

void VoiceoversSettings::DescribeFields(Engine::FieldTable<VoiceoversSettings>& f) {
    // The field names here leave out the members' m_ prefix.
    f.Field("AssetPackSettings", &VoiceoversSettings::m_AssetPackSettings);
    f.Field("IsAudioEnabled", &VoiceoversSettings::m_IsAudioEnabled);
}

}  // namespace Tamsel::Audio::Voiceovers::Initialization
