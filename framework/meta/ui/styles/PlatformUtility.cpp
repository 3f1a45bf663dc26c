/*
 * Maps the reported platform to the one used for style masks: value 0 becomes Android, others pass
 * unchanged.
 */
#include "framework/meta/ui/styles/PlatformUtility.h"

namespace Tamsel::UI {

Engine::RuntimePlatform PlatformUtility::GetTargetPlatform() {
    const Engine::RuntimePlatform platform = Engine::Application::platform();
    return static_cast<int>(platform) == 0 ? Engine::RuntimePlatform::Android : platform;
}

}  // namespace Tamsel::UI
