// A built-in resources source configured as a data asset:
//     {"type": "Tamsel.Assets.Builtin.BuiltinResourcesAsset", "fields": {"_path": "Templates"}}
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"
#include "framework/content/assets/AssetResourcesAsset.h"

namespace Tamsel::Assets::Builtin {

class BuiltinResourcesAsset : public AssetResourcesAsset {
public:
    /// The root path below the resources folder under which its assets lie.
    const std::string& Path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }

    static void DescribeFields(Engine::FieldTable<BuiltinResourcesAsset>& f);

protected:
    std::shared_ptr<AssetResources> Create() override;

private:
    std::string _path;
};

}  // namespace Tamsel::Assets::Builtin
