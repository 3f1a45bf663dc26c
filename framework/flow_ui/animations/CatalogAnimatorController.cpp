/*
 * Swaps catalog clips into an override controller as states come and go. LoadOverrides starts the
 * loads and notes which bindings each task serves; completion uses that map to turn loaded clips
 * into override pairs. UnloadOverrides walks the same map to clear pairs that have no holder left,
 * then releases the group. Bindings are referred to by index, so their order must not change while
 * loads are held.
 */
#include "framework/flow_ui/animations/CatalogAnimatorController.h"

#include <algorithm>

#include "engine/assets/Catalogs.h"
#include "framework/core/Exceptions.h"
#include "framework/core/collections/CollectionPool.h"

namespace Tamsel::Animations {

namespace {
using Engine::AssetCatalog::Catalogs;
using Engine::AssetCatalog::GroupOperationHandle;
using Engine::AssetCatalog::OperationHandle;

// Runs inside the base initialiser, because the base class receives the controller before the
// constructor body could test it.
std::shared_ptr<Engine::RuntimeAnimatorController> Checked(
    std::shared_ptr<Engine::RuntimeAnimatorController> controller) {
    if (!controller) throw ArgumentNullException("controller");
    return controller;
}
}  // namespace

CatalogAnimatorController::CatalogAnimatorController(std::shared_ptr<Engine::RuntimeAnimatorController> controller)
    : AnimatorOverrideController(Checked(std::move(controller))) {
    const auto count = static_cast<std::size_t>(overridesCount());
    _overrides.reserve(count);
    _bindingsByTask.reserve(count);
    _handlesByHash.reserve(count);
    GetOverrides(_overrides);
    _bindings.reserve(_overrides.size());
    // Bindings start without a reference, so LoadOverrides skips them until SetOverride supplies
    // one.
    for (const auto& pair : _overrides) _bindings.emplace_back(pair.first, nullptr);
}

CatalogAnimatorController::~CatalogAnimatorController() {
    // No completion may reach a controller that is gone.
    for (auto& [hash, group] : _handlesByHash) group.Completed() -= CompletionHandler();
}

// Only changes what later loads fetch; loads already started and pairs already applied stay. A
// clip that no binding has is ignored.
void CatalogAnimatorController::SetOverride(const std::shared_ptr<Engine::AnimationClip>& clip,
                                            std::shared_ptr<Assets::AnimationClipReference> reference) {
    if (!clip) throw ArgumentNullException("clip");
    if (!reference) throw ArgumentNullException("reference");
    for (auto& binding : _bindings)
        if (binding.BaseClip() == clip) binding.SetReference(reference);
}

void CatalogAnimatorController::LoadOverrides(int hash, const ClipSet* baseClips) {
    if (baseClips == nullptr) throw ArgumentNullException("baseClips");
    if (_handlesByHash.contains(hash)) return;
    auto handles = Collections::CollectionPool<std::vector<OperationHandle>>::Get();
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        CatalogAnimatorBinding& binding = _bindings[i];
        if (!baseClips->contains(binding.BaseClip().get())) continue;
        CatalogAnimatorBinding::ClipHandle handle;
        if (!binding.TryLoad(hash, handle)) continue;
        handles->push_back(handle);
        // Bindings can share a task, so each task keeps a list of indices, and the search keeps an
        // index from entering twice when several states load it. The map must be filled before the
        // completion handler is attached, since the handler finds its bindings here.
        auto& bound = _bindingsByTask[handle.Task()];
        if (std::find(bound.begin(), bound.end(), i) == bound.end()) bound.push_back(i);
    }
    // Nothing is stored for the hash in this case, so a later call can try again once references
    // are set.
    if (handles->empty()) return;
    GroupOperationHandle group = Catalogs::CreateGroupOperation(*handles, false);
    _handlesByHash[hash] = group;
    group.Completed() += CompletionHandler();  // at once when every load is done already
}

// Pairs that already hold the clip are passed over, so the result tells callers whether
// ApplyOverrides is needed at all. A null clip clears the replacement.
bool CatalogAnimatorController::SetPairs(const std::shared_ptr<Engine::AnimationClip>& baseClip,
                                         const std::shared_ptr<Engine::AnimationClip>& clip) {
    bool changed = false;
    for (auto& pair : _overrides) {
        if (pair.first != baseClip || pair.second == clip) continue;
        pair.second = clip;
        changed = true;
    }
    return changed;
}

void CatalogAnimatorController::OnGroupOperationCompleted(GroupOperationHandle handle) {
    if (!handle.IsValid()) return;
    // Refreshes the working copy first, so the changes are made on the controller's current pairs.
    GetOverrides(_overrides);
    bool changed = false;
    for (const auto& member : handle.Result()) {
        if (!member.IsValid()) continue;
        auto found = _bindingsByTask.find(member.Task());
        if (found == _bindingsByTask.end()) continue;
        const auto clip = member.Convert<Engine::AnimationClip>().Result();
        if (!clip) continue;  // a failed load replaces nothing
        for (std::size_t index : found->second) changed |= SetPairs(_bindings[index].BaseClip(), clip);
    }
    if (changed) ApplyOverrides(_overrides);
}

void CatalogAnimatorController::UnloadOverrides(int hash) {
    auto found = _handlesByHash.find(hash);
    if (found == _handlesByHash.end()) return;
    // Copied because the erase destroys the map's own handle, which is still needed below.
    GroupOperationHandle group = found->second;
    _handlesByHash.erase(found);
    // Detached first, so a completion arriving late cannot put back the clips being cleared.
    group.Completed() -= CompletionHandler();
    GetOverrides(_overrides);
    bool changed = false;
    if (group.IsValid()) {
        for (const auto& member : group.Result()) {
            if (!member.IsValid()) continue;
            auto bound = _bindingsByTask.find(member.Task());
            if (bound == _bindingsByTask.end()) continue;
            // A task may be shared by loads of other states and other
            // bindings: only a binding no state holds any more is cleared.
            auto& indices = bound->second;
            // If states 1 and 2 both loaded this binding, unloading 1 leaves one load, so
            // TryUnload returns false and the clip and index stay; unloading 2 empties it, and
            // both go. Going backwards keeps the positions still to be visited valid during
            // erases.
            for (std::size_t k = indices.size(); k-- > 0;) {
                CatalogAnimatorBinding& binding = _bindings[indices[k]];
                if (!binding.TryUnload(hash)) continue;
                changed |= SetPairs(binding.BaseClip(), nullptr);
                indices.erase(indices.begin() + static_cast<std::ptrdiff_t>(k));
            }
            if (indices.empty()) _bindingsByTask.erase(bound);
        }
    }
    if (changed) ApplyOverrides(_overrides);
    // Released last: the group's results are read above, and the cleared pairs are applied before
    // the clips are given back.
    if (group.IsValid()) Catalogs::Release(group);
}

// Detaches each handler before releasing its group, then empties every table. A second call finds
// no groups and does nothing, and a later LoadOverrides finds no bindings to load.
void CatalogAnimatorController::Dispose() {
    for (auto& [hash, group] : _handlesByHash) {
        group.Completed() -= CompletionHandler();
        if (group.IsValid()) Catalogs::Release(group);
    }
    _handlesByHash.clear();
    _bindings.clear();
    _bindingsByTask.clear();
    _overrides.clear();
}

}  // namespace Tamsel::Animations
