// Handles to the catalog's operations (loads, instantiations, groups, the
// initialisation). A handle is a cheap, copyable view of a shared operation:
// every handle to it sees the same status, result and progress, and the
// operation lives until its references are given back with
// Catalogs::Release. A released handle is no longer valid.
//
// Completion is delivered on the main thread by the catalog's frame step, in
// a frame after the one that started the operation; a handler added to an
// operation that is already done is called at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <utility>  // EnumNames.h uses std::in_range
#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/assets/ResourceLocation.h"

#include "engine/content/EnumNames.h"

namespace Engine::AssetCatalog {

#define ENGINE_ASYNC_OPERATION_STATUS(X) X(None, 0) X(Succeeded, 1) X(Failed, 2)
ENGINE_ENUM(AsyncOperationStatus, int, ENGINE_ASYNC_OPERATION_STATUS)

class Catalogs;
class ResourceLocator;

namespace Detail {

enum class OperationKind { Load, Instantiate, Group, Initialize };

struct Operation;

/// A completion handler and the identity it was added under.
struct CompletionHandler {
    Tamsel::DelegateKey key;
    std::function<void(const std::shared_ptr<Operation>&)> call;
};

/// What a loader hands back: a shared asset, or an object the engine owns
/// (a template's root, a component on it).
struct LoadedAsset {
    std::shared_ptr<Object> shared;
    Object* owned = nullptr;
};

/// The state every handle of one operation shares. Owned by the catalog and
/// its handles; changed only by the catalog.
struct Operation {
    std::uint64_t id = 0;
    OperationKind kind = OperationKind::Load;
    std::string debugName;
    int referenceCount = 1;
    bool released = false;  // its references are all given back
    bool done = false;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::string exception;  // why it failed
    float percent = 0.0f;
    std::shared_ptr<Object> asset;  // a shared result
    Ref<Object> object;             // an engine-owned result
    std::vector<CompletionHandler> handlers;
    int startFrame = 0;
    int dueFrame = 0;
    // Loads.
    std::string cacheKey;
    ResourceLocation location;
    std::function<LoadedAsset(const ResourceLocation&)> load;
    std::function<Object*(Object*)> adapt;  // the result as the requested type, or null
    std::string packKey;                    // the pack file its asset is loaded from (empty: built-in)
    // Instantiations.
    std::shared_ptr<Operation> dependency;  // the load of the template
    Ref<Transform> parent;
    bool hasParent = false;
    bool instantiateInWorldSpace = false;
    bool trackHandle = true;
    // Groups.
    std::vector<std::shared_ptr<Operation>> members;
    bool releaseDependenciesOnFailure = false;

    Object* Result() const { return asset ? asset.get() : object.get(); }
};

/// Adds a completion handler (calls it at once when the operation is done).
void AddCompletion(const std::shared_ptr<Operation>& op, CompletionHandler handler);
void RemoveCompletion(const std::shared_ptr<Operation>& op, const Tamsel::DelegateKey& key);
/// Completes the operation now (the blocking wait).
void Wait(const std::shared_ptr<Operation>& op);

}  // namespace Detail

/// The part of a handle that does not depend on its result type.
class OperationHandle {
public:
    OperationHandle() = default;
    explicit OperationHandle(std::shared_ptr<Detail::Operation> op) : m_Op(std::move(op)) {}

    /// It refers to an operation whose references are not all given back.
    bool IsValid() const { return m_Op && !m_Op->released; }
    bool IsDone() const { return m_Op && m_Op->done; }
    AsyncOperationStatus Status() const { return m_Op ? m_Op->status : AsyncOperationStatus::None; }
    /// From 0 to 1 (1 once done).
    float PercentComplete() const { return m_Op ? (m_Op->done ? 1.0f : m_Op->percent) : 0.0f; }
    /// Why the operation failed (empty otherwise).
    const std::string& OperationException() const;
    const std::string& DebugName() const;
    /// The identity of the operation, the same for every handle to it (0 for none).
    std::uint64_t Task() const { return m_Op ? m_Op->id : 0; }
    int ReferenceCount() const { return m_Op && !m_Op->released ? m_Op->referenceCount : 0; }
    /// The result as an engine object (null until it succeeded, and after release).
    Object* ResultObject() const { return IsValid() ? m_Op->Result() : nullptr; }

