// The catalog source configured as a data asset:
//     {"type": "Tamsel.Assets.Catalog.CatalogResourcesAsset"}
#pragma once

#include "framework/content/assets/AssetResourcesAsset.h"

namespace Tamsel::Assets::Catalog {

class CatalogResourcesAsset : public AssetResourcesAsset {
protected:
    std::shared_ptr<AssetResources> Create() override;
};

}  // namespace Tamsel::Assets::Catalog
