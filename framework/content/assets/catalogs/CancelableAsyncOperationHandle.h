// A catalog operation that can be cancelled: Cancel releases it (destroying
// its result first when asked) and raises Cancelled, once, however often it
// is called; an operation that completes after a cancel is released again
// if it is still valid, and one that completes without a cancel raises
// Completed.
#pragma once

#include <utility>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/assets/Catalogs.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Catalogs::AsyncOperations {

template <typename T>
class CancelableAsyncOperationHandle {
public:
    using Operation = Engine::AssetCatalog::AsyncOperationHandle<T>;

    Tamsel::Event<Operation> Cancelled;
    Tamsel::Event<Operation> Completed;

    /// An empty operation is an argument error ("handle").
    explicit CancelableAsyncOperationHandle(Operation handle) : _handle(std::move(handle)) {
        if (!_handle.Operation()) throw ArgumentException("handle");
        _handle.Completed() += CompletionDelegate();
    }
    ~CancelableAsyncOperationHandle() {
        if (_handle.IsValid()) _handle.Completed() -= CompletionDelegate();
    }
    CancelableAsyncOperationHandle(const CancelableAsyncOperationHandle&) = delete;
    CancelableAsyncOperationHandle& operator=(const CancelableAsyncOperationHandle&) = delete;

    operator Operation() const { return _handle; }  // NOLINT: converts like the operation it wraps
    const Operation& Handle() const { return _handle; }
    bool IsCancelled() const { return _isCancelled; }

    void Cancel(bool isDestructive) {
        if (_isCancelled) return;
        _isDestructive = isDestructive;
        _isCancelled = true;
        TryRelease(_handle, isDestructive);
        Cancelled.Invoke(_handle);
    }

    /// Releases a valid operation, destroying its result object first when destructive.
    static void TryRelease(const Operation& operation, bool isDestructive) {
        if (!operation.IsValid()) return;
        if (isDestructive) {
            Engine::Object* result = operation.ResultObject();
            if (auto* instance = dynamic_cast<Engine::GameObject*>(result))
                Engine::Object::Destroy(instance);
            else if (result != nullptr)
                Engine::Object::DestroyImmediate(result);
        }
        Engine::AssetCatalog::Catalogs::Release(operation);
    }

private:
    typename Engine::AssetCatalog::CompletedEvent<Operation>::Handler CompletionDelegate() {
        return {this, [this](Operation operation) { OnCompleted(operation); }};
    }

    void OnCompleted(const Operation& operation) {
        _handle.Completed() -= CompletionDelegate();
        if (_isCancelled)
            TryRelease(operation, _isDestructive);
        else
            Completed.Invoke(operation);
    }

    Operation _handle;  // the wrapped operation
    bool _isDestructive = false;
    bool _isCancelled = false;
};

}  // namespace Tamsel::Catalogs::AsyncOperations
