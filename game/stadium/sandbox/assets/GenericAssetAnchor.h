// An asset anchor that keeps the sandbox asset visual of the instance it
// loaded, so that its owner finds the visual's parts by name and type.
#pragma once

#include "engine/Object.h"
#include "game/stadium/sandbox/assets/AssetVisual.h"
#include "game/stadium/sandbox/assets/BaseAssetAnchor.h"

namespace KOVA {

class GenericAssetAnchor : public BaseAssetAnchor {
public:
    /// The instance's asset visual, or null.
    KOVA::AssetVisual* LoadedAssetVisual() const { return m_LoadedAssetVisual.get(); }
    /// An instance exists.
    bool HasLoaded() const { return m_AssetVisual.get() != nullptr; }
    /// A load is under way and no instance exists yet.
    bool IsLoading() const { return m_Handle.IsValid() && !HasLoaded(); }

    void ProcessAssetInstantiated() override;
    void ReleaseAsset() override;

    static void DescribeFields(Engine::FieldTable<GenericAssetAnchor>& fields);

private:
    Engine::Ref<KOVA::AssetVisual> m_LoadedAssetVisual;
};

}  // namespace KOVA
