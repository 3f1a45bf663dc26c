/*
 * Starts catalog loads for one base clip and remembers each under the state hash that asked for
 * it. The entries act as a count of holders: the replacement is still needed while at least one is
 * left. Forgetting an entry does not release its load here; the controller does that through the
 * group.
 */
#include "framework/flow_ui/animations/CatalogAnimatorBinding.h"

#include "engine/assets/Catalogs.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Animations {

CatalogAnimatorBinding::CatalogAnimatorBinding(std::shared_ptr<Engine::AnimationClip> clip,
                                               std::shared_ptr<Assets::AnimationClipReference> reference)
    : _baseClip(std::move(clip)), _reference(std::move(reference)) {
    if (!_baseClip) throw ArgumentNullException("clip");
}

bool CatalogAnimatorBinding::TryLoad(int hash, ClipHandle& handle) {
    handle = ClipHandle();
    if (!_reference) return false;
    // The reference is read at this moment, so a later SetReference affects only later loads.
    handle = Engine::AssetCatalog::Catalogs::LoadAssetAsync<Engine::AnimationClip>(_reference->RuntimeKey());
    _handles.emplace_back(hash, handle);
    return true;
}

bool CatalogAnimatorBinding::TryUnload(int hash) {
    // Walks backwards because an erase shifts only the entries already visited. With hashes 7, 9,
    // 7, unloading 7 leaves 9 and returns false; unloading 9 then returns true.
    for (std::size_t i = _handles.size(); i-- > 0;)
        if (_handles[i].first == hash) _handles.erase(_handles.begin() + static_cast<std::ptrdiff_t>(i));
    return _handles.empty();
}

}  // namespace Tamsel::Animations
