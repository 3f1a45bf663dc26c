/*
 * Instances a catalog template asynchronously and keeps the handle that owns the instance. Loading
 * again, unloading and destroying the tab all release the handle held before. The completion
 * callback reaches the tab only through a weak pointer, so it can run at any time after the
 * request.
 */
#include "framework/debugging/ContentTab.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/Catalogs.h"

namespace Tamsel::Debugging::Dashboard {

using Engine::AssetCatalog::AsyncOperationHandle;
using Engine::AssetCatalog::AsyncOperationStatus;
using Engine::AssetCatalog::Catalogs;

ContentTab::ContentTab() : _self(std::make_shared<ContentTab*>(this)) {}

ContentTab::~ContentTab() {
    *_self = nullptr;
    if (_handle.IsValid()) Catalogs::Release(_handle);
}

void ContentTab::LoadElements(Engine::Transform* parent) {
    _parent = parent;
    if (_handle.IsValid()) Catalogs::Release(_handle);
    _handle = Catalogs::InstantiateAsync(ContentPrefabUri(), parent, false);
    std::weak_ptr<ContentTab*> self = _self;
    _handle.Completed() += Tamsel::Delegate<void(AsyncOperationHandle<Engine::GameObject>)>(
        _self.get(), [self](AsyncOperationHandle<Engine::GameObject> handle) {
            auto alive = self.lock();
            // An arrival is ignored when the shared cell is gone, when the destructor has nulled
            // it, or when a newer load or an unload has replaced _handle. Without the handle
            // comparison, a stale instance could become _content.
            if (!alive || *alive == nullptr || !((*alive)->_handle == handle)) return;
            if (handle.Status() == AsyncOperationStatus::Succeeded && handle.Result() != nullptr) {
                (*alive)->OnContentInstantiated(handle.Result());
            } else {
                Engine::Debug::LogException(handle.OperationException());
            }
        });
}

void ContentTab::UnloadElements() {
    if (_handle.IsValid()) Catalogs::Release(_handle);
    _handle = {};
    _content = nullptr;
}

void ContentTab::OnContentInstantiated(Engine::GameObject* content) { _content = content; }

}  // namespace Tamsel::Debugging::Dashboard
