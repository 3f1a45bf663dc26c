/*
 * Holds the type-independent work behind the handle template: reporting misuse, copying assets
 * into instances, keeping the instance list and finding an asset's declared dependencies. The
 * template passes in its own key, list or collection, as nothing is stored here. Errors go through
 * the shared policy, which may return instead of throwing, so each caller must stop by itself
 * after reporting.
 */
#include "framework/content/assets/AssetHandle.h"

#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/content/Instantiate.h"
#include "framework/content/assets/AssetDependencies.h"
#include "framework/content/assets/AssetHandleCollection.h"

namespace Tamsel::Assets::AssetHandleSupport {

void ReportDisposed(const std::string& key) {
    AssetExceptions::Handle(
        ObjectDisposedException(Tamsel::Format("Handle has already been disposed (Key=\"{0}\").", key)));
}

void WarnAlreadyLoaded(const std::string& key) {
    Engine::Debug::LogWarning(Tamsel::Format("Handle is already loaded (Key=\"{0}\").", key));
}

void WarnAlreadyUnloaded(const std::string& key) {
    Engine::Debug::LogWarning(Tamsel::Format("Handle is already unloaded (Key=\"{0}\").", key));
}

Engine::Object* CreateInstance(Engine::Object* asset) {
    if (!Engine::IsAlive(asset)) return nullptr;
    // The two casts lead to different engine overloads, so a component asset yields a component
    // and a template yields its root object.
    if (auto* root = dynamic_cast<Engine::GameObject*>(asset)) return Engine::Instantiate(root);
    if (auto* component = dynamic_cast<Engine::Component*>(asset)) return Engine::Instantiate(component);
    Engine::Debug::LogError(Tamsel::Format(
        "Asset handles copy templates and their components only; '{0}' is neither, so no instance is made.",
        asset->name()));
    return nullptr;
}

void DestroyAll(InstanceList* instances) {
    for (const auto& entry : *instances) {
        Engine::Object* object = entry.get();
        // The reference reads null once its object has been destroyed elsewhere, so such entries
        // are only dropped by the clear below.
        if (object == nullptr) continue;
        // Destroying only the component would leave the scene object it sits on behind.
        if (auto* component = dynamic_cast<Engine::Component*>(object)) object = component->gameObject();
        Engine::Object::Destroy(object);
    }
    instances->clear();
}

bool RemoveEntry(InstanceList& instances, const Engine::Object* instance) {
    auto it = std::find_if(instances.begin(), instances.end(),
                           [instance](const Engine::Ref<Engine::Object>& entry) { return entry.get() == instance; });
    // Callers raise their removal event only on true, so an object that isn't listed must leave
    // the list untouched.
    if (it == instances.end()) return false;
    instances.erase(it);
    return true;
}

bool RemoveDestroyed(InstanceList& instances) {
    bool removed = false;
    // Walking from the back keeps the indices still to be visited valid after an erase; the
    // test-then-decrement form also ends cleanly at zero and skips an empty list.
    for (std::size_t i = instances.size(); i-- > 0;) {
        if (instances[i] != nullptr) continue;
        instances.erase(instances.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
    }
    return removed;
}

float GetProgress(std::initializer_list<const Engine::AsyncOperation*> operations) {
    // Avoids dividing zero by zero, which would give NaN.
    if (operations.size() == 0) return 0.0f;
    float sum = 0.0f;
    for (const Engine::AsyncOperation* operation : operations)
        if (operation != nullptr) sum += operation->progress();
    // Absent operations still count in the divisor: one at 0.5 beside a null one gives 0.5 / 2 =
    // 0.25.
    return sum / static_cast<float>(operations.size());
}

std::shared_ptr<AssetHandleCollection> GetDependencies(Engine::Object* asset,
                                                       const std::shared_ptr<IAssetResources>& resources,
                                                       const KeyFunction& getAssetKey) {
    if (asset == nullptr) {
        // With throwing disabled this call returns, so the null result below is what the caller
        // sees.
        AssetExceptions::Handle(ArgumentNullException("asset"));
        return nullptr;
    }
    if (!resources) {
        AssetExceptions::Handle(ArgumentNullException("resources"));
        return nullptr;
    }
    if (!getAssetKey) {
        AssetExceptions::Handle(ArgumentNullException("getAssetKey"));
        return nullptr;
    }
    auto* root = dynamic_cast<Engine::GameObject*>(asset);
    // Only a template root can carry the dependency component; for other asset types null simply
    // means no dependencies and is not an error.
    if (root == nullptr) return nullptr;
    auto* dependencies = root->GetComponent<AssetDependencies>();
    return dependencies ? dependencies->GetAssetHandles(resources, getAssetKey) : nullptr;
}

void DisposeDependencies(const std::shared_ptr<AssetHandleCollection>& dependencies) {
    if (dependencies) dependencies->Dispose();
}

void LoadDependencies(const std::shared_ptr<AssetHandleCollection>& dependencies) {
    if (dependencies) dependencies->Load();
}

void UnloadDependencies(const std::shared_ptr<AssetHandleCollection>& dependencies) {
    if (dependencies) dependencies->Unload();
}

}  // namespace Tamsel::Assets::AssetHandleSupport
