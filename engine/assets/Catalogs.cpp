/*
 * Turns string keys into shared, reference-counted operations and completes them from the frame
 * loop. A request looks its key up in the locator, joins a cached load or creates an operation,
 * and queues it. Update then works through the queue (initialization, loads, instantiations,
 * groups), and each operation ends in Succeed or Fail, which call its handlers. Wait takes the
 * same path to the end at once. All of them share the one CatalogState, which takes no lock.
 * Giving back the last reference also gives back what the operation holds: its pack, its instance
 * with the template load behind it, or its group members.
 */
#include "engine/assets/Catalogs.h"

#include <algorithm>
#include <exception>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/AssetLoaders.h"
#include "engine/Debug.h"
#include "engine/PlayerLoop.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/assets/AssetPack.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"

namespace Engine::AssetCatalog {

using Detail::LoadedAsset;
using Detail::Operation;
using Detail::OperationKind;
using OperationPtr = std::shared_ptr<Operation>;

namespace {

struct AssetType {
    Catalogs::AssetLoader loader;
    // May be empty; the type is then found by its name only, never by looking at a document that
    // names no type.
    Catalogs::AssetSniffer sniffer;
};

// Registered asset types are code, not state: an engine reset keeps them.
std::vector<std::pair<std::string, AssetType>>& AssetTypes() {
    // A vector rather than a map because order matters: sniffers are tried in the order of
    // registration, and the first that accepts a document wins.
    static std::vector<std::pair<std::string, AssetType>> s_Types;
    return s_Types;
}

const std::string& EmptyText() {
    // The handle accessors return a reference, so a handle with no operation needs a string that
    // outlives the call.
    static const std::string s_Empty;
    return s_Empty;
}

// Fills only the unshared pointer, so releasing the load drops a reference to the template and
// does not destroy it.
LoadedAsset LoadTemplate(const ResourceLocation& location) {
    return LoadedAsset{nullptr, Content::LoadTemplate(location.internalId)};
}

// One of the three keys is enough. This is the last guess made about an untyped document, after
// the registered sniffers and the data asset test.
bool LooksLikeTemplate(const nlohmann::json& json) {
    return json.is_object() && (json.contains("components") || json.contains("children") || json.contains("transform"));
}

bool LooksLikeDataAsset(const nlohmann::json& json) { return json.is_object() && json.contains("fields"); }

// A typed load's object of the named type (a texture's sprite for "Sprite"),
// as the catalog holds it: templates are owned by where they came from.
LoadedAsset CatalogLoadedAsset(const AssetLoadResult& result, std::string_view typeName) {
    // The main asset is preferred, then the first sub-asset of the type. For "Sprite" on a
    // texture, the texture fails the test and its sprite is taken.
    std::shared_ptr<Object> picked;
    if (result.asset && AssetLoaders::IsA(*result.asset, typeName)) picked = result.asset;
    for (const auto& sub : result.subAssets)
        if (!picked && sub && AssetLoaders::IsA(*sub, typeName)) picked = sub;
    // With no match the main asset is still handed on, so that CompleteLoad can report an asset of
    // the wrong type through adapt instead of one that could not be read.
    if (!picked) picked = result.asset;
    if (auto* root = dynamic_cast<GameObject*>(picked.get())) return LoadedAsset{nullptr, root};
    return LoadedAsset{picked, nullptr};
}

/// One pack file opened for the catalog, shared by every load from it.
struct CatalogPackUse {
    ResourceLocation location;  // the pack file (internalId: its full path)
    std::shared_ptr<IAssetPackResource> resource;
    // Set on failure too: it tells "still opening" from "answered", and success then tells how the
    // answer went.
    bool ready = false;    // the provider has answered
    bool success = false;  // and the pack opened
    // When this falls to zero, ReleasePack drops the entry from the map.
    int users = 0;         // loads not yet released
};

}  // namespace

/// Everything the catalog holds between frames.
class CatalogState {
public:
    // The reset hook is added once, on the first call, and only after the state exists, because
    // the hook itself comes back here through Catalogs::Reset.
    static CatalogState& Get() {
        static CatalogState s_State;
        static const bool s_Hooked = [] {
            Application::AddResetHook("Engine.AssetCatalog", [] { Catalogs::Reset(); });
            return true;
        }();
        (void)s_Hooked;
        return s_State;
    }

