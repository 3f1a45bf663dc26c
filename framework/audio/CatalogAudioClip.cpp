/*
 * Load asks the synchronous catalog for a key and, on success, records the key, length and loaded
 * flag together. Unload uses that recorded key to release the catalog's load, then clears the clip
 * and both times.
 */
#include "framework/audio/CatalogAudioClip.h"

#include <exception>

#include "engine/assets/Catalogs.h"
#include "engine/audio/AudioClip.h"
#include "framework/content/assets/catalogs/SyncCatalogs.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Audio {

namespace {

constexpr std::string_view kCatalogVoiceoverLogTag = "CatalogVoiceover";

}  // namespace

namespace CatalogClipAccess {

std::shared_ptr<Engine::AudioClip> LoadAsset(std::string_view key) {
    // A key the catalog does not know becomes null here, without a load being started.
    if (!Engine::AssetCatalog::Catalogs::Exists(key)) return nullptr;
    return Catalogs::SyncCatalogs::LoadAsset<Engine::AudioClip>(key);
}

void Release(std::string_view key) { Catalogs::SyncCatalogs::Release(key); }

}  // namespace CatalogClipAccess

bool CatalogAudioClip::Load(std::string_view path) {
    try {
        std::shared_ptr<Engine::AudioClip> clip = CatalogClipAccess::LoadAsset(path);
        if (clip == nullptr)
            Debugging::Detamsel::LogFormat(kCatalogVoiceoverLogTag, "Voiceover {0} not found", path);
        else
            Audio = std::move(clip);
    } catch (const std::exception&) {
        // A load that throws is logged like a missing key, so callers see a result and not an
        // exception.
        Debugging::Detamsel::LogFormat(kCatalogVoiceoverLogTag, "Voiceover {0} not found", path);
    }
    if (Audio == nullptr) return false;
    Path = std::string(path);
    Duration = Audio->length();
    _isLoaded = true;
    return true;
}

void CatalogAudioClip::Unload() {
    // This check keeps a second Unload from releasing the same key twice.
    if (!_isLoaded || Audio == nullptr) return;
    CatalogClipAccess::Release(Path);
    _isLoaded = false;
    Audio.reset();
    Duration = 0.0f;
    CurrentTime = 0.0f;
}

}  // namespace Tamsel::Audio
