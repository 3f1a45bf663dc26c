// A single spoken line whose clip comes from the voice-over pack of the
// current locale: "<BaseFileName>.<locale id in lower case>.<FileExtension>"
// for the first ID of the locale's fallback chain that has a file, looked
// for first in the app's data folder and then in its streaming assets,
// under <RelativePath><platform folder>/. One pack is open for every line of
// this kind; it is closed (with every clip loaded from it) when the locale
// changes. A pack holds data only and is read defensively: one that cannot
// be opened gives no clip and an error naming it, once per locale.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/audio/voiceovers/assets/VoiceoverResource.h"

namespace Engine {
class AssetPack;
}

namespace Tamsel::Audio::Voiceovers::Initialization {
struct AssetPackSettings;
}

namespace Tamsel::Audio::Voiceovers::Assets {

class AssetPackVoiceover : public VoiceoverResource {
public:
    /// The current locale's ID; none without a service or a current locale.
    static std::optional<std::string> GetActiveLocaleID();
    /// The pack settings of the voice-over package's settings; null when absent.
    static const Initialization::AssetPackSettings* GetSettings();
    /// The pack file for the current locale chain; none when no ID has one.
    /// A null settings record raises ArgumentNullException ("settings").
    static std::optional<std::filesystem::path> GetAssetPackPath(const Initialization::AssetPackSettings* settings);
    /// Whether a file exists under the streaming assets; a null uri raises ArgumentNullException ("uri").
    static bool FileExistsInStreamingAssets(const char* uri);
    static bool FileExistsInStreamingAssets(std::string_view uri);
    static std::vector<std::string> GetFallbackLocaleIdentifiers();
    /// "ES_LA" gives "es-419", the Brazilian legacy folder "pt", anything else
    /// the text with "-" for "_" in lower case; none for none.
    static std::optional<std::string> ConvertLegacyLocaleID(const std::optional<std::string>& id);
    /// The folder name of the platform the app runs as.
    static std::string PlatformFolderName();
    /// Closes the shared pack and forgets its locale (engine reset, tests).
    static void CloseSharedAssetPack();
    /// The pack open now, or null.
    static Engine::AssetPack* SharedAssetPack();

    const std::string& AudioClipName() const { return _audioClipName; }
    void SetAudioClipName(std::string name) { _audioClipName = std::move(name); }

    static void DescribeFields(Engine::FieldTable<AssetPackVoiceover>& f);

protected:
    std::shared_ptr<Engine::AudioClip> GetAudioClip() override;

private:
    std::shared_ptr<Engine::AudioClip> _audioClip;
    std::string _audioClipName;
    std::string m_ClipLocaleID;  // the locale the clip was loaded for
};

}  // namespace Tamsel::Audio::Voiceovers::Assets
