/*
 * Turns the catalog's asynchronous operations into blocking calls by waiting on each one and
 * keeping its handle in a map by key. LoadAsset and Instantiate share that map, so a key holds one
 * operation whichever of them made it. The map and the ready flag form one static state, which the
 * application's reset hook empties.
 */
#include "framework/content/assets/catalogs/SyncCatalogs.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/RuntimeInitialize.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Catalogs {

namespace {

struct SyncCatalogsState {
    std::unordered_map<std::string, Engine::AssetCatalog::OperationHandle> handlesByKey;  // key -> its operation
    bool ready = false;
};

// The static initialiser of s_Hooked adds the reset hook once, on the first call. A reset also
// clears the ready flag, so Initialize has to complete again before Check lets a load through.
SyncCatalogsState& SyncCatalogsStatics() {
    static SyncCatalogsState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Catalogs.SyncCatalogs", [] { s_State = SyncCatalogsState{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

void OnSyncCatalogsInitialized(Engine::AssetCatalog::AsyncOperationHandle<Engine::AssetCatalog::ResourceLocator>) {
    SyncCatalogsStatics().ready = true;
}

}  // namespace

bool SyncCatalogs::Ready() { return SyncCatalogsStatics().ready; }

void SyncCatalogs::Initialize() {
    auto initialization = Engine::AssetCatalog::Catalogs::InitializeAsync();
    initialization.Completed() += &OnSyncCatalogsInitialized;
}

void SyncCatalogs::RegisterLoadHook() {
    Engine::RuntimeInitialize::Register(Engine::RuntimeInitializeLoadType::AfterSceneLoad,
                                        "Tamsel.Catalogs.SyncCatalogs", &SyncCatalogs::Initialize);
}

void SyncCatalogs::Check(std::string_view key) {
    if (key.empty()) throw ArgumentNullException("key");
    if (!Ready()) throw InvalidOperationException("SyncCatalogs is not yet initialized.");
}

// The pointer leads into the map: adding other keys does not move the entry, but Release of this
// key or a reset ends its life, so use it at once.
const Engine::AssetCatalog::OperationHandle* SyncCatalogs::Find(std::string_view key) {
    auto& handles = SyncCatalogsStatics().handlesByKey;
    auto it = handles.find(std::string(key));
    return it == handles.end() ? nullptr : &it->second;
}

void SyncCatalogs::Remember(std::string_view key, const Engine::AssetCatalog::OperationHandle& operation) {
    if (operation.Status() == Engine::AssetCatalog::AsyncOperationStatus::Failed)
        Engine::Debug::LogException(Tamsel::Format("SyncCatalogs: \"{0}\": {1}", key, operation.OperationException()));
    SyncCatalogsStatics().handlesByKey.insert_or_assign(std::string(key), operation);
}

// A key remembered by LoadAsset counts as taken too: after LoadAsset of "car", Instantiate of
// "car" throws until Release("car").
Engine::GameObject* SyncCatalogs::Instantiate(std::string_view key, Engine::Transform* parent,
                                              bool instantiateInWorldSpace) {
    Check(key);
    // Refused before the copy is made, so a second call leaks nothing.
    if (Find(key) != nullptr)
        throw ArgumentException(
            Tamsel::Format("An item with the same key has already been added. Key: {0}", std::string(key)));
    auto operation = Engine::AssetCatalog::Catalogs::InstantiateAsync(key, parent, instantiateInWorldSpace, true);
    operation.WaitForCompletion();
    // A failed operation is remembered as well, so another attempt with this key needs a Release
    // first.
    Remember(key, operation);
    return operation.Result();
}

void SyncCatalogs::Release(std::string_view key) {
    if (key.empty()) throw ArgumentNullException("key");
    auto& handles = SyncCatalogsStatics().handlesByKey;
    auto it = handles.find(std::string(key));
    if (it == handles.end()) return;
    // Copied before the erase, because the erase destroys the map's entry and a reference to it
    // would dangle in the release below.
    const Engine::AssetCatalog::OperationHandle operation = it->second;
    handles.erase(it);
    if (operation.IsValid()) Engine::AssetCatalog::Catalogs::Release(operation);
}

}  // namespace Tamsel::Catalogs
