// The voice-over package's settings: whether voice-overs sound at all, and
// where the voice-over packs of each locale are found.
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/initialization/ModuleSettings.h"

namespace Tamsel::Audio::Voiceovers::Initialization {

/// The file name parts of the voice-over packs:
/// <RelativePath><platform folder>/<BaseFileName>.<locale id>.<FileExtension>.
struct AssetPackSettings {
    std::string BaseFileName = "voiceovers";
    std::string FileExtension = "engine3d";
    std::string RelativePath = "Bundles/";

    static void DescribeFields(Engine::FieldTable<AssetPackSettings>& f);
};

class VoiceoversSettings : public Tamsel::Initialization::ModuleSettings {
public:
    const AssetPackSettings& GetAssetPackSettings() const { return m_AssetPackSettings; }
    AssetPackSettings& GetAssetPackSettings() { return m_AssetPackSettings; }
    bool IsAudioEnabled() const { return m_IsAudioEnabled; }
    void SetIsAudioEnabled(bool enabled) { m_IsAudioEnabled = enabled; }

    static void DescribeFields(Engine::FieldTable<VoiceoversSettings>& f);

private:
    AssetPackSettings m_AssetPackSettings;
    bool m_IsAudioEnabled = true;  // voice-overs sound; off, lines run their course silently
};

}  // namespace Tamsel::Audio::Voiceovers::Initialization