    const std::shared_ptr<Detail::Operation>& Operation() const { return m_Op; }
    friend bool operator==(const OperationHandle& a, const OperationHandle& b) { return a.m_Op == b.m_Op; }

protected:
    std::shared_ptr<Detail::Operation> m_Op;
};

/// The completion event of a handle, as `handle.Completed() += handler`.
template <typename Handle>
class CompletedEvent {
public:
    using Handler = Tamsel::Delegate<void(Handle)>;

    explicit CompletedEvent(std::shared_ptr<Detail::Operation> op) : m_Op(std::move(op)) {}

    /// Adds the handler (an equal one is removed first); on a done operation
    /// it is called at once instead.
    void Add(Handler handler) const {
        if (!m_Op || !handler) return;
        Detail::AddCompletion(
            m_Op, Detail::CompletionHandler{
                      handler.Key(), [handler](const std::shared_ptr<Detail::Operation>& op) { handler(Handle(op)); }});
    }
    void Remove(const Handler& handler) const {
        if (m_Op) Detail::RemoveCompletion(m_Op, handler.Key());
    }
    const CompletedEvent& operator+=(Handler handler) const {
        Add(std::move(handler));
        return *this;
    }
    const CompletedEvent& operator-=(const Handler& handler) const {
        Remove(handler);
        return *this;
    }

private:
    std::shared_ptr<Detail::Operation> m_Op;
};

/// What Result() gives for a result type: scene objects and components by
/// pointer (the engine owns them), other assets shared.
template <typename T>
inline constexpr bool kEngineOwnedResult =
    std::is_same_v<T, Object> || std::is_base_of_v<GameObject, T> || std::is_base_of_v<Component, T>;
template <typename T>
using ResultType = std::conditional_t<kEngineOwnedResult<T>, T*, std::shared_ptr<T>>;

/// A handle whose result is a T.
template <typename T = Object>
class AsyncOperationHandle : public OperationHandle {
public:
    using OperationHandle::OperationHandle;
    AsyncOperationHandle() = default;
    /// A handle of a more derived result type, seen as this one.
    template <typename U>
        requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
    AsyncOperationHandle(const AsyncOperationHandle<U>& other)  // NOLINT: implicit, like the upcast it is
        : OperationHandle(other.Operation()) {}

    /// The result once the operation succeeded; null before, on failure and
    /// after release.
    ResultType<T> Result() const {
        if (!IsValid() || m_Op->status != AsyncOperationStatus::Succeeded) return ResultType<T>{};
        if constexpr (kEngineOwnedResult<T>) {
            return dynamic_cast<T*>(m_Op->Result());
        } else {
            return std::dynamic_pointer_cast<T>(m_Op->asset);
        }
    }

    CompletedEvent<AsyncOperationHandle> Completed() const { return CompletedEvent<AsyncOperationHandle>(m_Op); }

    /// Blocks until the operation is done (completing it now) and returns
    /// the result; its completion handlers run inside this call.
    ResultType<T> WaitForCompletion() const {
        if (m_Op) Detail::Wait(m_Op);
        return Result();
    }

    /// The same operation seen with another result type.
    template <typename U>
    AsyncOperationHandle<U> Convert() const {
        return AsyncOperationHandle<U>(m_Op);
    }
};

/// A handle of a group: done when all its members are; it fails when one of
/// them fails. Releasing it releases each member once.
class GroupOperationHandle : public OperationHandle {
public:
    using OperationHandle::OperationHandle;
    GroupOperationHandle() = default;

    /// The members, in the order given.
    std::vector<AsyncOperationHandle<>> Result() const;
    CompletedEvent<GroupOperationHandle> Completed() const { return CompletedEvent<GroupOperationHandle>(m_Op); }
    void WaitForCompletion() const {
        if (m_Op) Detail::Wait(m_Op);
    }
};

}  // namespace Engine::AssetCatalog
