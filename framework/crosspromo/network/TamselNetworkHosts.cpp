/*
 * Supplies the network's host names from a data asset that is loaded at the first request and then
 * shared through one static pointer. Current fills that pointer when it is empty, SetCurrent
 * replaces it, and the application's reset hook clears it so that the next request loads again.
 */
#include "framework/crosspromo/network/TamselNetworkHosts.h"

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Network {

namespace {

std::shared_ptr<const TamselNetworkHosts>& HostsCurrent() {
    static std::shared_ptr<const TamselNetworkHosts> s_Current;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Network.TamselNetworkHosts", [] { s_Current.reset(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Current;
}

}  // namespace

void TamselNetworkHosts::DescribeFields(Engine::FieldTable<TamselNetworkHosts>& fields) {
    fields.Field("m_ContentHost", &TamselNetworkHosts::m_ContentHost);
    fields.Field("m_StoreHost", &TamselNetworkHosts::m_StoreHost);
    fields.Field("m_AttributionUrl", &TamselNetworkHosts::m_AttributionUrl);
    fields.Field("m_TestProjectCode", &TamselNetworkHosts::m_TestProjectCode);
}

void TamselNetworkHosts::RegisterType() {
    Engine::TypeRegistry::Register<TamselNetworkHosts, Engine::DataAsset>("Tamsel.Network.TamselNetworkHosts");
}

std::shared_ptr<const TamselNetworkHosts> TamselNetworkHosts::Current() {
    auto& current = HostsCurrent();
    if (current) return current;
    // The type is registered before the load, so that the content system knows it when it reads
    // the asset.
    RegisterType();
    std::shared_ptr<const TamselNetworkHosts> loaded;
    if (Engine::Resources::Exists(ResourcePath)) loaded = Engine::Content::LoadAsset<TamselNetworkHosts>(ResourcePath);
    if (!loaded) {
        Detamsel::LogError("TNW", "The hosts " + std::string(ResourcePath) +
                                      " are missing; no remote address of the network is built.");
        // The empty instance is kept like a loaded one: callers get an object they can read, and
        // the error is logged once, not at each request.
        loaded = Engine::DataAsset::CreateInstance<TamselNetworkHosts>();
    }
    current = loaded;
    return current;
}

void TamselNetworkHosts::SetCurrent(std::shared_ptr<const TamselNetworkHosts> hosts) {
    // Passing null empties the pointer, and the next Current reads the resource again.
    HostsCurrent() = std::move(hosts);
}

}  // namespace Tamsel::Network
