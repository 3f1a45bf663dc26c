/*
 * Completes a catalog material load.
 */
#include "framework/flow_ui/sprites/TamselSpriteCatalogMaterialData.h"

#include "engine/render/Material.h"

namespace Tamsel::Sprites {

void TamselSpriteCatalogMaterialData::MaterialLoadComplete(const MaterialHandle& handle) {
    // Set first: a deferred release run by LoadComplete would queue itself again on Loading.
    m_Status = TamselSpriteCatalogStatus::Loaded;
    if (!LoadComplete.Empty()) LoadComplete.Invoke(handle.Result());
}

}  // namespace Tamsel::Sprites
