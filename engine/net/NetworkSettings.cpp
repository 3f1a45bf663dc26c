#include "engine/net/NetworkSettings.h"

#include "engine/Application.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

namespace {

std::shared_ptr<const NetworkSettings>& NetworkSettingsCurrent() {
    static std::shared_ptr<const NetworkSettings> s_Current;
    return s_Current;
}

}  // namespace

void NetworkSettings::DescribeFields(FieldTable<NetworkSettings>& fields) {
    fields.Field("m_DefaultTimeout", &NetworkSettings::m_DefaultTimeout);
    fields.Field("m_CaFile", &NetworkSettings::m_CaFile);
    fields.Field("m_UserAgent", &NetworkSettings::m_UserAgent);
    fields.Field("m_MaxParallelTransfers", &NetworkSettings::m_MaxParallelTransfers);
}

void NetworkSettings::RegisterType() { TypeRegistry::Register<NetworkSettings, DataAsset>("NetworkSettings"); }

std::shared_ptr<const NetworkSettings> NetworkSettings::Current() {
    auto& current = NetworkSettingsCurrent();
    if (current) return current;
    Application::AddResetHook("Engine.NetworkSettings", [] { NetworkSettingsCurrent().reset(); });
    RegisterType();
    std::shared_ptr<const NetworkSettings> loaded = Content::LoadAsset<NetworkSettings>(ResourcePath);
    current = loaded ? loaded : DataAsset::CreateInstance<NetworkSettings>();
    return current;
}

void NetworkSettings::SetCurrent(std::shared_ptr<const NetworkSettings> settings) {
    Application::AddResetHook("Engine.NetworkSettings", [] { NetworkSettingsCurrent().reset(); });
    NetworkSettingsCurrent() = std::move(settings);
}

}  // namespace Engine
