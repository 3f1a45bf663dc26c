// An override controller whose replacement clips come from the catalog and
// are loaded only while a state that plays them is active: a state asks for
// the replacements of its clips when it is entered (LoadOverrides with its
// hash) and gives them back when it is left (UnloadOverrides). The loads of
// one state form one group; when the group is done the loaded clips replace
// their base clips. A replacement stays while any state still holds a load
// of it. Disposing gives every load back.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "framework/core/types/IDisposable.h"
#include "framework/flow_ui/animations/CatalogAnimatorBinding.h"

namespace Tamsel::Animations {

class CatalogAnimatorController final : public Engine::AnimatorOverrideController, public Tamsel::IDisposable {
public:
    using ClipSet = std::unordered_set<const Engine::AnimationClip*>;

    /// ArgumentNullException ("controller") when missing.
    explicit CatalogAnimatorController(std::shared_ptr<Engine::RuntimeAnimatorController> controller);
    ~CatalogAnimatorController() override;

    /// Every binding of the base clip gets the reference.
    /// ArgumentNullException ("clip", "reference") for a missing argument.
    void SetOverride(const std::shared_ptr<Engine::AnimationClip>& clip,
                     std::shared_ptr<Assets::AnimationClipReference> reference);
    /// Loads the replacements of the base clips for the state hash (nothing
    /// when that hash is loading or loaded already).
    /// ArgumentNullException ("baseClips") when missing.
    void LoadOverrides(int hash, const ClipSet* baseClips);
    /// Gives back the loads of the state hash, clearing the replacements no
    /// other state still holds.
    void UnloadOverrides(int hash);
    void Dispose() override;

    const std::vector<CatalogAnimatorBinding>& Bindings() const { return _bindings; }
    bool IsLoading(int hash) const { return _handlesByHash.contains(hash); }

private:
    void OnGroupOperationCompleted(Engine::AssetCatalog::GroupOperationHandle handle);
    Engine::AssetCatalog::CompletedEvent<Engine::AssetCatalog::GroupOperationHandle>::Handler CompletionHandler() {
        return {this, &CatalogAnimatorController::OnGroupOperationCompleted};
    }
    /// Sets the override of every pair of the base clip; true when one changed.
    bool SetPairs(const std::shared_ptr<Engine::AnimationClip>& baseClip,
                  const std::shared_ptr<Engine::AnimationClip>& clip);

    std::vector<CatalogAnimatorBinding> _bindings;  // one per base clip, in the pairs' order
    std::unordered_map<std::uint64_t, std::vector<std::size_t>>
        _bindingsByTask;  // bindings (by index) of a load's task
    std::unordered_map<int, Engine::AssetCatalog::GroupOperationHandle> _handlesByHash;  // a state's group of loads
    std::vector<Engine::AnimationClipPair> _overrides;                                   // working copy of the pairs
};

}  // namespace Tamsel::Animations
