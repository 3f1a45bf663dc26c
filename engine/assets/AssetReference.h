// A reference to one catalog asset by its reference id (or key), as scene
// data and behaviours hold it. A reference keeps one load operation: loading
// it again while that operation is valid gives the same operation (no new
// reference is taken), and ReleaseAsset gives it back. Copies of a reference
// share that operation, as they share the referenced asset.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/Catalogs.h"

namespace Engine::AssetCatalog {

class AssetReference {
public:
    AssetReference();
    explicit AssetReference(std::string guid);
    virtual ~AssetReference() = default;

    /// The reference id it was made with.
    const std::string& AssetGUID() const { return m_State->key; }
    /// The key it loads by (its reference id).
    const std::string& RuntimeKey() const { return m_State->key; }
    /// The key is set and names an asset of the catalog.
    bool RuntimeKeyIsValid() const;

    /// Loads the asset, or gives the operation this reference already holds.
    template <typename T>
    AsyncOperationHandle<T> LoadAssetAsync() {
        if (!m_State->handle.IsValid()) m_State->handle = Catalogs::LoadAssetAsync<T>(m_State->key);
        return AsyncOperationHandle<T>(m_State->handle.Operation());
    }
    /// Gives this reference's load back (nothing when it holds none).
    void ReleaseAsset();

    /// Copies the referenced template (each call makes a new instance).
    AsyncOperationHandle<GameObject> InstantiateAsync(Transform* parent = nullptr,
                                                      bool instantiateInWorldSpace = false);
    bool ReleaseInstance(GameObject* instance);

    /// It holds a valid operation.
    bool IsValid() const { return m_State->handle.IsValid(); }
    /// Its operation is done.
    bool IsDone() const { return m_State->handle.IsValid() && m_State->handle.IsDone(); }
    /// The operation it holds (its "operation handle"; invalid when none).
    const OperationHandle& Handle() const { return m_State->handle; }
    /// The loaded asset (null until loaded, after a failure and after release).
    Object* Asset() const { return m_State->handle.ResultObject(); }

    std::string ToString() const { return "[" + m_State->key + "]"; }

private:
    struct State {
        std::string key;
        OperationHandle handle;
    };
    std::shared_ptr<State> m_State;
};

/// A reference restricted to assets of type T.
template <typename T>
class AssetReferenceT : public AssetReference {
public:
    using AssetReference::AssetReference;

    AsyncOperationHandle<T> LoadAssetAsync() { return AssetReference::LoadAssetAsync<T>(); }
    /// The loaded asset as a T (null when not loaded or of another type).
    ResultType<T> Asset() const { return AsyncOperationHandle<T>(Handle().Operation()).Result(); }
};

}  // namespace Engine::AssetCatalog
