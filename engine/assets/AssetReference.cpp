/*
 * Forwards to Catalogs by key, keeping one load handle in state shared between copies.
 */
#include "engine/assets/AssetReference.h"

namespace Engine::AssetCatalog {

AssetReference::AssetReference() : m_State(std::make_shared<State>()) {}

AssetReference::AssetReference(std::string guid) : AssetReference() { m_State->key = std::move(guid); }

bool AssetReference::RuntimeKeyIsValid() const { return !m_State->key.empty() && Catalogs::Exists(m_State->key); }

void AssetReference::ReleaseAsset() {
    if (!m_State->handle.IsValid()) return;
    Catalogs::Release(m_State->handle);
    // Clearing the handle makes a second release do nothing and lets a later load start afresh.
    m_State->handle = {};
}

AsyncOperationHandle<GameObject> AssetReference::InstantiateAsync(Transform* parent, bool instantiateInWorldSpace) {
    // The instance's operation is not kept here, so ReleaseAsset does not release it.
    return Catalogs::InstantiateAsync(m_State->key, parent, instantiateInWorldSpace);
}

bool AssetReference::ReleaseInstance(GameObject* instance) { return Catalogs::ReleaseInstance(instance); }

}  // namespace Engine::AssetCatalog
