#include "framework/telemetry/devices/AuthenticationInitializer.h"

#include "engine/Application.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/telemetry/devices/AndroidInternalAppAuthenticationService.h"
#include "framework/telemetry/devices/AuthenticationService.h"
#include "framework/telemetry/devices/iOSAuthenticationService.h"

namespace Tamsel::Authentication::Initialization {

std::shared_ptr<Services::IAuthenticationService> AuthenticationInitializer::CreateService(
    const AuthenticationSettings* settings) {
    const auto defaults = settings ? nullptr : Engine::DataAsset::CreateInstance<AuthenticationSettings>();
    const AuthenticationSettings& values = settings ? *settings : *defaults;
    switch (Engine::Application::platform()) {
        case Engine::RuntimePlatform::Android:
            return std::make_shared<Android::AndroidInternalAppAuthenticationService>(values.AuthenticatorPackageId());
        case Engine::RuntimePlatform::IPhonePlayer:
            return std::make_shared<iOS::iOSAuthenticationService>(values.BundleIdentifier(),
                                                                   values.EnterpriseMarker());
        case Engine::RuntimePlatform::LinuxPlayer:
            return std::make_shared<Services::AuthenticationService>();
        default:
            return nullptr;
    }
}

void AuthenticationInitializer::InitializeModule() {
    if (const auto service = CreateService(Settings().get())) {
        service->Refresh();
        Core::CoreServices::Set<Services::IAuthenticationService>(service);
    }
    OnSuccess();
}

bool AuthenticationInitializer::IsModuleInitialized() const {
    std::shared_ptr<Services::IAuthenticationService> service;
    return Core::CoreServices::TryGet(service);
}

}  // namespace Tamsel::Authentication::Initialization