    // Incremented before use, so the first operation gets 1 and 0 stays free to mean no operation.
    // Reset leaves it alone, so ids are not handed out again after a reset.
    std::uint64_t nextId = 0;
    int delay = 1;
    int live = 0;
    // Set only by a completed initialization. Lookups load the index themselves through
    // EnsureIndex and do not need it.
    bool ready = false;
    bool indexLoaded = false;
    std::filesystem::path indexRoot;
    std::shared_ptr<ResourceLocator> locator = std::make_shared<ResourceLocator>();
    std::map<std::string, OperationPtr, std::less<>> cache;  // shared loads by location and type
    // Operations waiting for Update. One completed early by Wait stays listed until the next
    // Update sweeps it out.
    std::vector<OperationPtr> pending;
    // Holds the operations strongly, so an instance can still be released by its object when the
    // caller has kept no handle.
    std::unordered_map<int, OperationPtr> instances;  // by the instance's id
    OperationPtr initialization;
    std::shared_ptr<AssetPackProvider> packProvider;               // null: the default
    std::map<std::string, std::shared_ptr<CatalogPackUse>> packs;  // by the pack file's path

    std::shared_ptr<AssetPackProvider> Provider() {
        if (!packProvider) packProvider = std::make_shared<AssetPackProvider>();
        return packProvider;
    }

    // The pack of an index entry, asked of the provider on its first use.
    std::shared_ptr<CatalogPackUse> AcquirePack(const ResourceLocation& entry) {
        // Only the exact name "PersistentData" selects that folder; every other value, an empty
        // one included, means streaming assets.
        const std::filesystem::path folder = entry.packFolder == "PersistentData" ? Application::persistentDataPath()
                                                                                  : Application::streamingAssetsPath();
        const std::string file = (folder / entry.pack).string();
        // Indexing creates an empty entry for a new path, which is how the first use is recognised
        // below.
        std::shared_ptr<CatalogPackUse>& use = packs[file];
        if (!use) {
            use = std::make_shared<CatalogPackUse>();
            use->location.primaryKey = entry.pack;
            use->location.internalId = file;
            use->location.typeName = "AssetPack";
            // The callback holds the pack weakly, so that it can tell when the loads that asked
            // for it are gone. A strong pointer here would keep the pack alive and hide that.
            std::weak_ptr<CatalogPackUse> weak = use;
            auto provider = Provider();
            const ResourceLocation packLocation = use->location;
            const std::shared_ptr<CatalogPackUse> keep = use;  // the map entry may change inside Provide
            // The provider may answer inside this call or in a later frame. The callback captures
            // the provider, so a late resource goes back to the one that opened it even if another
            // has been set meanwhile.
            provider->Provide(packLocation, [weak, provider, packLocation](std::shared_ptr<IAssetPackResource> resource,
                                                                           bool success) {
                auto answered = weak.lock();
                if (!answered) {
                    // Every load was released while it opened.
                    provider->Release(packLocation, resource);
                    return;
                }
                answered->resource = std::move(resource);
                // A reported success without a resource counts as a failure.
                answered->success = success && answered->resource != nullptr;
                answered->ready = true;
            });
            ++keep->users;
            return keep;
        }
        ++use->users;
        return use;
    }

    // Gives back one use. With three loads from a pack, the first two calls only count down to 1
    // and the third erases the entry.
    void ReleasePack(const std::string& key) {
        auto it = packs.find(key);
        if (it == packs.end() || --it->second->users > 0) return;
        const std::shared_ptr<CatalogPackUse> use = it->second;
        packs.erase(it);
        // A pack that is still opening has nothing to give back yet. The callback in AcquirePack
        // releases the resource when it arrives and finds no user left.
        if (use->ready) Provider()->Release(use->location, use->resource);
    }

    bool PackReady(const OperationPtr& op) const {
        if (op->packKey.empty()) return true;
        auto it = packs.find(op->packKey);
        // A pack missing from the map counts as ready, so the load goes on to its loader instead
        // of waiting for an answer that is not tracked.
        return it == packs.end() || it->second->ready;
    }

    // Reloads the index when the resource root has changed since the last load, as the old
    // locations belong to the other root.
    void EnsureIndex() {
        if (indexLoaded && indexRoot == Resources::Root()) return;
        locator->Load();
        indexLoaded = true;
        indexRoot = Resources::Root();
    }

