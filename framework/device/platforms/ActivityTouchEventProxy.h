// The activity's touch-cancel callback: the operating system cancels a touch
// it takes for a palm on the screen, and the activity calls OnTouchCancelled.
// With palm rejection on (the default), TouchCancelled is raised and the
// answer is true; with it off nothing is raised and the answer is false.
// The proxy is installed on the activity (its field mTouchEventProxy) on the
// first use of the class, once per run; errors of the Java side then reach
// the caller.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Event.h"

namespace Engine {
class JavaProxy;
}

namespace Tamsel::Platform {

class ActivityTouchEventProxy {
public:
    ActivityTouchEventProxy() = delete;

    static constexpr std::string_view ProxyInterfaceName = "com.tamsel.platforms.android.ActivityTouchEventProxy";
    static constexpr std::string_view ActivityField = "mTouchEventProxy";

    /// Installs the proxy on first use.
    static Tamsel::Event<>& TouchCancelled();
    static bool IsPalmRejectionEnabled();
    static void SetIsPalmRejectionEnabled(bool value);

    static bool OnTouchCancelled();
    /// The proxy object the activity holds; null before the first use.
    static std::shared_ptr<Engine::JavaProxy> Instance();
};

}  // namespace Tamsel::Platform
