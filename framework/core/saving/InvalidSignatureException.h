// Raised when a save file fails its check: the signature computed from what
// was read does not match the one stored with it (edited by hand, copied
// from another install, or signed with another key).
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tamsel::Saving::Exceptions {

class InvalidSignatureException : public std::runtime_error {
public:
    using Bytes = std::vector<std::uint8_t>;

    InvalidSignatureException(Bytes signature, std::optional<Bytes> expectedSignature,
                              std::optional<std::string> signedData);

    /// The digest computed from the content read.
    const Bytes& Signature() const noexcept { return m_Signature; }
    /// The signature stored in the file, when it had a readable one.
    const std::optional<Bytes>& ExpectedSignature() const noexcept { return m_ExpectedSignature; }
    /// The compact JSON of the signed data, when the content had a data table.
    const std::optional<std::string>& SignedData() const noexcept { return m_SignedData; }

    /// Signature="<base64>", Expected="<base64>", SignedData="<json>"; an
    /// absent value is empty. Holds the signed data: keep it out of telemetry.
    std::string ToString() const;

private:
    Bytes m_Signature;
    std::optional<Bytes> m_ExpectedSignature;
    std::optional<std::string> m_SignedData;
};

}  // namespace Tamsel::Saving::Exceptions
