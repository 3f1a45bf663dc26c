// The registry of media libraries by platform: each platform's library is
// bound once (at load time) as a constructor, and callers make a library of
// the platform they run on, or learn that it has none.
#pragma once

#include <functional>
#include <memory>

#include "engine/Application.h"
#include "framework/device/images/IPlatformVideoLibrary.h"

namespace Tamsel::Device {

class PlatformVideoLibrary {
public:
    using Constructor = std::function<std::unique_ptr<IPlatformVideoLibrary>()>;

    PlatformVideoLibrary() = delete;

    /// Binds the platform's constructor, replacing an earlier one; an empty
    /// constructor is an argument error naming "constructor".
    static void BindConstructor(Engine::RuntimePlatform platform, Constructor constructor);
    /// Forgets the platform's constructor.
    static void UnbindConstructor(Engine::RuntimePlatform platform);
    /// A new library of the platform's constructor, and true; none and false
    /// for a platform without one.
    static bool TryCreate(Engine::RuntimePlatform platform, std::unique_ptr<IPlatformVideoLibrary>& library);
    /// The same for the platform the app runs on.
    static bool TryCreate(std::unique_ptr<IPlatformVideoLibrary>& library);
};

}  // namespace Tamsel::Device
