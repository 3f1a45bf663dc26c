/*
 * Keeps the asset handles of each caller in a collection of its own, so that they can be released
 * together or when the caller is gone. Loading files a handle under its caller; disposing takes it
 * out of the collection first, then disposes it, and drops the collection once it is empty. A
 * periodic check sweeps up what was left behind. Handles are shared pointers, so code that removes
 * one must hold its own reference for as long as it still uses it.
 */
#include "game/rendering/AssetLoader.h"

#include <algorithm>

#include "engine/Format.h"
#include "engine/Time.h"
#include "engine/render/QualitySettings.h"
#include "framework/content/assets/builtin/BuiltinResources.h"
#include "framework/content/assets/catalog/CatalogAssetHandle.h"
#include "framework/content/assets/catalog/CatalogResources.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/TierSetting.h"

namespace Tamsel::Racing::Assets {

namespace {

void RemoveEvery(std::string& text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

}  // namespace

// A scene behaviour is judged by its caller object and another engine object by itself. A caller
// of any other kind with a key never becomes null, so the sanity check does not release its
// handles.
bool AssetCaller::IsNull() const {
    if (m_Key == nullptr) return true;
    if (m_IsSceneBehaviour) return !Engine::IsAlive(m_CallerObject.get());
    if (m_IsEngineObject) return !Engine::IsAlive(m_Object.get());
    return false;
}

bool AssetLoader::CallerHandleCollection::Contains(const IAssetHandle<>* handle) const {
    return std::any_of(m_Handles.begin(), m_Handles.end(), [handle](const auto& held) { return held.get() == handle; });
}

bool AssetLoader::CallerHandleCollection::Add(AssetHandlePtr handle) {
    // Refusing null and duplicates means one Remove is enough to take a handle out of the
    // collection.
    if (handle == nullptr || Contains(handle.get())) return false;
    m_Handles.push_back(std::move(handle));
    return true;
}

bool AssetLoader::CallerHandleCollection::Remove(const IAssetHandle<>* handle) {
    const auto found =
        std::find_if(m_Handles.begin(), m_Handles.end(), [handle](const auto& held) { return held.get() == handle; });
    if (found == m_Handles.end()) return false;
    m_Handles.erase(found);
    return true;
}

void AssetLoader::CallerHandleCollection::Cleanup() {
    if (m_Handles.empty()) return;
    TRDetamsel::LogError(LOG_TAG, "Sanity Check: An object had " + std::to_string(m_Handles.size()) +
                                      " IAssetHandles that were not properly disposed!");
    // The handles are moved to a local list before any is disposed, so a Dispose that reaches back
    // into this collection cannot change the list being walked.
    std::vector<AssetHandlePtr> handles;
    handles.swap(m_Handles);
    for (const AssetHandlePtr& handle : handles)
        if (!handle->IsDisposed()) handle->Dispose();
}

void AssetLoader::CallerHandleCollection::PrintProgress() {
    if (IsCallerNull() || m_Handles.empty()) return;
    std::string text = Format("{0} async load progress:", m_Caller.Text());
    bool allLoaded = true;
    for (const AssetHandlePtr& handle : m_Handles) {
        text += Format("\n   . {0:F4} : {1}", handle->Progress(), handle->Key());
        allLoaded = allLoaded && handle->IsLoaded();
    }
    // Completion is logged once. A handle that is not loaded yet, for instance one added later,
    // clears the flag, so the next completion is logged again; until then every call logs the
    // progress.
    if (allLoaded) {
        if (m_IsLoaded) return;
        m_IsLoaded = true;
        TRDetamsel::Log(LOG_TAG, text + " is Done.");
        return;
    }
    m_IsLoaded = false;
    TRDetamsel::Log(LOG_TAG, text);
}

AssetLoader::AssetLoader()
    : m_Catalogs(std::make_shared<Catalog::CatalogResources>()),
      m_Resources(std::make_shared<Builtin::BuiltinResources>("")) {}

// "Assets/Resources/UI/Tray.blueprint" becomes "UI/Tray". Only that exact folder text is removed,
// so "Assets/Art/Resources/UI/Tray.blueprint" keeps its folders and loses just the extension.
std::string AssetLoader::NormalizeKey(std::string_view key) {
    std::string normalized(key);
    RemoveEvery(normalized, "Assets/Resources/");
    RemoveEvery(normalized, ".blueprint");
    return normalized;
}

// Callers are matched by key, so two AssetCaller values with the same key share one collection.
AssetLoader::CallerHandleCollection* AssetLoader::Find(const AssetCaller& caller) {
    for (CallerHandleCollection& collection : m_CallerHandles)
        if (collection.Caller().Key() == caller.Key()) return &collection;
    return nullptr;
}

AssetLoader::CallerHandleCollection& AssetLoader::FindOrAdd(const AssetCaller& caller) {
    if (CallerHandleCollection* found = Find(caller)) return *found;
    return m_CallerHandles.emplace_back(caller);
}

void AssetLoader::File(const AssetCaller& caller, AssetHandlePtr handle) {
    CallerHandleCollection& collection = FindOrAdd(caller);
    if (handle != nullptr) collection.Add(std::move(handle));
}

// Matches by address and erases only an empty collection. Pointers and references to the
// collection must not be used after this call.
void AssetLoader::DropIfEmpty(const CallerHandleCollection* collection) {
    std::erase_if(m_CallerHandles,
                  [collection](const CallerHandleCollection& held) { return &held == collection && held.IsEmpty(); });
}

bool AssetLoader::DisposeHandle(const AssetCaller& caller, const IAssetHandle<>* handle) {
    CallerHandleCollection* collection = Find(caller);
    // Contains compares addresses only, so a null or unknown handle is turned away before it is
    // dereferenced below.
    if (collection == nullptr || !collection->Contains(handle)) return false;
    // Held until disposed: the caller's set may have been its last owner.
    AssetHandlePtr held = const_cast<IAssetHandle<>*>(handle)->shared_from_this();
    collection->Remove(handle);
    if (!held->IsDisposed()) held->Dispose();
    DropIfEmpty(collection);
    return true;
}

AssetLoader::CollectionPtr AssetLoader::Load(const AssetCaller& caller, const std::vector<std::string>& keys,
                                             CollectionCallback onAllLoaded, CollectionCallback onAllUnloaded,
                                             HandleCallback onLoaded, HandleCallback onUnloaded) {
    auto collection = std::make_shared<AssetHandleCollection>();
    // The collection's callbacks are subscribed before any handle is added, so an event raised
    // while the handles are being added is not missed. Keys that give no handle are skipped.
    Subscribe(collection->AllLoaded, onAllLoaded);
    Subscribe(collection->AllUnloaded, onAllUnloaded);
    for (const std::string& key : keys)
        if (HandlePtr handle = Load(caller, key, onLoaded, onUnloaded)) collection->Add(handle);
    return collection;
}

bool AssetLoader::Unload(const AssetCaller& caller, CollectionPtr& collection) {
    if (collection == nullptr) return true;
    if (CallerHandleCollection* owned = Find(caller)) {
        // Works on a copy, so the collection may change while its handles are disposed.
        std::vector<AssetHandlePtr> handles(collection->begin(), collection->end());
        for (const AssetHandlePtr& handle : handles) {
            // Only handles this caller holds are disposed, yet the whole collection is cleared
            // afterwards. Of three handles with two held by the caller, two are disposed, all
            // three leave the collection and the result is true.
            if (!owned->Remove(handle.get())) continue;
            if (!handle->IsDisposed()) handle->Dispose();
        }
        collection->Clear();
        DropIfEmpty(owned);
    }
    // Handles remain here only when the caller has no entry at all; the collection is then left as
    // it was and the result is false.
    if (collection->Count() > 0) return false;
    collection.reset();
    return true;
}

bool AssetLoader::ModifyHandleCaller(const AssetHandlePtr& handle, const AssetCaller& caller) {
    for (CallerHandleCollection& collection : m_CallerHandles) {
        if (!collection.Remove(handle.get())) continue;
        DropIfEmpty(&collection);
        // The loop has to stop here, because DropIfEmpty may have erased an element of the list
        // being walked.
        break;
    }
    // False means that the new caller already held the handle; it has still been taken from the
    // first collection found holding it.
    return FindOrAdd(caller).Add(handle);
}

void AssetLoader::SetAsyncLoading(eAsyncPriority priority) {
    switch (priority) {
        case eAsyncPriority::DEFAULT:
            ResetAsyncPriority();
            break;
        case eAsyncPriority::AVERAGE:
            UpdateAsyncSettings(12, 12);
            break;
        case eAsyncPriority::HIGHEST:
            UpdateAsyncSettings(Tiers::TierManager::IsLowMemoryDevice() ? 12 : 33,
                                Tiers::TierManager::IsLowMemoryDevice() ? 12 : 33);
            break;
    }
}

void AssetLoader::ResetAsyncPriority() {
    Engine::QualitySettings::setAsyncUploadTimeSlice(Tiers::ProjectQuality::AsyncUploadTimeSlice);
    Engine::QualitySettings::setAsyncUploadBufferSize(Tiers::ProjectQuality::AsyncUploadBufferSize);
}

// The project's own values are a lower bound: if the project's slice were 16, a request for 12
// would still set 16 and a request for 33 would set 33.
void AssetLoader::UpdateAsyncSettings(int timeSlice, int bufferSize) {
    Engine::QualitySettings::setAsyncUploadTimeSlice(std::max(timeSlice, Tiers::ProjectQuality::AsyncUploadTimeSlice));
    Engine::QualitySettings::setAsyncUploadBufferSize(
        std::max(bufferSize, Tiers::ProjectQuality::AsyncUploadBufferSize));
}

void AssetLoader::SanityCheck(float deltaTime) {
    m_SanityTimer += deltaTime;
    if (m_SanityTimer < SANITY_CHECK_TIME) return;
    // The timer restarts from zero and drops any excess, so one long frame causes a single sweep.
    m_SanityTimer = 0.0f;
    std::erase_if(m_CallerHandles, [](CallerHandleCollection& collection) {
        // Empty collections are reported and dropped whether or not their caller lives. Of the
        // others, those with a living caller stay, and those whose caller is gone have their
        // handles disposed before they are erased.
        if (collection.IsEmpty()) {
            TRDetamsel::LogError(LOG_TAG, "Sanity Check: Empty caller handle " + collection.Caller().Text() +
                                              " not cleaned up properly.");
            return true;
        }
        if (!collection.IsCallerNull()) return false;
        collection.Cleanup();
        return true;
    });
}

void AssetLoader::AssetHandleProgress() {
    for (CallerHandleCollection& collection : m_CallerHandles) collection.PrintProgress();
}

void AssetLoaderExtension::InstantiateAssetAsync(const AssetCaller& /*caller*/, const AssetHandlePtr& handle,
                                                 InstantiateComplete instantiateComplete) {
    auto typed = std::dynamic_pointer_cast<IAssetHandle<Engine::GameObject>>(handle);
    auto catalog = std::dynamic_pointer_cast<Catalog::CatalogAssetHandle<Engine::GameObject>>(handle);
    // A null handle, one of another kind and one not loaded yet all end here. The callback still
    // runs, at once and with a null object, so the caller is not left waiting; the typed handle it
    // receives may be null too.
    if (catalog == nullptr || !catalog->IsLoaded()) {
        TRDetamsel::LogWarning(AssetLoader::LOG_TAG,
                               Format("Asset Handle with key {0} is not loaded before instantiation",
                                      handle != nullptr ? handle->Key() : std::string()));
        if (instantiateComplete) instantiateComplete(nullptr, typed);
        return;
    }
    // The callback captures the typed handle, which keeps it alive until the instance has been
    // delivered.
    catalog->InstantiateAsync([typed, done = std::move(instantiateComplete)](Engine::GameObject* node) {
        if (done) done(node, typed);
    });
}

}  // namespace Tamsel::Racing::Assets
