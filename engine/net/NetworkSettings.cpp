/*
 * Keeps the settings in force in one shared pointer and turns unusable limits into defaults.
 * Current() fills the pointer on first use from the resource or, failing that, with a default
 * instance, and SetCurrent replaces it; an engine reset empties it, so the next use loads again.
 * The fields keep the values they were given, even 0 or less, and the getters swap in the default
 * at each read. Both ways of storing settings warn about such limits.
 */
#include "engine/net/NetworkSettings.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

namespace {

std::shared_ptr<const NetworkSettings>& NetworkSettingsCurrent() {
    static std::shared_ptr<const NetworkSettings> s_Current;
    return s_Current;
}

// Rejects infinity and NaN as well as 0 and negatives, since an infinite time-out would be no
// limit at all.
bool NetworkLimitIsSet(double value) { return std::isfinite(value) && value > 0.0; }

/// Names every limit of the settings that is 0 or less: each stands for its default.
void ReportUnsetNetworkLimits(const NetworkSettings& settings) {
    auto report = [](std::string_view field, std::string_view standsFor) {
        Debug::LogWarning("NetworkSettings: " + std::string(field) + " is 0 or less; it stands for the default " +
                          std::string(standsFor) + ", since every transfer has a limit.");
    };
    // The numbers in these texts are written by hand, so they have to change along with the
    // kDefault constants in the header.
    if (!NetworkLimitIsSet(settings.m_DefaultTimeout)) report("m_DefaultTimeout", "of 30 seconds");
    if (!NetworkLimitIsSet(settings.m_ConnectTimeout)) report("m_ConnectTimeout", "of 10 seconds");
    if (settings.m_MaxAnswerBytes <= 0) report("m_MaxAnswerBytes", "of 64 MiB");
}

}  // namespace

void NetworkSettings::DescribeFields(FieldTable<NetworkSettings>& fields) {
    fields.Field("m_DefaultTimeout", &NetworkSettings::m_DefaultTimeout);
    fields.Field("m_ConnectTimeout", &NetworkSettings::m_ConnectTimeout);
    fields.Field("m_MaxAnswerBytes", &NetworkSettings::m_MaxAnswerBytes);
    fields.Field("m_CaFile", &NetworkSettings::m_CaFile);
    fields.Field("m_UserAgent", &NetworkSettings::m_UserAgent);
    fields.Field("m_MaxParallelTransfers", &NetworkSettings::m_MaxParallelTransfers);
}

void NetworkSettings::RegisterType() { TypeRegistry::Register<NetworkSettings, DataAsset>("NetworkSettings"); }

double NetworkSettings::Timeout() const {
    return NetworkLimitIsSet(m_DefaultTimeout) ? m_DefaultTimeout : kDefaultTimeoutSeconds;
}

double NetworkSettings::ConnectTimeout() const {
    return NetworkLimitIsSet(m_ConnectTimeout) ? m_ConnectTimeout : kDefaultConnectTimeoutSeconds;
}

std::uint64_t NetworkSettings::MaxAnswerBytes() const {
    // The sign is tested before the cast: -1 cast directly would become 18446744073709551615, in
    // effect no limit.
    return static_cast<std::uint64_t>(m_MaxAnswerBytes > 0 ? m_MaxAnswerBytes : kDefaultMaxAnswerBytes);
}

std::shared_ptr<const NetworkSettings> NetworkSettings::Current() {
    auto& current = NetworkSettingsCurrent();
    if (current) return current;
    Application::AddResetHook("Engine.NetworkSettings", [] { NetworkSettingsCurrent().reset(); });
    RegisterType();
    std::shared_ptr<const NetworkSettings> loaded = Content::LoadAsset<NetworkSettings>(ResourcePath);
    // A failed load also stores an instance, so the resource is not tried again on every call.
    current = loaded ? loaded : DataAsset::CreateInstance<NetworkSettings>();
    ReportUnsetNetworkLimits(*current);
    return current;
}

void NetworkSettings::SetCurrent(std::shared_ptr<const NetworkSettings> settings) {
    Application::AddResetHook("Engine.NetworkSettings", [] { NetworkSettingsCurrent().reset(); });
    // Has to come before the move below, which leaves the parameter empty.
    if (settings) ReportUnsetNetworkLimits(*settings);
    NetworkSettingsCurrent() = std::move(settings);
}

}  // namespace Engine