    // Runs for each new operation and looks the steps up by tag, so they are added only once but
    // come back if they have gone from the loop.
    static void EnsureStep() {
        if (!PlayerLoop::HasStep(PlayerLoopPhase::PreUpdate, Catalogs::kUpdateStepTag))
            PlayerLoop::AppendStep(PlayerLoopPhase::PreUpdate,
                                   PlayerLoopStep{std::string(Catalogs::kUpdateStepTag), [] { Catalogs::Update(); }});
        // After the frame's destructions, so that an instance destroyed in a
        // frame gives its operation back in that frame, whatever the order
        // of the steps before it.
        if (!PlayerLoop::HasStep(PlayerLoopPhase::PostLateUpdate, Catalogs::kReleaseStepTag))
            PlayerLoop::AppendStep(PlayerLoopPhase::PostLateUpdate,
                                   PlayerLoopStep{std::string(Catalogs::kReleaseStepTag),
                                                  [] { CatalogState::Get().ReleaseDestroyedInstances(); }});
    }

    // Tracked instances destroyed by other means give their operation back.
    void ReleaseDestroyedInstances() {
        if (instances.empty()) return;
        // Collected first and released afterwards, because releasing changes the map being walked.
        std::vector<OperationPtr> gone;
        // The reference reads as null once the object is destroyed. Untracked instances are
        // skipped and keep their operation until it is released explicitly.
        for (const auto& [id, op] : instances)
            if (!op->object && op->trackHandle) gone.push_back(op);
        for (const auto& op : gone) {
            // The destroyed object can no longer give its id, so ReleaseNow cannot find the entry.
            // It is searched for here by operation instead.
            for (auto it = instances.begin(); it != instances.end();)
                it = it->second == op ? instances.erase(it) : std::next(it);
            ReleaseNow(op);
        }
    }

    OperationPtr NewOperation(OperationKind kind, std::string name) {
        auto op = std::make_shared<Operation>();
        op->id = ++nextId;
        op->kind = kind;
        op->debugName = std::move(name);
        op->startFrame = Time::frameCount();
        // Fixed at creation: started in frame 10 with a delay of 1, the operation is due in frame
        // 11. A later change of the delay does not move it.
        op->dueFrame = op->startFrame + delay;
        ++live;
        EnsureStep();
        return op;
    }

    // ---- completion --------------------------------------------------------
    static void Notify(const OperationPtr& op) {
        // Taken out before the calls, because a handler may add or remove handlers on this same
        // operation and would disturb the loop.
        auto handlers = std::move(op->handlers);
        op->handlers.clear();
        for (auto& h : handlers) {
            // A handler may release the operation; those after it are then not called, since the
            // result is already gone.
            if (op->released) break;
            try {
                h.call(op);
            } catch (const std::exception& e) {
                // One failing handler must not keep the others from being told.
                Debug::LogException(e);
            }
        }
    }

    // The caller stores the result first. Status and done are set before the handlers run, so a
    // handler can read the result, and one added during the calls is called at once.
    void Succeed(const OperationPtr& op) {
        op->status = AsyncOperationStatus::Succeeded;
        op->done = true;
        op->percent = 1.0f;
        Notify(op);
    }

    void Fail(const OperationPtr& op, std::string why) {
        op->exception = std::move(why);
        op->status = AsyncOperationStatus::Failed;
        op->done = true;
        op->percent = 1.0f;
        // A failed load is not shared: the next request tries again.
        if (auto it = cache.find(op->cacheKey); it != cache.end() && it->second == op) cache.erase(it);
        Debug::LogError("Catalogs: " + op->exception);
        Notify(op);
    }

    // Runs the loader, adapts its result to the requested type and stores it. An empty loader is
    // allowed: StartLoad leaves it out for an unknown key or type and puts the reason in
    // exception, which is reported here.
    void CompleteLoad(const OperationPtr& op) {
        if (op->done || op->released) return;
        LoadedAsset loaded;
        if (op->load) {
            try {
                loaded = op->load(op->location);
            } catch (const std::exception& e) {
                op->exception =
                    Tamsel::Format("the asset of key '{0}' could not be read: {1}", op->debugName, e.what());
            }
        }
        Object* result = loaded.shared ? loaded.shared.get() : loaded.owned;
        if (result == nullptr) {
            // A reason noted earlier, by StartLoad or by the catch above, takes precedence over
            // the general message.
            Fail(op, !op->exception.empty() ? op->exception
                                            : Tamsel::Format("the asset of key '{0}' could not be read from '{1}'.",
                                                             op->debugName, op->location.internalId));
            return;
        }
        Object* adapted = op->adapt ? op->adapt(result) : result;
        if (adapted == nullptr) {
            Fail(op, Tamsel::Format("the asset of key '{0}' ('{1}') is not of the type asked for ({2}).", op->debugName,
                                    op->location.internalId, TypeRegistry::DisplayName(typeid(*result))));
            return;
        }
        // The adapted object may be a different one than was loaded. The pointer then refers to
        // the adapted object but shares ownership of the loaded one, which must stay alive for it.
        if (loaded.shared)
            op->asset =
                adapted == loaded.shared.get() ? loaded.shared : std::shared_ptr<Object>(loaded.shared, adapted);
        else
            op->object = Ref<Object>(adapted);
        Succeed(op);
    }

