// What the built-in and pack handles share: a load request shared by every
// handle of the key through the source's cache (each handle attaches its own
// completion and detaches it when it unloads, is disposed or goes), the end
// of a load (the asset of the type, or the handle disposed with the type
// error) and the unload of a loaded handle.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/AsyncOperation.h"
#include "engine/Format.h"
#include "framework/content/assets/AssetHandle.h"

namespace Tamsel::Assets {

template <typename T, typename TResources, typename TRequest>
class SharedLoadAssetHandle : public AssetHandle<T, TResources> {
    using Base = AssetHandle<T, TResources>;

public:
    ~SharedLoadAssetHandle() override { DetachLoad(); }

protected:
    using Base::Base;

    /// The request is running.
    bool LoadPending() const { return _loadOperation && !_loadOperation->isDone(); }
    const std::shared_ptr<TRequest>& LoadOperation() const { return _loadOperation; }

    /// Takes the key's request from the cache (or the constructor's new one,
    /// called with the path and the type) and completes with it: at once
    /// when it is done, else when it completes in a frame step.
    template <typename Constructor>
    void StartSharedLoad(typename Base::template OperationCache<TRequest>& cache, std::string_view localPath,
                         const Constructor& constructor) {
        auto operation = Base::GetOrCreate(cache, this->Key(), localPath, this->Type(), constructor);
        _loadOperation = operation;
        if (!operation) return;
        if (operation->isDone())
            Complete(*operation);
        else
            operation->completed.Add(CompletionDelegate());
    }

    /// A loaded handle lets go of its asset (OnUnloaded); an unload while the
    /// request runs only warns, and the request goes on.
    void UnloadShared() {
        if (this->IsLoaded()) {
            DetachLoad();
            this->SetAsset(nullptr);
            _loadOperation.reset();
            this->OnUnloaded();
        } else if (LoadPending()) {
            AssetHandleSupport::WarnAlreadyUnloaded(this->Key());
        }
    }

    /// The kind's end of the request: check what it made, then TakeLoaded.
    virtual void OnLoadCompleted(TRequest& request) = 0;

    /// The object of the handle's type in what was loaded becomes the asset;
    /// without one the handle ends disposed with the type error.
    void TakeLoaded(Engine::Object* loaded) {
        T* asset = Base::template GetAssetReference<T>(this->Type().Pick(loaded));
        if (asset == nullptr) {
            const std::string expected = this->Type().Name();
            this->Dispose();
            AssetExceptions::Handle(
                InvalidCastException(Tamsel::Format("Loaded asset type mismatch (Expected: \"{0}\").", expected)));
            return;
        }
        this->SetAsset(asset);
        this->OnLoaded();
    }

    void OnDisposed() override {
        // A disposed handle takes no part in a load still running.
        DetachLoad();
        Base::OnDisposed();
    }

private:
    Tamsel::Delegate<void(Engine::AsyncOperation&)> CompletionDelegate() {
        return {this, [this](Engine::AsyncOperation& operation) {
                    AssetExceptions::RunCompletion([&] { Complete(operation); });
                }};
    }
    void DetachLoad() {
        if (LoadPending()) _loadOperation->completed.Remove(CompletionDelegate());
    }
    void Complete(Engine::AsyncOperation& operation) {
        auto* request = dynamic_cast<TRequest*>(&operation);
        if (request == nullptr || this->IsDisposed()) return;
        const auto keep = this->weak_from_this().lock();  // a failed load disposes the handle
        _loadOperation.reset();
        OnLoadCompleted(*request);
    }

    std::shared_ptr<TRequest> _loadOperation;  // the shared request while it runs
};

}  // namespace Tamsel::Assets
