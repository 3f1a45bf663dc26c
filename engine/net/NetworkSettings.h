// The network layer's settings, a data asset under resources/ ("Network/
// NetworkSettings"): the time-outs and the answer size limit every request
// starts with, the certificate authorities that HTTPS answers are checked
// against, the user agent and how many transfers run at once. Code reads
// the current settings through Current(); tests put their own in place with
// SetCurrent.
#pragma once

#include <cstdint>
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
    /// What a limit of 0 or less (or one that is no number) stands for:
    /// every transfer ends, so there is no "no limit".
    static constexpr float kDefaultTimeoutSeconds = 30.0f;
    static constexpr float kDefaultConnectTimeoutSeconds = 10.0f;
    static constexpr std::int64_t kDefaultMaxAnswerBytes = 64ll * 1024 * 1024;

    /// Seconds a whole transfer may take, from its start to its last byte.
    float m_DefaultTimeout = kDefaultTimeoutSeconds;
    /// Seconds the connection (with its TLS handshake) may take.
    float m_ConnectTimeout = kDefaultConnectTimeoutSeconds;
    /// Bytes an answer's body may hold; a longer one is stopped.
    std::int64_t m_MaxAnswerBytes = kDefaultMaxAnswerBytes;
    /// A PEM file of trusted certificate authorities; empty: the system's
    /// store. Verification is never switched off, whatever this says.
    std::string m_CaFile;
    /// The "User-Agent" header of every request that sets none itself.
    std::string m_UserAgent = "Rallux";
    /// Transfers that run at the same time; the others wait their turn (0: no limit).
    int m_MaxParallelTransfers = 16;

    /// The limits in force: the fields, or the defaults above where a field
    /// is 0 or less.
    double Timeout() const;
    double ConnectTimeout() const;
    std::uint64_t MaxAnswerBytes() const;

    /// The settings in force: those put in place by SetCurrent, else the
    /// resource (read once), else the defaults above. A limit of 0 or less
    /// is reported once, when the settings are put in place.
    static std::shared_ptr<const NetworkSettings> Current();
    /// Puts settings in place (null: read the resource again on next use).
    static void SetCurrent(std::shared_ptr<const NetworkSettings> settings);

    /// Registers the type with the type registry (safe to repeat).
    static void RegisterType();
    static void DescribeFields(FieldTable<NetworkSettings>& fields);
};

}  // namespace Engine
