#include "framework/audio/CatalogAudioClip.h"

#include <exception>
#include <map>
#include <vector>

#include "engine/Application.h"
#include "engine/assets/Catalogs.h"
#include "engine/audio/AudioClip.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Audio {

namespace {

constexpr std::string_view kCatalogVoiceoverLogTag = "CatalogVoiceover";

using CatalogClipHandle = Engine::AssetCatalog::AsyncOperationHandle<Engine::AudioClip>;

// The loads held per key, each released once.
std::map<std::string, std::vector<CatalogClipHandle>, std::less<>>& CatalogClipLoads() {
    static std::map<std::string, std::vector<CatalogClipHandle>, std::less<>> s_Loads;
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Audio.CatalogClipAccess", [] { s_Loads.clear(); });
        return true;
    }();
    (void)s_HookAdded;
    return s_Loads;
}

}  // namespace

namespace CatalogClipAccess {

std::shared_ptr<Engine::AudioClip> LoadAsset(std::string_view key) {
    using Engine::AssetCatalog::Catalogs;
    if (!Catalogs::Exists(key)) return nullptr;
    CatalogClipHandle handle = Catalogs::LoadAssetAsync<Engine::AudioClip>(key);
    std::shared_ptr<Engine::AudioClip> clip = handle.WaitForCompletion();
    if (clip == nullptr) {
        if (handle.IsValid()) Catalogs::Release(handle);
        return nullptr;
    }
    CatalogClipLoads()[std::string(key)].push_back(std::move(handle));
    return clip;
}

void Release(std::string_view key) {
    auto& loads = CatalogClipLoads();
    auto it = loads.find(key);
    if (it == loads.end() || it->second.empty()) return;
    CatalogClipHandle handle = std::move(it->second.back());
    it->second.pop_back();
    if (it->second.empty()) loads.erase(it);
    if (handle.IsValid()) Engine::AssetCatalog::Catalogs::Release(handle);
}

}  // namespace CatalogClipAccess

bool CatalogAudioClip::Load(std::string_view path) {
    try {
        std::shared_ptr<Engine::AudioClip> clip = CatalogClipAccess::LoadAsset(path);
        if (clip == nullptr)
            Debugging::Detamsel::LogFormat(kCatalogVoiceoverLogTag, "Voiceover {0} not found", path);
        else
            Audio = std::move(clip);
    } catch (const std::exception&) {
        Debugging::Detamsel::LogFormat(kCatalogVoiceoverLogTag, "Voiceover {0} not found", path);
    }
    if (Audio == nullptr) return false;
    Path = std::string(path);
    Duration = Audio->length();
    _isLoaded = true;
    return true;
}

void CatalogAudioClip::Unload() {
    if (!_isLoaded || Audio == nullptr) return;
    CatalogClipAccess::Release(Path);
    _isLoaded = false;
    Audio.reset();
    Duration = 0.0f;
    CurrentTime = 0.0f;
}

}  // namespace Tamsel::Audio
