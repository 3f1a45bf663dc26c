// One base clip of a catalog controller and the catalog reference of its
// replacement, with the loads of that replacement made for each state (by
// the state's hash) that needs it.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "framework/flow_ui/animations/assets/AnimationClipReferenceKeyValuePair.h"

namespace Tamsel::Animations {

class CatalogAnimatorBinding {
public:
    using ClipHandle = Engine::AssetCatalog::AsyncOperationHandle<Engine::AnimationClip>;

    /// ArgumentNullException ("clip") when the base clip is missing.
    CatalogAnimatorBinding(std::shared_ptr<Engine::AnimationClip> clip,
                           std::shared_ptr<Assets::AnimationClipReference> reference);

    const std::shared_ptr<Engine::AnimationClip>& BaseClip() const { return _baseClip; }
    const std::shared_ptr<Assets::AnimationClipReference>& Reference() const { return _reference; }
    void SetReference(std::shared_ptr<Assets::AnimationClipReference> reference) { _reference = std::move(reference); }

    /// Starts a load of the replacement for the hash; false (and no handle)
    /// without a reference.
    bool TryLoad(int hash, ClipHandle& handle);
    /// Forgets the loads of the hash; true when no load remains at all.
    bool TryUnload(int hash);
    int LoadCount() const { return static_cast<int>(_handles.size()); }

private:
    std::shared_ptr<Engine::AnimationClip> _baseClip;            // the clip replaced
    std::shared_ptr<Assets::AnimationClipReference> _reference;  // its replacement (may be null)
    std::vector<std::pair<int, ClipHandle>> _handles;            // loads by state hash
};

}  // namespace Tamsel::Animations
