/*
 * Opens one asset pack, tells the waiting handles about it, and closes it again. Load either
 * adopts a pack that is already open or goes through CreateAssetPack, whose request ends in
 * OnCreateCompleted; both ways end by raising AssetPackLoaded. OnLoaded then passes each loaded
 * asset through the processors, and OnCleared drops the pack, the requests and the listeners.
 */
#include "framework/content/assets/bundles/BundleResources.h"

#include "engine/Debug.h"
#include "engine/Format.h"
#include "framework/content/assets/AssetExceptions.h"
#include "framework/content/assets/bundles/AssetPackUtility.h"
#include "framework/content/assets/bundles/BundleAssetHandle.h"
#include "framework/content/assets/bundles/BundleAssetProcessor.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Assets::Bundles {

BundleResources::BundleResources(std::string path) : _path(std::move(path)) {
    if (_path.empty()) AssetExceptions::Handle(ArgumentException("path is empty/null."));
    _assetProcessors.push_back(std::make_unique<BundleAssetProcessor>());
}

BundleResources::~BundleResources() {
    // The path's request is shared and can outlive this source, so the callback holding a raw this
    // has to be taken off it.
    if (_createOperation) _createOperation->completed.Remove(CreateCompletedDelegate());
}

AssetHandlePtr BundleResources::CreateHandle(std::string_view key, const AssetType& type) {
    return std::make_shared<BundleAssetHandle<Engine::Object>>(SharedThis<BundleResources>(), key, type);
}

Tamsel::Delegate<void(Engine::AsyncOperation&)> BundleResources::CreateCompletedDelegate() {
    return {this, [this](Engine::AsyncOperation& operation) {
                AssetExceptions::RunCompletion([&] { OnCreateCompleted(operation); });
            }};
}

void BundleResources::Load() {
    if (_assetPack) return;
    if (_path.empty()) return;
    if (Engine::AssetPack* open = AssetPackUtility::GetLoadedByPath(_path)) {
        // Set before the event is raised: a waiting handle answers by calling its own Load, which
        // reads AssetPack() and would go back to waiting if it were still null.
        _assetPack = open;
        AssetPackLoaded.Invoke(open);
        return;
    }
    CreateAssetPack(_path);
}

void BundleResources::CreateAssetPack(const std::string& path) {
    if (_createOperation) return;
    _createOperation = AssetPackUtility::LoadFromFileAsync(path);
    if (!_createOperation) return;
    // A shared request may already be finished, in which case it is completed at once, inside the
    // caller's Load. Handles must therefore be listening before they call Load.
    if (_createOperation->isDone())
        OnCreateCompleted(*_createOperation);
    else
        _createOperation->completed.Add(CreateCompletedDelegate());
}

void BundleResources::OnCreateCompleted(Engine::AsyncOperation& operation) {
    auto* request = dynamic_cast<Engine::AssetPackCreateRequest*>(&operation);
    if (request == nullptr) return;
    // Listeners may let go of the last owner of this source; the local reference keeps it alive
    // until the event has been raised.
    const auto keep = weak_from_this().lock();
    if (Engine::AssetPack* pack = request->assetPack()) {
        _assetPack = pack;
        AssetPackLoaded.Invoke(pack);
        return;
    }
    // The waiting handles would otherwise wait for ever: they hear of the
    // failure and end disposed, and a later load tries the file again.
    Engine::Debug::LogError(Tamsel::Format(
        "BundleResources: the asset pack \"{0}\" could not be opened; the handles waiting for it are disposed.",
        _path));
    // Both the own and the remembered request go before the event, because CreateAssetPack does
    // nothing while _createOperation is set, and a listener may ask for the pack again.
    _createOperation.reset();
    AssetPackUtility::ForgetRequest(_path);
    AssetPackLoaded.Invoke(nullptr);
}

void BundleResources::OnLoaded(IAssetHandle<>& handle) {
    AssetResources::OnLoaded(handle);
    Engine::AssetPack* pack = _assetPack.get();
    if (pack == nullptr) return;
    for (const auto& processor : _assetProcessors)
        if (processor) processor->Process(handle.Asset(), pack);
}

void BundleResources::Unload() {
    if (_assetPack) OnCleared();
}

// The pack is closed only if it was open; a request still running is merely detached from, so its
// completion no longer reaches this source.
void BundleResources::OnCleared() {
    if (_assetPack) AssetPackUtility::UnloadByPath(_path, _destroyAssetsOnUnload);
    if (_createOperation) _createOperation->completed.Remove(CreateCompletedDelegate());
    _loadOperations.clear();
    AssetPackLoaded.Clear();
    _assetPack = nullptr;
    _createOperation.reset();
    AssetResources::OnCleared();
}

}  // namespace Tamsel::Assets::Bundles