    void CompleteInitialization(const OperationPtr& op) {
        if (op->done || op->released) return;
        locator->Load();
        indexLoaded = true;
        indexRoot = Resources::Root();
        ready = true;
        // The result is the catalog's own locator, shared and not copied.
        op->asset = locator;
        Succeed(op);
    }

    // Copies the loaded template. A template load that failed or was released fails the instance
    // too, with the load's own reason in the message where there is one.
    void CompleteInstantiation(const OperationPtr& op) {
        if (op->done || op->released) return;
        const OperationPtr& dependency = op->dependency;
        if (!dependency || dependency->released || dependency->status != AsyncOperationStatus::Succeeded) {
            Fail(op, Tamsel::Format("the template of key '{0}' could not be instantiated: {1}", op->debugName,
                                    dependency ? dependency->exception : std::string("it was released")));
            return;
        }
        // A parent that was given but has since been destroyed is an error. Without this check the
        // null parent would look like none was asked for, and the instance would be made without
        // it.
        if (op->hasParent && !op->parent) {
            Fail(op, Tamsel::Format("the parent given for an instance of '{0}' was destroyed before it was made.",
                                    op->debugName));
            return;
        }
        auto* original = dynamic_cast<GameObject*>(dependency->Result());
        GameObject* instance =
            original ? Engine::Instantiate(original, op->parent.get(), op->instantiateInWorldSpace) : nullptr;
        if (instance == nullptr) {
            Fail(op, Tamsel::Format("the template of key '{0}' could not be copied.", op->debugName));
            return;
        }
        op->object = Ref<Object>(instance);
        // Recorded before the handlers run, so a handler can already release the instance by its
        // object.
        instances[instance->GetInstanceID()] = op;
        Succeed(op);
    }

    // False while a member is still running.
    bool CompleteGroup(const OperationPtr& op) {
        if (op->done || op->released) return true;
        float sum = 0.0f;
        bool allDone = true;
        for (const auto& m : op->members) {
            // A released member can make no more progress, so it ends the wait; further down it
            // counts as a failure.
            allDone = allDone && (m->done || m->released);
            sum += m->done ? 1.0f : m->percent;
        }
        op->percent = op->members.empty() ? 1.0f : sum / static_cast<float>(op->members.size());
        if (!allDone) return false;
        std::string failures;
        for (const auto& m : op->members) {
            if (m->released)
                failures += (failures.empty() ? "" : "; ") + m->debugName + ": released";
            else if (m->status == AsyncOperationStatus::Failed)
                failures += (failures.empty() ? "" : "; ") + m->exception;
        }
        if (failures.empty()) {
            Succeed(op);
            return true;
        }
        if (op->releaseDependenciesOnFailure) {
            // The list is moved out first, so releasing the group later cannot give the same
            // references back a second time. The failed group then has no members in its result.
            auto members = std::move(op->members);
            op->members.clear();
            for (const auto& m : members)
                if (!m->released) ReleaseOne(m);
        }
        Fail(op, "a member of a group failed: " + failures);
        return true;
    }

    void Complete(const OperationPtr& op) {
        switch (op->kind) {
            case OperationKind::Load:
                CompleteLoad(op);
                break;
            case OperationKind::Initialize:
                CompleteInitialization(op);
                break;
            case OperationKind::Instantiate:
                CompleteInstantiation(op);
                break;
            case OperationKind::Group:
                CompleteGroup(op);
                break;
        }
    }

    // ---- release -----------------------------------------------------------
    void ReleaseOne(const OperationPtr& op) {
        if (op->released) return;
        if (--op->referenceCount <= 0) ReleaseNow(op);
    }

