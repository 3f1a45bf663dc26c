/*
 * Finds the settings in force and keeps them for later calls. Current takes the kept object first,
 * then the environment variable, then the asset, and stores whichever it settles on, so a failure
 * is logged once and not at each call. Parse turns the variable's text into settings, and Make
 * builds the objects that do not come from an asset.
 */
#include "framework/device/ntp/NtpSettings.h"

#include <charconv>
#include <cstdlib>

#include "engine/Application.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Ntp {

namespace {

constexpr std::string_view kNtpSettingsLogTag = "NtpSettings";

// Returns the slot by reference so that Current and SetCurrent can assign to it. The first call
// also adds the hook that empties it on a reset, after which Current looks everything up again.
std::shared_ptr<const NtpSettings>& NtpSettingsCurrent() {
    static std::shared_ptr<const NtpSettings> s_Current;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Ntp.NtpSettings", [] { s_Current.reset(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Current;
}

}  // namespace

void NtpSettings::DescribeFields(Engine::FieldTable<NtpSettings>& fields) {
    fields.Field("m_Host", &NtpSettings::m_Host);
    fields.Field("m_Port", &NtpSettings::m_Port);
}

void NtpSettings::RegisterType() {
    Engine::TypeRegistry::Register<NtpSettings, Engine::DataAsset>("Tamsel.Ntp.NtpSettings");
}

std::shared_ptr<const NtpSettings> NtpSettings::Make(std::string host, int port) {
    auto settings = Engine::DataAsset::CreateInstance<NtpSettings>();
    settings->m_Host = std::move(host);
    settings->m_Port = port;
    return settings;
}

std::shared_ptr<const NtpSettings> NtpSettings::Parse(std::string_view text) {
    std::string_view host = text;
    int port = DefaultPort;
    std::string_view portText;
    if (!text.empty() && text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos) return nullptr;
        // For "[::1]:123" the bracket closes at 4, so the host is the 3 characters "::1" and the
        // port text starts at 6.
        host = text.substr(1, close - 1);
        if (close + 1 < text.size()) {
            if (text[close + 1] != ':') return nullptr;
            portText = text.substr(close + 2);
        }
    } else if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos && text.find(':') == colon) {
        host = text.substr(0, colon);
        portText = text.substr(colon + 1);
    }
    // The second test catches "host:", whose port text is empty: from_chars then fails and the
    // text is refused.
    if (!portText.empty() || (text.size() > host.size() && text.back() == ':')) {
        const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
        if (error != std::errc() || end != portText.data() + portText.size() || port < 1 || port > 65535)
            return nullptr;
    }
    return Make(std::string(host), port);
}

std::shared_ptr<const NtpSettings> NtpSettings::Current() {
    auto& current = NtpSettingsCurrent();
    if (current) return current;
    RegisterType();
    if (const char* fromEnvironment = std::getenv(EnvironmentVariable); fromEnvironment != nullptr) {
        // A text that does not parse leaves the slot null. The asset is not tried in that case; an
        // empty host is kept instead.
        current = Parse(fromEnvironment);
        if (current) return current;
        Detamsel::LogError(kNtpSettingsLogTag, std::string(EnvironmentVariable) + " \"" + fromEnvironment +
                                                   "\" is no host or host:port; the network time is not asked.");
        current = Make("");
        return current;
    }
    std::shared_ptr<const NtpSettings> loaded = Engine::Content::LoadAsset<NtpSettings>(ResourcePath);
    if (!loaded) {
        Detamsel::LogError(kNtpSettingsLogTag, "The settings " + std::string(ResourcePath) +
                                                   " are missing; the network time is not asked.");
        loaded = Make("");
    } else if (loaded->m_Port < 1 || loaded->m_Port > 65535) {
        Detamsel::LogError(kNtpSettingsLogTag, "The port " + std::to_string(loaded->m_Port) + " of " +
                                                   std::string(ResourcePath) + " is no port; 123 is asked instead.");
        // The loaded asset is const, so a new object takes over its host with the default port.
        loaded = Make(loaded->m_Host, DefaultPort);
    }
    current = loaded;
    return current;
}

void NtpSettings::SetCurrent(std::shared_ptr<const NtpSettings> settings) {
    NtpSettingsCurrent() = std::move(settings);
}

}  // namespace Tamsel::Ntp
