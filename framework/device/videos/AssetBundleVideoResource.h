// A video resource whose clip comes from an asset pack on disk: the pack's
// path relative to the persistent data folder or, failing that, the
// streaming-assets folder ("${Application.platform}" in it stands for the
// platform's folder name), and the clip's name inside the pack. A pack
// already loaded under the path's file name is used as it is. A path that
// would lead out of those folders is refused (logged); a pack found nowhere
// leaves the resource without a clip.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/device/videos/VideoResource.h"

namespace Engine {
class AssetPack;
}

namespace Tamsel::Videos::Assets {

class AssetBundleVideoResource : public VideoResource {
public:
    static constexpr std::string_view PlatformToken = "${Application.platform}";

    std::string _assetBundlePath;
    std::string _assetKey;

    ~AssetBundleVideoResource() override;
    /// Lets the clip go.
    void Unload();
    /// Unload, then the pack with everything loaded from it.
    void Dispose();

    /// The loaded pack named `name` (ignoring case), or null. A null name raises std::invalid_argument ("name").
    static Engine::AssetPack* GetLoadedAssetPack(const char* name);
    /// The file of the pack: the persistent copy first, then the streaming one; none when neither exists or
    /// the path leads out of its folder. A null path raises std::invalid_argument ("relativePath").
    static std::optional<std::filesystem::path> GetAssetPackPath(const char* relativePath);
    /// Whether the application service's streaming assets hold the file. A null uri raises
    /// std::invalid_argument ("uri").
    static bool FileExistsInStreamingAssets(const char* uri);

    static void DescribeFields(Engine::FieldTable<AssetBundleVideoResource>& f);

protected:
    const std::shared_ptr<Engine::VideoClip>& GetVideoClip() const override;

private:
    mutable Engine::AssetPack* _assetBundle = nullptr;
    mutable std::shared_ptr<Engine::VideoClip> _videoClip;
};

}  // namespace Tamsel::Videos::Assets
