// Where the network time client asks: a data asset under resources/
// ("Network/NtpSettings") with the server's host name and port. The app
// ships a public server pool; the environment variable RALLUX_NTP_SERVER
// ("host" or "host:port") takes the asset's place, so that tests and CI
// point the client at a server on loopback. An empty host turns the client
// off: nothing is asked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/DataAsset.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::Ntp {

class NtpSettings : public Engine::DataAsset {
public:
    static constexpr std::string_view ResourcePath = "Network/NtpSettings";
    static constexpr const char* EnvironmentVariable = "RALLUX_NTP_SERVER";
    static constexpr int DefaultPort = 123;

    std::string m_Host;
    int m_Port = DefaultPort;

    /// The settings in force: those put in place by SetCurrent, else the
    /// environment variable, else the resource, else no host (logged).
    static std::shared_ptr<const NtpSettings> Current();
    /// Puts settings in place (null: read the environment and the resource
    /// again on next use).
    static void SetCurrent(std::shared_ptr<const NtpSettings> settings);
    /// Settings of a host and port.
    static std::shared_ptr<const NtpSettings> Make(std::string host, int port = DefaultPort);
    /// "host" or "host:port" ("[v6]:port" for an IPv6 address); none for a
    /// port that is no number in 1..65535.
    static std::shared_ptr<const NtpSettings> Parse(std::string_view text);

    static void RegisterType();
    static void DescribeFields(Engine::FieldTable<NtpSettings>& fields);
};

}  // namespace Tamsel::Ntp
