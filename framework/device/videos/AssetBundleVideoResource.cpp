/*
 * Finds the clip lazily: the first request for it looks for an already loaded pack, then for a
 * pack file on disk, and loads the clip from whichever turns up. Pack and clip are cached in
 * mutable members, so later requests return them without a search. Unload drops just the clip,
 * while Dispose also unloads the pack; after either, the next request fills the cache again.
 */
#include "framework/device/videos/AssetBundleVideoResource.h"

#include <stdexcept>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/assets/AssetPack.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/video/VideoClip.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/platforms/IApplicationService.h"
#include "framework/device/platforms/PlatformDirectoryResolver.h"
#include "framework/device/videos/TextCompare.h"

namespace Tamsel::Videos::Assets {

namespace {

// Searching resumes behind the inserted name, so the replacement text is never scanned itself.
// With a platform name of "iOS", "packs/${Application.platform}/a" becomes "packs/iOS/a" and the
// next search starts at 6 + 3 = 9.
std::string WithPlatform(std::string path) {
    const std::string platform =
        Tamsel::Platform::PlatformDirectoryResolver::GetPlatformName(Engine::Application::platform());
    for (auto at = path.find(AssetBundleVideoResource::PlatformToken); at != std::string::npos;
         at = path.find(AssetBundleVideoResource::PlatformToken, at + platform.size()))
        path.replace(at, AssetBundleVideoResource::PlatformToken.size(), platform);
    return path;
}

}  // namespace

// Does not unload the pack, which is held by a plain pointer; Dispose is the call that does.
AssetBundleVideoResource::~AssetBundleVideoResource() = default;

Engine::AssetPack* AssetBundleVideoResource::GetLoadedAssetPack(const char* name) {
    if (name == nullptr) throw std::invalid_argument("name");
    for (Engine::AssetPack* pack : Engine::AssetPack::GetAllLoadedAssetPacks())
        if (pack != nullptr && EqualsIgnoringCase(pack->name(), name)) return pack;
    return nullptr;
}

bool AssetBundleVideoResource::FileExistsInStreamingAssets(const char* uri) {
    if (uri == nullptr) throw std::invalid_argument("uri");
    // Without an application service the answer is false, so GetAssetPackPath can then find
    // persistent copies only.
    std::shared_ptr<Tamsel::Platform::IApplicationService> application;
    if (!Tamsel::Core::CoreServices::TryGet(application)) return false;
    return application->StreamingAssets().FileExists(uri);
}

std::optional<std::filesystem::path> AssetBundleVideoResource::GetAssetPackPath(const char* relativePath) {
    if (relativePath == nullptr) throw std::invalid_argument("relativePath");
    // The check runs on the path with the platform already filled in, and before the joins below,
    // because joining an absolute path would replace the base folder.
    const std::string path = WithPlatform(relativePath);
    // A pack path leads into its folder only: no parent steps, no absolute path, no planted link out.
    if (!Engine::FileUtil::IsSafeRelativePath(path)) {
        Engine::Debug::LogErrorFormat(
            "AssetBundleVideoResource: the pack path '{0}' leads out of its folder and is refused.", path);
        return std::nullopt;
    }
    const std::filesystem::path persistent = Engine::Application::persistentDataPath() / path;
    // With the error code, a failed file query counts as no file instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(persistent, ec) &&
        Engine::FileUtil::IsReallyInside(persistent, Engine::Application::persistentDataPath()))
        return persistent;
    const std::filesystem::path streaming = Engine::Application::streamingAssetsPath() / path;
    if (FileExistsInStreamingAssets(streaming.string().c_str()) &&
        Engine::FileUtil::IsReallyInside(streaming, Engine::Application::streamingAssetsPath()))
        return streaming;
    return std::nullopt;
}

const std::shared_ptr<Engine::VideoClip>& AssetBundleVideoResource::GetVideoClip() const {
    // A pack that is not found leaves the pointer null, so each later call searches again.
    if (_assetBundle == nullptr && !_assetBundlePath.empty()) {
        // Packs are named after their file without its extension.
        const std::string fileName = std::filesystem::path(WithPlatform(_assetBundlePath)).stem().string();
        // Just the last extension is dropped: "packs/intro.v2.bundle" is looked up as "intro.v2".
        _assetBundle = GetLoadedAssetPack(fileName.c_str());
        if (_assetBundle == nullptr)
            if (const auto file = GetAssetPackPath(_assetBundlePath.c_str()))
                _assetBundle = Engine::AssetPack::LoadFromFile(*file);
    }
    // After Unload this reloads the clip from the pack still held.
    if (_assetBundle != nullptr && !_videoClip) _videoClip = _assetBundle->LoadAsset<Engine::VideoClip>(_assetKey);
    return _videoClip;
}

void AssetBundleVideoResource::Unload() { _videoClip.reset(); }

void AssetBundleVideoResource::Dispose() {
    Unload();
    if (_assetBundle != nullptr) _assetBundle->Unload(true);
    // Cleared so that a second Dispose does not unload the pack again.
    _assetBundle = nullptr;
}

void AssetBundleVideoResource::DescribeFields(Engine::FieldTable<AssetBundleVideoResource>& f) {
    f.Field("_assetBundlePath", &AssetBundleVideoResource::_assetBundlePath);
    f.Field("_assetKey", &AssetBundleVideoResource::_assetKey);
}

}  // namespace Tamsel::Videos::Assets
