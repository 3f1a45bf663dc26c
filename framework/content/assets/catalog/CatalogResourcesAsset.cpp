/*
 * Lets a data asset select the catalog source: each Create call makes a new CatalogResources.
 */
#include "framework/content/assets/catalog/CatalogResourcesAsset.h"

#include "framework/content/assets/catalog/CatalogResources.h"

namespace Tamsel::Assets::Catalog {

std::shared_ptr<AssetResources> CatalogResourcesAsset::Create() { return std::make_shared<CatalogResources>(); }

}  // namespace Tamsel::Assets::Catalog
