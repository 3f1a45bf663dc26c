// A pack source configured as a data asset. Its path may start with a
// variable for one of the app's folders, replaced wherever it occurs:
//     {"type": "Tamsel.Assets.Bundles.BundleResourcesAsset", "fields": {
//        "_path": "[StreamingAssets]/Bundles/LinuxPlayer/testassets.engine3d", "_destroyAssetsOnUnload": true}}
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "framework/content/assets/AssetResourcesAsset.h"

namespace Tamsel::Assets::Bundles {

class BundleResources;

class BundleResourcesAsset : public AssetResourcesAsset {
public:
    static constexpr std::string_view PERSISTENT_DATA_VARIABLE = "[PersistentData]";
    static constexpr std::string_view STREAMING_ASSETS_VARIABLE = "[StreamingAssets]";

    /// The variables and the folders they stand for (read when first needed).
    static const std::map<std::string, std::string>& PathVariables();
    /// The path with every variable replaced by its folder.
    static std::string EvaluatePath(std::string_view path);

    const std::string& Path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }
    bool DestroyAssetsOnUnload() const { return _destroyAssetsOnUnload; }
    void SetDestroyAssetsOnUnload(bool value) { _destroyAssetsOnUnload = value; }

    /// Opens and closes the pack of the source it made (when there is one).
    void Load();
    void Unload();

    static void DescribeFields(Engine::FieldTable<BundleResourcesAsset>& f);

protected:
    std::shared_ptr<AssetResources> Create() override;

private:
    BundleResources* Source() const;

    std::string _path;                    // the pack file, possibly with a folder variable
    bool _destroyAssetsOnUnload = false;  // objects loaded from the pack are destroyed when it closes
};

}  // namespace Tamsel::Assets::Bundles
