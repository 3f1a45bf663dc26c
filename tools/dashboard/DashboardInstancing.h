// Instancing a catalog template for a component that may go before the
// instance arrives: the instance of an owner that went is released, a failed
// instancing logs the catalog's error, and otherwise `arrived(owner,
// instance)` runs (with a null instance after a failure).
#pragma once

#include <memory>
#include <string_view>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/assets/Catalogs.h"

namespace Tamsel::Debugging::Dashboard {

template <typename Owner, typename Arrived>
void InstanceForOwner(const std::shared_ptr<Owner*>& self, std::string_view key, Engine::Transform* parent,
                      Arrived arrived) {
    using Engine::AssetCatalog::AsyncOperationHandle;
    using Engine::AssetCatalog::AsyncOperationStatus;
    using Engine::AssetCatalog::Catalogs;
    auto handle = Catalogs::InstantiateAsync(key, parent, false);
    std::weak_ptr<Owner*> weak = self;
    handle.Completed() += Tamsel::Delegate<void(AsyncOperationHandle<Engine::GameObject>)>(
        self.get(), [weak, arrived](AsyncOperationHandle<Engine::GameObject> done) {
            Engine::GameObject* instance = done.Status() == AsyncOperationStatus::Succeeded ? done.Result() : nullptr;
            auto alive = weak.lock();
            if (!alive || *alive == nullptr) {
                if (instance != nullptr) Catalogs::ReleaseInstance(instance);
                return;
            }
            if (instance == nullptr) Engine::Debug::LogException(done.OperationException());
            arrived(**alive, instance);
        });
}

}  // namespace Tamsel::Debugging::Dashboard