    void ReleaseNow(const OperationPtr& op) {
        if (op->released) return;
        // Set before anything else, so a release that comes back to this operation from the steps
        // below returns at once.
        op->released = true;
        op->referenceCount = 0;
        --live;
        op->handlers.clear();
        // The key is cleared in the same step, so the use of the pack is given back only once.
        if (!op->packKey.empty()) ReleasePack(std::exchange(op->packKey, std::string()));
        if (auto it = cache.find(op->cacheKey); it != cache.end() && it->second == op) cache.erase(it);
        if (initialization == op) initialization.reset();
        if (op->kind == OperationKind::Instantiate) {
            // Null when the instance was already destroyed by other means; then only the template
            // load is left to give back.
            if (Object* instance = op->object.get()) {
                instances.erase(instance->GetInstanceID());
                Object::Destroy(instance);
            }
            if (op->dependency) ReleaseOne(op->dependency);
        }
        if (op->kind == OperationKind::Group) {
            auto members = std::move(op->members);
            op->members.clear();
            for (const auto& m : members) ReleaseOne(m);
        }
        // Handles may keep the operation itself alive long after this, so it lets go of what it
        // holds. The load function matters too, as it captures the pack.
        op->asset.reset();
        op->object.reset();
        op->dependency.reset();
        op->load = nullptr;
        op->adapt = nullptr;
    }
};

// ---- Detail ------------------------------------------------------------------

namespace Detail {

void AddCompletion(const std::shared_ptr<Operation>& op, CompletionHandler handler) {
    if (!op || op->released) return;
    // An equal handler is replaced, not doubled, and the new one goes to the end of the list.
    std::erase_if(op->handlers, [&](const CompletionHandler& h) { return h.key == handler.key; });
    if (op->done) {
        try {
            handler.call(op);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
        return;
    }
    op->handlers.push_back(std::move(handler));
}

void RemoveCompletion(const std::shared_ptr<Operation>& op, const Tamsel::DelegateKey& key) {
    if (op) std::erase_if(op->handlers, [&](const CompletionHandler& h) { return h.key == key; });
}

// Finishes the operation inside this call, whatever its due frame. What it depends on is completed
// first, so the handlers of those operations run before its own.
void Wait(const std::shared_ptr<Operation>& op) {
    if (!op) return;
    if (op->released) {
        Debug::LogError(Tamsel::Format("Catalogs: cannot wait for '{0}': its handle was released.", op->debugName));
        return;
    }
    if (op->done) return;
    auto& state = CatalogState::Get();
    if (op->kind == OperationKind::Instantiate && op->dependency) Wait(op->dependency);
    if (op->kind == OperationKind::Group)
        for (const auto& m : std::vector<std::shared_ptr<Operation>>(op->members))
            if (!m->released) Wait(m);
    if (op->kind == OperationKind::Load && !state.PackReady(op)) {
        // Blocking cannot make the provider answer, so the load fails here instead of hanging.
        state.Fail(op, Tamsel::Format("the pack of '{0}' is still opening; a blocking wait needs a pack provider "
                                      "that opens packs synchronously.",
                                      op->debugName));
        return;
    }
    state.Complete(op);
}

}  // namespace Detail

// ---- handles -------------------------------------------------------------------

const std::string& OperationHandle::OperationException() const { return m_Op ? m_Op->exception : EmptyText(); }
const std::string& OperationHandle::DebugName() const { return m_Op ? m_Op->debugName : EmptyText(); }

// The handles refer to the members without adding references; releasing one takes away a reference
// the group counts on.
std::vector<AsyncOperationHandle<>> GroupOperationHandle::Result() const {
    std::vector<AsyncOperationHandle<>> out;
    if (!IsValid()) return out;
    for (const auto& m : m_Op->members) out.emplace_back(m);
    return out;
}

// ---- Catalogs ------------------------------------------------------------------

AsyncOperationHandle<ResourceLocator> Catalogs::InitializeAsync() {
    auto& state = CatalogState::Get();
    // One initialization serves all callers: each further call adds a reference, which that caller
    // has to give back.
    if (state.initialization && !state.initialization->released) {
        ++state.initialization->referenceCount;
        return AsyncOperationHandle<ResourceLocator>(state.initialization);
    }
    auto op = state.NewOperation(OperationKind::Initialize, "InitializeAsync");
    state.initialization = op;
    state.pending.push_back(op);
    return AsyncOperationHandle<ResourceLocator>(op);
}

bool Catalogs::IsReady() { return CatalogState::Get().ready; }

bool Catalogs::Exists(std::string_view key) {
    auto& state = CatalogState::Get();
    state.EnsureIndex();
    return state.locator->Contains(key);
}

bool Catalogs::Locate(std::string_view key, std::vector<ResourceLocation>& out) {
    auto& state = CatalogState::Get();
    state.EnsureIndex();
    return state.locator->Locate(key, out);
}

std::vector<ResourceLocation> Catalogs::LoadResourceLocations(std::string_view key) {
    std::vector<ResourceLocation> out;
    Locate(key, out);
    return out;
}

const ResourceLocator& Catalogs::Locator() {
    auto& state = CatalogState::Get();
    state.EnsureIndex();
    return *state.locator;
}

// Finds the loader for a type name, the most specific source first: registered types, which can
// thus replace a built-in name, then templates and data assets, then the type registry, then the
// typed resource loaders. Returns an empty function when none knows the name.
Catalogs::AssetLoader Catalogs::LoaderFor(std::string_view typeName) {
    for (const auto& [name, type] : AssetTypes())
        if (name == typeName) return type.loader;
    if (typeName == "GameObject" || typeName == "Template") return &LoadTemplate;
    if (typeName == "DataAsset") return DataAssetLoader(typeid(DataAsset));
    Content::Initialize();
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (info && info->IsDataAsset()) return DataAssetLoader(info->type());
    // A component is loaded by way of the whole template it sits on.
    if (info && info->IsComponent()) return &LoadTemplate;
    // The typed loads of the built-in resources.
    if (AssetLoaders::CanLoad(typeName))
        return [name = std::string(typeName)](const ResourceLocation& location) {
            return CatalogLoadedAsset(Resources::LoadWithSubAssets(location.internalId, name), name);
        };
    return nullptr;
}

Catalogs::AssetLoader Catalogs::DataAssetLoader(std::type_index type) {
    return [type](const ResourceLocation& location) {
        // The base type stands for any data asset, so no particular type is passed on.
        const TypeInfo* info = type == std::type_index(typeid(DataAsset)) ? nullptr : TypeRegistry::Find(type);
        return LoadedAsset{std::static_pointer_cast<Object>(Content::LoadAsset(location.internalId, info)), nullptr};
    };
}

// Returns an operation that carries one reference for the caller, shared when the same asset is
// already loaded or loading. Problems found here are not reported at once: the operation is queued
// all the same and fails when it is completed.
std::shared_ptr<Operation> Catalogs::StartLoad(std::string_view key, std::type_index type, std::string_view typeName,
                                               AssetLoader loader, std::function<Object*(Object*)> adapt) {
    auto& state = CatalogState::Get();
    state.EnsureIndex();
    std::vector<ResourceLocation> locations;
    state.locator->Locate(key, locations);
    if (locations.empty()) {
        auto op = state.NewOperation(OperationKind::Load, std::string(key));
        op->exception = Tamsel::Format("no asset is known by the key '{0}'.", key);
        state.pending.push_back(op);
        return op;
    }
    // A key may match several locations; a load takes the first.
    const ResourceLocation& location = locations.front();
    // Built from the location and the requested C++ type, not from the key. Two keys for one
    // location share a load, while one location asked for as two types gives two operations.
    std::string cacheKey = location.pack + "|" + location.internalId + "|" + location.typeName + "|" + type.name();
    if (auto it = state.cache.find(cacheKey); it != state.cache.end() && !it->second->released) {
        ++it->second->referenceCount;
        return it->second;
    }
    auto op = state.NewOperation(OperationKind::Load, std::string(key));
    op->location = location;
    op->cacheKey = std::move(cacheKey);
    op->adapt = std::move(adapt);
    // Without a loader or a name from the caller, the name registered for the C++ type is tried.
    if (!loader && typeName.empty())
        if (const std::string ownName = AssetLoaders::NameOf(type); !ownName.empty()) loader = LoaderFor(ownName);
    if (!location.pack.empty()) {
        // An entry of a pack: loaded from it once the provider has opened it.
        auto use = state.AcquirePack(location);
        // The same path that keys the pack map; PackReady and ReleasePack look the pack up by it.
        op->packKey = use->location.internalId;
        std::string packType = !location.typeName.empty() ? location.typeName
                               : !typeName.empty()        ? std::string(typeName)
                                                          : AssetLoaders::NameOf(type);
        if (packType.empty()) packType = "Object";
        // Runs only after the provider has answered, so a missing pack here means that opening
        // failed. The exception becomes the load's failure message in CompleteLoad.
        op->load = [use, packType](const ResourceLocation& where) -> LoadedAsset {
            AssetPack* pack = use->success && use->resource ? use->resource->GetAssetPack() : nullptr;
            if (pack == nullptr)
                throw std::runtime_error(
                    Tamsel::Format("the pack '{0}' could not be opened", use->location.internalId));
            return CatalogLoadedAsset(pack->LoadAssetResult(where.internalId, packType), packType);
        };
        state.cache[op->cacheKey] = op;
        state.pending.push_back(op);
        return op;
    }
    // The type the index names decides; without one, the type asked for.
    if (AssetLoader named = location.typeName.empty() ? nullptr : LoaderFor(location.typeName)) {
        op->load = std::move(named);
    } else if (loader && (location.typeName.empty() || location.typeName == typeName)) {
        // Reached with a type in the index only when no loader is known by that name; the caller's
        // loader then serves if it was asked for under the same name.
        op->load = std::move(loader);
    } else if (!location.typeName.empty()) {
        op->exception =
            Tamsel::Format("the key '{0}' names an asset of the unknown type '{1}'.", key, location.typeName);
    } else {
        // No type anywhere: tell it from the document.
        op->load = [](const ResourceLocation& where) -> LoadedAsset {
            auto json = Resources::LoadJson(where.internalId);
            if (!json) return {};
            for (const auto& [name, type] : AssetTypes())
                if (type.sniffer && type.sniffer(*json)) return type.loader(where);
            // Tested before the template, so a document with both "fields" and "components" is
            // read as a data asset.
            if (LooksLikeDataAsset(*json))
                return LoadedAsset{std::static_pointer_cast<Object>(Content::LoadAsset(where.internalId, nullptr)),
                                   nullptr};
            if (LooksLikeTemplate(*json)) return LoadTemplate(where);
            throw std::runtime_error(
                Tamsel::Format("'{0}' names no type and is no document of a known kind", where.internalId));
        };
    }
    state.cache[op->cacheKey] = op;
    state.pending.push_back(op);
    return op;
}

AsyncOperationHandle<GameObject> Catalogs::InstantiateAsync(std::string_view key, Transform* parent,
                                                            bool instantiateInWorldSpace, bool trackHandle) {
    auto& state = CatalogState::Get();
    // The reference taken here belongs to the instantiation, which gives it back in ReleaseNow.
    // Both normally fall due in the same frame, and Update runs loads first, so the instance need
    // not wait a frame longer.
    auto dependency =
        StartLoad(key, std::type_index(typeid(GameObject)), "GameObject", &LoadTemplate, Adapter<GameObject>());
    auto op = state.NewOperation(OperationKind::Instantiate, std::string(key));
    op->dependency = std::move(dependency);
    op->parent = Ref<Transform>(parent);
    // Remembered separately, as a null reference later on cannot tell a destroyed parent from
    // none.
    op->hasParent = parent != nullptr;
    op->instantiateInWorldSpace = instantiateInWorldSpace;
    op->trackHandle = trackHandle;
    state.pending.push_back(op);
    return AsyncOperationHandle<GameObject>(op);
}

GroupOperationHandle Catalogs::CreateGroupOperation(const std::vector<OperationHandle>& handles,
                                                    bool releaseDependenciesOnFailure) {
    auto& state = CatalogState::Get();
    auto op = state.NewOperation(OperationKind::Group, "Group");
    op->releaseDependenciesOnFailure = releaseDependenciesOnFailure;
    // Adds no references: the group takes over the one behind each handle. A handle listed twice
    // is two members and gives back two references.
    for (const auto& h : handles)
        if (h.Operation()) op->members.push_back(h.Operation());
    // When the members are already done the group finishes here and is never queued.
    if (!state.CompleteGroup(op)) state.pending.push_back(op);
    return GroupOperationHandle(op);
}

void Catalogs::Release(const OperationHandle& handle) {
    if (!handle.IsValid()) {
        Debug::LogError(
            Tamsel::Format("Catalogs: Release was given a handle that is not valid ('{0}').", handle.DebugName()));
        return;
    }
    CatalogState::Get().ReleaseOne(handle.Operation());
}

// Gives back one reference by object: shared loads are searched first, then instances. False means
// the catalog holds no operation for it.
bool Catalogs::Release(const Object* asset) {
    if (asset == nullptr) return false;
    auto& state = CatalogState::Get();
    for (const auto& [key, op] : state.cache) {
        if (!op->released && op->Result() == asset) {
            // The loop variable refers into the map, and releasing may erase that entry, so a copy
            // keeps the operation alive. The loop must also end here, as its position may be gone.
            const OperationPtr keep = op;
            state.ReleaseOne(keep);
            return true;
        }
    }
    if (auto it = state.instances.find(asset->GetInstanceID()); it != state.instances.end()) {
        const OperationPtr keep = it->second;
        state.ReleaseOne(keep);
        return true;
    }
    return false;
}

bool Catalogs::ReleaseInstance(GameObject* instance) {
    if (!IsAlive(instance)) return false;
    auto& state = CatalogState::Get();
    auto it = state.instances.find(instance->GetInstanceID());
    if (it == state.instances.end()) return false;
    const OperationPtr op = it->second;
    // Ends the operation whatever its reference count, since the object itself is being destroyed;
    // other handles to it become invalid.
    state.ReleaseNow(op);
    return true;
}

void Catalogs::RegisterAssetType(std::string typeName, AssetLoader loader, AssetSniffer sniffer) {
    for (auto& [name, type] : AssetTypes()) {
        if (name == typeName) {
            // Replaced in place, so the type keeps its position in the sniffing order.
            type = AssetType{std::move(loader), std::move(sniffer)};
            return;
        }
    }
    AssetTypes().emplace_back(std::move(typeName), AssetType{std::move(loader), std::move(sniffer)});
}

bool Catalogs::IsAssetTypeRegistered(std::string_view typeName) {
    return std::any_of(AssetTypes().begin(), AssetTypes().end(), [&](const auto& t) { return t.first == typeName; });
}

// At least one frame, so that completion does not come in the frame of the request and the caller
// has time to add handlers.
void Catalogs::SetCompletionDelayFrames(int frames) { CatalogState::Get().delay = std::max(1, frames); }
int Catalogs::CompletionDelayFrames() { return CatalogState::Get().delay; }

void Catalogs::Update() {
    auto& state = CatalogState::Get();
    if (!state.pending.empty()) {
        const int now = Time::frameCount();
        // Completing an operation runs handlers that may start new ones and grow the pending list.
        // Walking a copy leaves those for a later frame.
        const std::vector<OperationPtr> snapshot = state.pending;
        // Loads first, then what waits on them, then the groups over both.
        for (OperationKind pass :
             {OperationKind::Initialize, OperationKind::Load, OperationKind::Instantiate, OperationKind::Group}) {
            for (const auto& op : snapshot) {
                if (op->kind != pass || op->done || op->released) continue;
                // Groups have no due frame of their own; they finish in the same pass that finds
                // their members done.
                if (pass == OperationKind::Group) {
                    state.CompleteGroup(op);
                    continue;
                }
                if (now < op->dueFrame) {
                    const float span = static_cast<float>(std::max(1, op->dueFrame - op->startFrame));
                    // Progress is only the share of the delay that has passed: started in frame 10
                    // and due in 14, frame 12 gives 0.5. The cap keeps it below the 1 of a done
                    // operation.
                    op->percent = std::min(0.99f, static_cast<float>(now - op->startFrame) / span);
                    continue;
                }
                // A released template load is let through, so that the instantiation fails instead
                // of waiting for ever.
                if (pass == OperationKind::Instantiate && op->dependency && !op->dependency->done &&
                    !op->dependency->released)
                    continue;
                if (pass == OperationKind::Load && !state.PackReady(op)) continue;
                state.Complete(op);
            }
        }
        // Operations queued by handlers during the passes are not done and so stay.
        std::erase_if(state.pending, [](const OperationPtr& op) { return op->done || op->released; });
    }
    state.ReleaseDestroyedInstances();
}

int Catalogs::LiveOperationCount() { return CatalogState::Get().live; }

void Catalogs::Reset() {
    auto& state = CatalogState::Get();
    // Marks the operation released without the normal release: instances are not destroyed and
    // references are not counted down. Handles that outlive the reset become invalid and give no
    // result.
    auto forget = [](const OperationPtr& op) {
        op->released = true;
        op->handlers.clear();
        op->asset.reset();
        op->object.reset();
    };
    for (const auto& op : state.pending) forget(op);
    for (const auto& [key, op] : state.cache) forget(op);
    for (const auto& [id, op] : state.instances) forget(op);
    if (state.initialization) forget(state.initialization);
    state.pending.clear();
    state.cache.clear();
    state.instances.clear();
    state.initialization.reset();
    state.live = 0;
    state.ready = false;
    state.indexLoaded = false;
    state.delay = 1;
    // A new locator instead of a cleared one, as a caller may still share the old one as the
    // result of an initialization.
    state.locator = std::make_shared<ResourceLocator>();
    state.packs.clear();
    state.packProvider.reset();
}

// Applies to packs first asked for from now on; one already in the map is shared as before. Null
// brings the default provider back on its next use.
void Catalogs::SetAssetPackProvider(std::shared_ptr<AssetPackProvider> provider) {
    CatalogState::Get().packProvider = std::move(provider);
}

// Counts packs that are still opening or failed to open as well, for as long as a load holds them.
int Catalogs::OpenPackCount() { return static_cast<int>(CatalogState::Get().packs.size()); }

}  // namespace Engine::AssetCatalog
