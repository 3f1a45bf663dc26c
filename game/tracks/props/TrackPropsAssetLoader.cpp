#include "game/tracks/props/TrackPropsAssetLoader.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/PlayerLoop.h"
#include "engine/assets/Catalogs.h"
#include "framework/content/assets/AssetHandles.h"
#include "framework/content/assets/catalog/CatalogAssetHandle.h"
#include "framework/content/assets/catalog/CatalogResources.h"
#include "framework/core/logging/Detamsel.h"
#include "game/rendering/AssetLoader.h"

namespace Tamsel::Racing {

namespace {
constexpr std::string_view kTrackPropsAssetLoaderTag = "[AssetLoader]";
}

TrackPropsAssetLoader::TrackPropsAssetLoader(std::shared_ptr<Assets::IAssetResources> resources)
    : m_Resources(std::move(resources)),
      m_FrameStepTag("Tamsel.Racing.TrackPropsAssetLoader." + std::to_string(reinterpret_cast<std::uintptr_t>(this))) {}

TrackPropsAssetLoader::~TrackPropsAssetLoader() {
    if (m_FrameStepAdded) Engine::PlayerLoop::RemoveStep(Engine::PlayerLoopPhase::Update, m_FrameStepTag);
}

TrackPropsAssetLoader::Handle TrackPropsAssetLoader::Load(std::string_view key, LoadedCallback onLoaded) {
    // The handle's events may fire inside Load(); the caller hears of them on a later frame.
    auto reported = std::make_shared<bool>(false);
    auto weak = std::make_shared<std::weak_ptr<Assets::IAssetHandle<>>>();
    auto report = [this, reported, weak, onLoaded](Assets::IAssetHandle<>&) {
        if (*reported) return;
        *reported = true;
        Queue([weak, onLoaded] {
            if (Handle loaded = weak->lock(); loaded && onLoaded) onLoaded(loaded);
        });
    };
    Handle handle;
    if (!m_Resources) {
        // The scene's loader goes through the game's asset loader, as the owner of its handles.
        AssetLoader::HandleCallback typed(
            reported.get(), [report](Assets::IAssetHandle<Engine::GameObject>& loaded) { report(loaded); });
        auto created = AssetLoaderExtension::Load(this, key, typed);
        if (created) created->Disposed += typed;
        handle = created;
        *weak = handle;
        return handle;
    }
    handle = m_Resources->GetHandle<Engine::GameObject>(key);
    if (!handle) return nullptr;
    *weak = handle;
    handle->Loaded += report;
    handle->Disposed += report;
    handle->Load();
    return handle;
}

void TrackPropsAssetLoader::InstantiateAssetAsync(const Handle& handle, InstantiatedCallback onInstantiated) {
    using CatalogHandle = Assets::Catalog::CatalogAssetHandle<Engine::GameObject>;
    auto typed = std::dynamic_pointer_cast<Assets::IAssetHandle<Engine::GameObject>>(handle);
    if (!handle || !handle->IsLoaded() || handle->Asset() == nullptr || !typed) {
        Detamsel::LogWarningFormat(kTrackPropsAssetLoaderTag,
                                   "Asset Handle with key {0} is not loaded before instantiation",
                                   handle ? handle->Key() : std::string());
        Queue([handle, onInstantiated] {
            if (onInstantiated) onInstantiated(nullptr, handle);
        });
        return;
    }
    // The props own their instances: the handle forgets each one, so that its release never
    // takes away a prop that another piece still shows.
    auto report = [this, handle, typed, onInstantiated](Engine::GameObject* instance) {
        if (instance != nullptr) typed->RemoveInstance(instance);
        Queue([handle, instance, onInstantiated] {
            if (onInstantiated) onInstantiated(instance, handle);
        });
    };
    if (auto catalog = std::dynamic_pointer_cast<CatalogHandle>(handle)) {
        catalog->InstantiateAsync(report);  // the catalog's instances come only this way
        return;
    }
    Queue([typed, report] { report(typed->Instantiate()); });
}

void TrackPropsAssetLoader::DestroyInstance(Engine::GameObject* instance) {
    if (instance == nullptr) return;
    // An instance of the catalog goes back to it; any other is destroyed.
    if (!Engine::AssetCatalog::Catalogs::ReleaseInstance(instance)) Engine::Object::Destroy(instance);
}

void TrackPropsAssetLoader::Unload(Handle& handle) {
    if (!handle) return;
    if (!m_Resources && AssetLoaderExtension::Unload(this, handle)) return;
    Handle released = std::move(handle);
    handle = nullptr;
    if (!released->IsDisposed()) released->Dispose();
}

void TrackPropsAssetLoader::CompletePending() {
    // Completions queued by these completions wait for the next frame.
    std::vector<std::function<void()>> completions;
    completions.swap(m_Pending);
    for (auto& completion : completions) completion();
}

void TrackPropsAssetLoader::Queue(std::function<void()> completion) {
    m_Pending.push_back(std::move(completion));
    EnsureFrameStep();
}

void TrackPropsAssetLoader::EnsureFrameStep() {
    // Looked up each time: a reset of the frame loop drops the step.
    if (m_FrameStepAdded && Engine::PlayerLoop::HasStep(Engine::PlayerLoopPhase::Update, m_FrameStepTag)) return;
    m_FrameStepAdded = true;
    Engine::PlayerLoop::AppendStep(Engine::PlayerLoopPhase::Update,
                                   Engine::PlayerLoopStep{m_FrameStepTag, [this, alive = std::weak_ptr<bool>(m_Alive)] {
                                                              if (!alive.expired()) CompletePending();
                                                          }});
}

}  // namespace Tamsel::Racing
