/*
 * Asks the Java class afresh on each call and turns a thrown std::exception into a logged false,
 * so callers cannot tell a missing file from a failed call.
 */
#include "framework/device/platforms/AndroidStreamingAssets.h"

#include <exception>

#include "engine/Debug.h"
#include "engine/platform/JavaBridge.h"

namespace Tamsel::Platform {

bool AndroidStreamingAssets::FileExists(std::string_view uri) const {
    try {
        Engine::JavaClass assets(JavaClassName);
        const bool exists = assets.CallStatic<bool>("fileExists", uri);
        assets.Dispose();
        return exists;
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
        return false;
    }
}

}  // namespace Tamsel::Platform
