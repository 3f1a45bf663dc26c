// A scene component that loads a visual from the engine's asset catalog by
// key, places the instance under itself and releases both again: a new key
// unloads the current visual first (telling the listeners before it goes),
// clean-up unloads once. Subclasses take what they need of the instance
// when it arrives (ProcessAssetInstantiated).
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/content/FieldTableFwd.h"

namespace KOVA {

class BaseAssetAnchor : public Engine::Behaviour {
public:
    using AnchorEvent = Tamsel::Event<BaseAssetAnchor*>;
    using Handle = Engine::AssetCatalog::AsyncOperationHandle<Engine::GameObject>;

    /// Keys of the authoring validator's data.
    struct ValidatorKeys {
        static constexpr std::string_view NUM_DELETED = "NumDeleted";
        static constexpr std::string_view OUTER_PREFAB_ROOTS = "OuterPrefabRoots";
    };

    const std::string& CatalogKey() const { return m_CatalogKey; }
    /// The instantiated visual, or null.
    Engine::GameObject* AssetVisual() const { return m_AssetVisual.get(); }
    bool IsInitialized() const { return m_IsInitialized; }
    bool HasCleanedUp() const { return m_HasCleanedUp; }
    const Handle& LoadHandle() const { return m_Handle; }

    void AddOnAssetInstantiated(AnchorEvent::Handler handler) { m_OnAssetInstantiated.Add(std::move(handler)); }
    void RemoveOnAssetInstantiated(const AnchorEvent::Handler& handler) { m_OnAssetInstantiated.Remove(handler); }
    void AddOnAssetInitialized(AnchorEvent::Handler handler) { m_OnAssetInitialized.Add(std::move(handler)); }
    void RemoveOnAssetInitialized(const AnchorEvent::Handler& handler) { m_OnAssetInitialized.Remove(handler); }
    void AddOnAssetPreUnload(AnchorEvent::Handler handler) { m_OnAssetPreUnload.Add(std::move(handler)); }
    void RemoveOnAssetPreUnload(const AnchorEvent::Handler& handler) { m_OnAssetPreUnload.Remove(handler); }

    /// Unloads, drops the listeners and marks the anchor cleaned up (once).
    virtual void CleanUp();
    /// False for an empty key or the key already set; else unloads the
    /// current visual when initialised, stores the key and returns true.
    virtual bool SetKey(const std::string& key);
    /// Starts loading the key's template, unless a load is already under way or done.
    virtual void DoLoad();
    /// PreUnload, then ReleaseAsset.
    virtual void DoUnload();
    /// Marks the anchor initialised (once).
    virtual void Initialize();
    /// Destroys the instance and gives the load back to the catalog.
    virtual void ReleaseAsset();
    /// Tells the listeners, while the instance still exists.
    virtual void PreUnload();
    virtual void OnHandleComplete(Handle handle);
    /// For subclasses: the instance has just been made.
    virtual void ProcessAssetInstantiated() {}

    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<BaseAssetAnchor>& fields);

protected:
    std::string m_CatalogKey;                       // the catalog key of the visual to load
    Handle m_Handle;                                // the catalog's load, while held
    Engine::Ref<Engine::GameObject> m_AssetVisual;  // the instance under the anchor
    bool m_IsInitialized = false;
    bool m_HasCleanedUp = false;

private:
    AnchorEvent m_OnAssetInstantiated;
    AnchorEvent m_OnAssetInitialized;
    AnchorEvent m_OnAssetPreUnload;
    // Authoring data, unused at run time.
    int m_NumVisualsDeleted = 0;
    std::set<Engine::GameObject*> m_OuterPrefabRoots;
};

}  // namespace KOVA
