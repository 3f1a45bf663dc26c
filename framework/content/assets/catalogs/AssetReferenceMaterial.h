// A catalog reference restricted to materials, made from the material's
// reference id; serialized as that id.
#pragma once

#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/render/Material.h"

namespace Tamsel::Catalogs {

class AssetReferenceMaterial : public Engine::AssetCatalog::AssetReferenceT<Engine::Material> {
public:
    AssetReferenceMaterial() = default;
    explicit AssetReferenceMaterial(std::string guid)
        : Engine::AssetCatalog::AssetReferenceT<Engine::Material>(std::move(guid)) {}
};

}  // namespace Tamsel::Catalogs
