#include "framework/device/platforms/PlatformDirectoryResolver.h"

namespace Tamsel::Platform {

std::string PlatformDirectoryResolver::GetPlatformName(Engine::RuntimePlatform platform) {
    if (Engine::Application::isEditor()) platform = Engine::RuntimePlatform::Android;
    switch (platform) {
        case Engine::RuntimePlatform::Android:
            return std::string(PlatformNames::Android);
        case Engine::RuntimePlatform::IPhonePlayer:
            return std::string(PlatformNames::iOS);
        case Engine::RuntimePlatform::OSXPlayer:
            return std::string(PlatformNames::Osx);
        case Engine::RuntimePlatform::WindowsPlayer:
            return std::string(PlatformNames::Windows);
        default:
            return Engine::ToString(platform);
    }
}

}  // namespace Tamsel::Platform
