/*
 * Connects the telemetry facade to the configuration system, the data server client and
 * localization. CreateConfiguration makes and loads the configuration once and keeps it; Connect
 * subscribes handlers that turn server events into user properties, and a configuration update
 * initializes the facade again. The configuration's handler holds a raw pointer to this object, so
 * the destructor has to unsubscribe it.
 */
#include "framework/telemetry/startup/TelemetryStartup.h"

#include "framework/content/configurations/DataServerClient.h"
#include "framework/content/configurations/DataServerClientLocale.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/Exceptions.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "framework/telemetry/startup/TamselTelemetryWrapperConfiguration.h"

namespace Tamsel::Analytics {

namespace {

using Tamsel::Configurations::DataServerClient;
using Tamsel::Configurations::DataServerClientLocale;

constexpr std::string_view kRsaProperty = "DATA_SERVER_RSA_VERIFICATION";

void OnRsaSucceeded() { TamselTelemetry::SetCustomUserProperty(kRsaProperty, "succeeded"); }
void OnRsaFailed() { TamselTelemetry::SetCustomUserProperty(kRsaProperty, "failed"); }
void OnLocalizationLocaleUpdated(Localization::Locale) { TamselTelemetry::UpdateUserProperties(); }

}  // namespace

TelemetryStartup::TelemetryStartup(std::string defaultEmailRecipient)
    : m_DefaultEmailRecipient(std::move(defaultEmailRecipient)) {}

TelemetryStartup::~TelemetryStartup() { Disconnect(); }

void TelemetryStartup::OnLocaleUpdated(DataServerClientLocale* locale) {
    if (locale == nullptr) throw ArgumentNullException("locale");
    TamselTelemetry::SetCustomUserProperty("DATA_SERVER_COUNTRY", locale->CountryCode());
    TamselTelemetry::SetCustomUserProperty("DATA_SERVER_REGION", locale->RegionCode());
}

std::shared_ptr<ITelemetryConfiguration> TelemetryStartup::CreateConfiguration() {
    // Later calls return the same object without loading it again.
    if (!m_Configuration) {
        m_Configuration =
            Tamsel::Configurations::DynamicConfiguration::Create<Configurations::TamselTelemetryWrapperConfiguration>();
        // Must come before Load, which uses this value when the document names no recipient.
        m_Configuration->SetDefaultEmailRecipient(m_DefaultEmailRecipient);
        m_Configuration->Load();
    }
    return m_Configuration;
}

void TelemetryStartup::Connect() {
    DataServerClient::LocaleUpdated().Add(&TelemetryStartup::OnLocaleUpdated);
    DataServerClient::RsaVerificationSucceeded().Add(&OnRsaSucceeded);
    DataServerClient::RsaVerificationFailed().Add(&OnRsaFailed);
    // Pushes the locale known now instead of waiting for the next change.
    OnLocaleUpdated(&DataServerClient::Locale());
    if (auto localization = Core::CoreServices::Get<Localization::ILocalizationService>()) {
        // Removing first keeps a repeated Connect from subscribing the handler twice.
        localization->LocaleUpdated.Remove(&OnLocalizationLocaleUpdated);
        localization->LocaleUpdated.Add(&OnLocalizationLocaleUpdated);
    }
    // The result is unused; m_Configuration is null until CreateConfiguration has run, hence the
    // test below.
    TamselTelemetry::Configuration();
    if (m_Configuration) {
        // Object and method together identify the handler, so Disconnect can remove it with an
        // equal pair.
        const Tamsel::Delegate<void(Tamsel::Configurations::DynamicConfiguration*)> handler(
            this, &TelemetryStartup::OnConfigurationUpdated);
        m_Configuration->Updated.Remove(handler);
        m_Configuration->Updated.Add(handler);
    }
}

void TelemetryStartup::Disconnect() {
    DataServerClient::LocaleUpdated().Remove(&TelemetryStartup::OnLocaleUpdated);
    DataServerClient::RsaVerificationSucceeded().Remove(&OnRsaSucceeded);
    DataServerClient::RsaVerificationFailed().Remove(&OnRsaFailed);
    // Null if the configuration was never created, in which case there is nothing to remove.
    if (m_Configuration) m_Configuration->Updated.Remove({this, &TelemetryStartup::OnConfigurationUpdated});
}

void TelemetryStartup::OnConfigurationUpdated(Tamsel::Configurations::DynamicConfiguration*) {
    TamselTelemetry::Initialize();
}

std::optional<std::string> TelemetryStartup::LocalizedText(std::string_view key) {
    auto localization = Core::CoreServices::Get<Localization::ILocalizationService>();
    // No value means that no localization service was found, which callers can tell apart from a
    // returned text.
    if (!localization) return std::nullopt;
    return localization->GetText(key, "");
}

}  // namespace Tamsel::Analytics
