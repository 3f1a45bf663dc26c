// The network layer's settings, a data asset under resources/ ("Network/
// NetworkSettings"): the default transfer time-out, the certificate
// authorities that HTTPS answers are checked against, the user agent and how
// many transfers run at once. Code reads the current settings through
// Current(); tests put their own in place with SetCurrent.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/DataAsset.h"

namespace Engine {

template <typename T>
class FieldTable;

class NetworkSettings : public DataAsset {
public:
    /// The resource the settings load from.
    static constexpr std::string_view ResourcePath = "Network/NetworkSettings";

    /// Seconds a whole transfer may take when its request sets no time-out
    /// of its own (0: no limit).
    int m_DefaultTimeout = 0;
    /// A PEM file of trusted certificate authorities; empty: the system's
    /// store. Verification is never switched off, whatever this says.
    std::string m_CaFile;
    /// The "User-Agent" header of every request that sets none itself.
    std::string m_UserAgent = "Rallux";
    /// Transfers that run at the same time; the others wait their turn (0: no limit).
    int m_MaxParallelTransfers = 16;

    /// The settings in force: those put in place by SetCurrent, else the
    /// resource (read once), else the defaults above.
    static std::shared_ptr<const NetworkSettings> Current();
    /// Puts settings in place (null: read the resource again on next use).
    static void SetCurrent(std::shared_ptr<const NetworkSettings> settings);

    /// Registers the type with the type registry (safe to repeat).
    static void RegisterType();
    static void DescribeFields(FieldTable<NetworkSettings>& fields);
};

}  // namespace Engine
