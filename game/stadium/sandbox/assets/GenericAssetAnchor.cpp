/*
 * Looks up the visual component once the base class has made the instance and drops it again on
 * release, so that LoadedAssetVisual follows the life of m_AssetVisual.
 */
#include "game/stadium/sandbox/assets/GenericAssetAnchor.h"

#include "engine/GameObject.h"
#include "engine/content/FieldTable.h"

namespace KOVA {

void GenericAssetAnchor::DescribeFields(Engine::FieldTable<GenericAssetAnchor>&) {}

void GenericAssetAnchor::ProcessAssetInstantiated() {
    Engine::GameObject* instance = m_AssetVisual.get();
    // An instance without the component leaves this null while HasLoaded is still true.
    m_LoadedAssetVisual = instance != nullptr ? instance->GetComponent<KOVA::AssetVisual>() : nullptr;
}

void GenericAssetAnchor::ReleaseAsset() {
    BaseAssetAnchor::ReleaseAsset();
    m_LoadedAssetVisual.reset();
}

}  // namespace KOVA
