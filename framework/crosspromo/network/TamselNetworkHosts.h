// Where the network's remote parts live: the content host of the remote
// cross-promotion assets, the store's web host of product pages, the
// attribution service's host and the project code whose attribution goes to
// the service's development path. A data asset under resources/
// ("Network/TamselNetworkHosts"); tests put their own in place.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/DataAsset.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::Network {

class TamselNetworkHosts : public Engine::DataAsset {
public:
    static constexpr std::string_view ResourcePath = "Network/TamselNetworkHosts";

    /// Host names (with a port where needed), without scheme or path.
    std::string m_ContentHost;
    std::string m_StoreHost;
    /// The attribution service's base address, scheme included: only an
    /// https address is ever sent to.
    std::string m_AttributionUrl;
    std::string m_TestProjectCode;

    /// The hosts in force: those put in place by SetCurrent, else the
    /// resource (read once), else empty hosts (logged).
    static std::shared_ptr<const TamselNetworkHosts> Current();
    static void SetCurrent(std::shared_ptr<const TamselNetworkHosts> hosts);

    static void RegisterType();
    static void DescribeFields(Engine::FieldTable<TamselNetworkHosts>& fields);
};

}  // namespace Tamsel::Network
