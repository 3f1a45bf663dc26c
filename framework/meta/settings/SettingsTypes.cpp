#include "framework/meta/settings/SettingsTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/meta/agegates/AgeGateTypes.h"
#include "framework/meta/settings/CreditsConfiguration.h"
#include "framework/meta/settings/HelpConfiguration.h"
#include "framework/meta/settings/LocalizedTextFileConfiguration.h"
#include "framework/meta/settings/SettingsConfiguration.h"
#include "framework/meta/settings/SettingsInitializer.h"

namespace Tamsel::Settings {

void RegisterSettingsTypes() {
    if (!Engine::FirstRegistration(&RegisterSettingsTypes)) return;
    AgeGates::RegisterAgeGateTypes();
    using Engine::TypeRegistry;
    namespace C = Configurations;
    TypeRegistry::Register<C::SettingsConfiguration, Engine::DataAsset>(
        "Tamsel.Settings.Configurations.SettingsConfiguration");
    TypeRegistry::Register<C::CreditsConfiguration, Engine::DataAsset>(
        "Tamsel.Settings.Configurations.CreditsConfiguration");
    TypeRegistry::Register<C::HelpConfiguration, Engine::DataAsset>("Tamsel.Settings.Configurations.HelpConfiguration");
    TypeRegistry::Register<C::PrivacyPolicyConfiguration, Engine::DataAsset>(
        "Tamsel.Settings.Configurations.PrivacyPolicyConfiguration");
    TypeRegistry::Register<C::UserAgreementConfiguration, Engine::DataAsset>(
        "Tamsel.Settings.Configurations.UserAgreementConfiguration");
    TypeRegistry::Register<C::HelpAndFaqConfiguration, Engine::DataAsset>(
        "Tamsel.Settings.Configurations.HelpAndFaqConfiguration");
    TypeRegistry::Register<C::SettingsInitializer, Initialization::ModuleInitializer>(
        "Tamsel.Settings.Configurations.SettingsInitializer");
}

}  // namespace Tamsel::Settings
