/*
 * Keeps one map from platform to constructor for the whole process, guarded by a mutex. Binding
 * and unbinding change it under the lock, while creation only looks the constructor up there.
 */
#include "framework/device/images/PlatformVideoLibrary.h"

#include <map>
#include <mutex>
#include <utility>

#include "framework/core/Exceptions.h"

namespace Tamsel::Device {

namespace {
struct Registry {
    std::mutex mutex;
    std::map<Engine::RuntimePlatform, PlatformVideoLibrary::Constructor> s_constructorsByPlatform;
};
// Made on first use, so a binding done while other statics are still initialising finds the map
// ready.
Registry& Constructors() {
    static Registry registry;
    return registry;
}
}  // namespace

void PlatformVideoLibrary::BindConstructor(Engine::RuntimePlatform platform, Constructor constructor) {
    if (!constructor) throw Tamsel::ArgumentNullException("constructor");
    Registry& registry = Constructors();
    std::lock_guard lock(registry.mutex);
    registry.s_constructorsByPlatform[platform] = std::move(constructor);
}

void PlatformVideoLibrary::UnbindConstructor(Engine::RuntimePlatform platform) {
    Registry& registry = Constructors();
    std::lock_guard lock(registry.mutex);
    registry.s_constructorsByPlatform.erase(platform);
}

bool PlatformVideoLibrary::TryCreate(Engine::RuntimePlatform platform,
                                     std::unique_ptr<IPlatformVideoLibrary>& library) {
    // A copy, so the constructor runs after the lock is released: it may bind or unbind here
    // without deadlock, and an unbind elsewhere cannot destroy it in mid-call.
    Constructor constructor;
    {
        Registry& registry = Constructors();
        std::lock_guard lock(registry.mutex);
        const auto found = registry.s_constructorsByPlatform.find(platform);
        if (found != registry.s_constructorsByPlatform.end()) constructor = found->second;
    }
    // Replaces whatever the caller's pointer held, with null when nothing is bound.
    library = constructor ? constructor() : nullptr;
    return library != nullptr;
}

bool PlatformVideoLibrary::TryCreate(std::unique_ptr<IPlatformVideoLibrary>& library) {
    return TryCreate(Engine::Application::platform(), library);
}

}  // namespace Tamsel::Device
