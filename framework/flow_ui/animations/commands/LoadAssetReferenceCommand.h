// Loads the asset of a catalog reference as an undoable step that completes
// later: Execute starts the load (or completes at once when the reference's
// asset is already loaded) and raises Executed when it is done, whether it
// succeeded or not; Revert gives the load back (a load still under way is
// abandoned) and raises Reverted. The command gives back only the load it
// took itself, so a command disposed after its revert leaves a later load of
// the same reference alone.
#pragma once

#include <memory>

#include "engine/Delegate.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "framework/core/Exceptions.h"
#include "framework/core/commands/IAsyncCommand.h"

namespace Tamsel::Commands {

template <typename TAsset>
class LoadAssetReferenceCommand final : public IAsyncCommand {
public:
    using Reference = std::shared_ptr<Engine::AssetCatalog::AssetReference>;
    using Handle = Engine::AssetCatalog::AsyncOperationHandle<TAsset>;

    /// ArgumentNullException ("assetReference") when the reference is missing.
    explicit LoadAssetReferenceCommand(Reference assetReference) : _assetReference(std::move(assetReference)) {
        if (!_assetReference) throw ArgumentNullException("assetReference");
    }
    ~LoadAssetReferenceCommand() override { Unsubscribe(); }

    /// The reference loaded.
    const Reference& AssetReference() const { return _assetReference; }

    void Execute() override {
        if (!_assetReference) return;
        Unsubscribe();
        _holdsLoad = true;
        if (_assetReference->Asset() != nullptr) {
            Complete();
            return;
        }
        _handle = _assetReference->template LoadAssetAsync<TAsset>();
        _subscribed = true;
        _handle.Completed() -= CompletionHandler();
        _handle.Completed() += CompletionHandler();  // called at once when the load is already done
    }

    void Revert() override {
        Unsubscribe();
        if (_holdsLoad && _assetReference && _assetReference->IsValid()) _assetReference->ReleaseAsset();
        _holdsLoad = false;
        Reverted.Invoke(*this);
    }

    void Dispose() override {
        Executed.Clear();
        Reverted.Clear();
        Unsubscribe();
        if (_holdsLoad && _assetReference && _assetReference->IsValid()) _assetReference->ReleaseAsset();
        _holdsLoad = false;
    }

private:
    typename Engine::AssetCatalog::CompletedEvent<Handle>::Handler CompletionHandler() {
        return {this, &LoadAssetReferenceCommand::OnLoadCompleted};
    }
    void OnLoadCompleted(Handle /*handle*/) {
        Unsubscribe();
        Complete();
    }
    void Complete() { Executed.Invoke(*this); }
    void Unsubscribe() {
        if (!_subscribed) return;
        _subscribed = false;
        _handle.Completed() -= CompletionHandler();
        _handle = Handle();
    }

    Reference _assetReference;  // the reference loaded
    Handle _handle;             // the load waited for
    bool _subscribed = false;   // waiting for _handle
    bool _holdsLoad = false;    // this command took the reference's load and has not given it back
};

}  // namespace Tamsel::Commands
