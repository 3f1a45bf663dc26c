/*
 * Keeps a duplicate-free, ordered set of shared handles and turns their single load events into
 * collective ones. Adding a handle subscribes to it; its Loaded and Unloaded events then maintain
 * a set of loaded members whose size is compared with the member count. The list, the look-up set
 * and the loaded set must change together, and a handle must be unsubscribed before it leaves.
 */
#include "framework/content/assets/AssetHandleCollection.h"

#include <algorithm>

#include "framework/content/assets/AssetHandles.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Assets {

AssetHandleCollection::AssetHandleCollection(const std::shared_ptr<IAssetResources>& resources,
                                             const std::vector<std::string>& keys) {
    // Thrown directly, so the switch that turns asset errors into log entries has no effect here.
    if (!resources) throw ArgumentNullException("resources");
    for (const std::string& key : keys)
        if (!key.empty()) Add(resources->GetHandle<Engine::Object>(key));
}

AssetHandleCollection::AssetHandleCollection(const Handles& handles) {
    for (const AssetHandlePtr& handle : handles)
        if (handle) Add(handle);
}

AssetHandleCollection::~AssetHandleCollection() {
    // The subscriptions point at this object, and shared handles may outlive it; a later event
    // would otherwise call into a destroyed collection.
    for (const AssetHandlePtr& handle : _handles) Unsubscribe(*handle);
}

bool AssetHandleCollection::IsLoaded() const {
    // Asks the handles themselves, so the answer can differ from the event-based count when a
    // member was already loaded on being added.
    return std::all_of(_handles.begin(), _handles.end(), [](const AssetHandlePtr& h) { return h->IsLoaded(); });
}

bool AssetHandleCollection::IsUnloaded() const {
    return std::none_of(_handles.begin(), _handles.end(), [](const AssetHandlePtr& h) { return h->IsLoaded(); });
}

void AssetHandleCollection::Subscribe(IAssetHandle<>& handle) {
    handle.Loaded.Add({this, &AssetHandleCollection::OnHandleLoaded});
    handle.Unloaded.Add({this, &AssetHandleCollection::OnHandleUnloaded});
}

void AssetHandleCollection::Unsubscribe(IAssetHandle<>& handle) {
    handle.Loaded.Remove({this, &AssetHandleCollection::OnHandleLoaded});
    handle.Unloaded.Remove({this, &AssetHandleCollection::OnHandleUnloaded});
}

void AssetHandleCollection::Add(const AssetHandlePtr& handle) {
    // The insert doubles as the duplicate test; a second entry would subscribe twice and raise the
    // member count beyond what the loaded set can reach.
    if (!handle || !_members.insert(handle.get()).second) return;
    _handles.push_back(handle);
    Subscribe(*handle);
}

void AssetHandleCollection::Clear() {
    for (const AssetHandlePtr& handle : _handles) Unsubscribe(*handle);
    _handles.clear();
    _members.clear();
    _loadedAssets.clear();
}

bool AssetHandleCollection::Contains(const IAssetHandle<>* handle) const { return _members.contains(handle); }

void AssetHandleCollection::CopyTo(Handles& array, int arrayIndex) const {
    if (arrayIndex < 0) throw ArgumentOutOfRangeException("arrayIndex");
    const std::size_t start = static_cast<std::size_t>(arrayIndex);
    // Only ever grows the array: with 2 elements, index 1 and 3 members it becomes 4 long, and
    // element 0 is kept.
    if (array.size() < start + _handles.size()) array.resize(start + _handles.size());
    std::copy(_handles.begin(), _handles.end(), array.begin() + static_cast<std::ptrdiff_t>(start));
}

bool AssetHandleCollection::Remove(const AssetHandlePtr& handle) {
    if (!handle) return false;
    Unsubscribe(*handle);
    // A leftover mark would count a handle that is no longer a member and upset the comparison in
    // OnHandleLoaded. No collective event is raised by a removal.
    _loadedAssets.erase(handle.get());
    if (_members.erase(handle.get()) == 0) return false;
    std::erase(_handles, handle);
    return true;
}

AssetHandlePtr AssetHandleCollection::GetHandle(std::string_view key) const {
    for (const AssetHandlePtr& handle : _handles)
        if (handle->Key() == key) return handle;
    return nullptr;
}

void AssetHandleCollection::Load() {
    // A member's load may complete at once and change what listens; walk a copy.
    const Handles members = _handles;
    for (const AssetHandlePtr& handle : members) handle->Load();
}

void AssetHandleCollection::Unload() {
    // The copy keeps the iteration valid and the handles alive if a subscriber alters the set
    // meanwhile.
    const Handles members = _handles;
    for (const AssetHandlePtr& handle : members) handle->Unload();
}

void AssetHandleCollection::Dispose() {
    const Handles members = _handles;
    // A handle reports an error when disposed twice, and a shared one may already have been
    // disposed by another owner.
    for (const AssetHandlePtr& handle : members)
        if (handle && !handle->IsDisposed()) handle->Dispose();
    // Clearing comes last so that the Unloaded events of members still loaded reach this
    // collection during disposal.
    Clear();
}

void AssetHandleCollection::OnHandleLoaded(IAssetHandle<>& handle) {
    // A repeated Loaded without an Unloaded between is ignored, so it cannot raise the collective
    // event again.
    if (!_loadedAssets.insert(&handle).second) return;
    Loaded.Invoke(handle);
    // With three members, the third distinct Loaded makes 3 equal 3. The sizes are read after the
    // subscribers ran, so their changes to the set count.
    if (_loadedAssets.size() == _handles.size()) AllLoaded.Invoke(*this);
}

void AssetHandleCollection::OnHandleUnloaded(IAssetHandle<>& handle) {
    // A member that was loaded before it was added has no mark, so its first Unloaded passes
    // silently.
    if (_loadedAssets.erase(&handle) == 0) return;
    Unloaded.Invoke(handle);
    if (_loadedAssets.empty()) AllUnloaded.Invoke(*this);
}

}  // namespace Tamsel::Assets
