/*
 * Enters the package's component and data assets in the engine's type registry, each with its
 * parent type and the name it is registered under.
 */
#include "framework/content/assets/AssetTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/content/assets/AssetDependencies.h"
#include "framework/content/assets/AssetResourcesAsset.h"
#include "framework/content/assets/builtin/BuiltinResourcesAsset.h"
#include "framework/content/assets/bundles/BundleResourcesAsset.h"
#include "framework/content/assets/catalog/CatalogResourcesAsset.h"
#include "framework/content/assets/catalogs/CatalogSettingsAsset.h"

namespace Tamsel::Assets {

void RegisterAssetTypes() {
    // The function's own address serves as the mark, so a repeated call returns before registering
    // anything twice.
    if (!Engine::FirstRegistration(&RegisterAssetTypes)) return;  // reached from every library above
    using Engine::TypeRegistry;
    TypeRegistry::Register<AssetDependencies, Engine::Behaviour>("Tamsel.Assets.AssetDependencies");
    // The class is abstract, since Create is pure virtual, so it is registered without a factory.
    // It comes before the three kinds that name it as their parent.
    TypeRegistry::Register<AssetResourcesAsset, Engine::DataAsset>("Tamsel.Assets.AssetResourcesAsset",
                                                                   Engine::eTypeFlags::NoFactory);
    // AssetType::FromTypeInfo takes a data asset's registered name as its loader name, so changing
    // such a string also changes which loader is asked for.
    TypeRegistry::Register<Builtin::BuiltinResourcesAsset, AssetResourcesAsset>(
        "Tamsel.Assets.Builtin.BuiltinResourcesAsset");
    TypeRegistry::Register<Bundles::BundleResourcesAsset, AssetResourcesAsset>(
        "Tamsel.Assets.Bundles.BundleResourcesAsset");
    TypeRegistry::Register<Catalog::CatalogResourcesAsset, AssetResourcesAsset>(
        "Tamsel.Assets.Catalog.CatalogResourcesAsset");
    TypeRegistry::Register<Catalogs::CatalogSettingsAsset, Engine::DataAsset>("Tamsel.Catalogs.CatalogSettingsAsset");
}

}  // namespace Tamsel::Assets
