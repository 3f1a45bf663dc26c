/*
 * Binds the classes of the settings screen to the names and base classes under which the type
 * registry knows them. All the work happens on the first call. The age-gate types come first, then
 * the configuration documents and the start-up module, the button effects, the dashboard tab and
 * the screen's components. Within the package a base is registered before the classes that name it
 * as their base, and a new class should keep to that order.
 */
#include "framework/meta/settings/SettingsTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/debugging/TabRegistry.h"
#include "framework/flow_ui/buttons/ButtonTypes.h"
#include "framework/meta/agegates/AgeGateTypes.h"
#include "framework/meta/settings/CreditsConfiguration.h"
#include "framework/meta/settings/HelpConfiguration.h"
#include "framework/meta/settings/LocalizedTextFileConfiguration.h"
#include "framework/meta/settings/SettingsButtonEffects.h"
#include "framework/meta/settings/SettingsConfiguration.h"
#include "framework/meta/settings/SettingsInitializer.h"
#include "framework/meta/settings/SettingsNavigation.h"
#include "framework/meta/settings/SettingsSections.h"
#include "framework/meta/settings/SettingsTab.h"
#include "framework/meta/settings/SettingsView.h"
#include "framework/meta/ui/TUITypes.h"

namespace Tamsel::Settings {

void RegisterSettingsTypes() {
    // The function's own address is the key of this test, so a repeated call returns before
    // anything is registered a second time.
    if (!Engine::FirstRegistration(&RegisterSettingsTypes)) return;
    // A caller that registers the settings types gets the age-gate types with them; the settings
    // entry point opens age gates, so one is of little use without the other.
    AgeGates::RegisterAgeGateTypes();
    using Engine::TypeRegistry;
    namespace C = Configurations;
    // The text is the type's identity in the registry and is written by hand. Renaming the C++
    // class does not change it, while editing the text makes a lookup by the old name miss.
    TypeRegistry::Register<C::SettingsConfiguration, Engine::DataAsset>(
        "Tamsel.Settings.Configurations.SettingsConfiguration");
    TypeRegistry::Register<C::CreditsConfiguration, Engine::DataAsset>(
        "Tamsel.Settings.Configurations.CreditsConfiguration");
    TypeRegistry::Register<C::HelpConfiguration, Engine::DataAsset>("Tamsel.Settings.Configurations.HelpConfiguration");
    TypeRegistry::Register<C::PrivacyPolicyConfiguration, Engine::DataAsset>(
        "Tamsel.Settings.Configurations.PrivacyPolicyConfiguration");
    TypeRegistry::Register<C::UserAgreementConfiguration, Engine::DataAsset>(
        "Tamsel.Settings.Configurations.UserAgreementConfiguration");
    // A different class from HelpConfiguration above, with a name of its own; neither registration
    // stands in for the other.
    TypeRegistry::Register<C::HelpAndFaqConfiguration, Engine::DataAsset>(
        "Tamsel.Settings.Configurations.HelpAndFaqConfiguration");
    // The second template argument is the base class. This is the one type of the configuration
    // group that is a module initializer and not a data asset.
    TypeRegistry::Register<C::SettingsInitializer, Initialization::ModuleInitializer>(
        "Tamsel.Settings.Configurations.SettingsInitializer");

    namespace E = Effects;
    // The bases named in this group form a chain: PrivacyPolicyButtonEffect, for example, leads
    // through UrlAltPopupButtonEffect and OpenUrlButtonEffect to AgeGateButtonEffect and ends at
    // TUIButtonEffect.
    TypeRegistry::Register<E::AgeGateButtonEffect, UI::TUIButtonEffect>("Tamsel.Settings.Effects.AgeGateButtonEffect");
    TypeRegistry::Register<E::OpenUrlButtonEffect, E::AgeGateButtonEffect>(
        "Tamsel.Settings.Effects.OpenUrlButtonEffect");
    // Registered without a factory, as the common base of the four effects that follow it.
    TypeRegistry::Register<E::UrlAltPopupButtonEffect, E::OpenUrlButtonEffect>(
        "Tamsel.Settings.Effects.UrlAltPopupButtonEffect", Engine::eTypeFlags::NoFactory);
    TypeRegistry::Register<E::PrivacyPolicyButtonEffect, E::UrlAltPopupButtonEffect>(
        "Tamsel.Settings.Effects.PrivacyPolicyButtonEffect");
    TypeRegistry::Register<E::UserAgreementButtonEffect, E::UrlAltPopupButtonEffect>(
        "Tamsel.Settings.Effects.UserAgreementButtonEffect");
    TypeRegistry::Register<E::HelpAndFaqOpenUrlButtonEffect, E::UrlAltPopupButtonEffect>(
        "Tamsel.Settings.Effects.HelpAndFaqOpenUrlButtonEffect");
    TypeRegistry::Register<E::ESRBButtonEffect, E::UrlAltPopupButtonEffect>("Tamsel.Settings.Effects.ESRBButtonEffect");
    TypeRegistry::Register<E::RateThisAppButtonEffect, E::AgeGateButtonEffect>(
        "Tamsel.Settings.Effects.RateThisAppButtonEffect");
    TypeRegistry::Register<E::MoreAppsButtonEffect, E::AgeGateButtonEffect>(
        "Tamsel.Settings.Effects.MoreAppsButtonEffect");

    // The settings screen in a tab of the developer dashboard.
    Debugging::Dashboard::TabRegistry::Register<SettingsTab>();
    TypeRegistry::Register<SettingsView, UI::TUIView>("Tamsel.Settings.SettingsView");
    TypeRegistry::Register<SettingsHeader, Engine::Behaviour>("Tamsel.Settings.SettingsHeader");
    TypeRegistry::Register<SettingsVersionText, Engine::Behaviour>("Tamsel.Settings.SettingsVersionText");
    TypeRegistry::Register<SettingsNotchDodger, Engine::Behaviour>("Tamsel.Settings.SettingsNotchDodger");
    TypeRegistry::Register<ESRBTag, Engine::Behaviour>("Tamsel.Settings.ESRBTag");
    TypeRegistry::Register<InternalDeviceText, Engine::Behaviour>("Tamsel.Settings.InternalDeviceText");
    TypeRegistry::Register<InfoMenuButton, UI::UIButton>("Tamsel.Settings.InfoMenuButton");
    // This base has a factory, unlike the two section bases marked NoFactory: it leaves no method
    // of its own pure virtual, so a row that only needs showing and hiding can use it directly.
    TypeRegistry::Register<SettingsSection, UI::TUIExpandableSection>("Tamsel.Settings.SettingsSection");
    // LoadState and SaveState are pure virtual, so no object of this class can exist; NoFactory
    // keeps it in the registry purely as a base for the music, sound-effect and voice-over rows.
    TypeRegistry::Register<ToggleSwitchSection, SettingsSection>("Tamsel.Settings.ToggleSwitchSection",
                                                                 Engine::eTypeFlags::NoFactory);
    TypeRegistry::Register<MusicSection, ToggleSwitchSection>("Tamsel.Settings.MusicSection");
    TypeRegistry::Register<SoundEffectsSection, ToggleSwitchSection>("Tamsel.Settings.SoundEffectsSection");
    TypeRegistry::Register<LanguageSection, SettingsSection>("Tamsel.Settings.LanguageSection");
    // Not a row but the button the language row makes for each locale, hence the toggle button as
    // its base.
    TypeRegistry::Register<LanguageToggleButton, UI::TUIToggleButton>("Tamsel.Settings.LanguageToggleButton");
    TypeRegistry::Register<VoiceoversSection, ToggleSwitchSection>("Tamsel.Settings.VoiceoversSection");
    // This row and the suggested-apps row hold a switch of their own and derive straight from
    // SettingsSection, so they get none of ToggleSwitchSection's loading and saving.
    TypeRegistry::Register<AdvertisementsSection, SettingsSection>("Tamsel.Settings.AdvertisementsSection");
    TypeRegistry::Register<SuggestedAppsSection, SettingsSection>("Tamsel.Settings.SuggestedAppsSection");
    // BuildText is pure virtual, so this too is registered only as a base, here for the credits
    // and how-to-play rows.
    TypeRegistry::Register<TextRowSection, SettingsSection>("Tamsel.Settings.TextRowSection",
                                                            Engine::eTypeFlags::NoFactory);
    TypeRegistry::Register<CreditsSection, TextRowSection>("Tamsel.Settings.CreditsSection");
    TypeRegistry::Register<HowToPlaySection, TextRowSection>("Tamsel.Settings.HowToPlaySection");
    TypeRegistry::Register<ResetSection, SettingsSection>("Tamsel.Settings.ResetSection");
    TypeRegistry::Register<TUISettingsButton, UI::TUIButton>("Tamsel.Settings.TUISettingsButton");
    TypeRegistry::Register<TamselSettingsNavigationLayout, UI::NavigationLayout>(
        "Tamsel.Settings.TamselSettingsNavigationLayout");
}

}  // namespace Tamsel::Settings
