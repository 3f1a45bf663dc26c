/*
 * Carries the evidence of a failed signature check and renders it as one line of text, with both
 * signatures in Base64 so that raw bytes stay printable.
 */
#include "framework/core/saving/InvalidSignatureException.h"

#include "engine/Format.h"
#include "framework/core/security/Base64.h"

namespace Tamsel::Saving::Exceptions {

InvalidSignatureException::InvalidSignatureException(Bytes signature, std::optional<Bytes> expectedSignature,
                                                     std::optional<std::string> signedData)
    : std::runtime_error("The save file's signature does not match its content."),
      m_Signature(std::move(signature)),
      m_ExpectedSignature(std::move(expectedSignature)),
      m_SignedData(std::move(signedData)) {}

std::string InvalidSignatureException::ToString() const {
    // An absent signature becomes empty text, so a missing expected signature and a zero-length
    // one look the same here; a caller that must tell them apart asks ExpectedSignature().
    const std::string expected =
        m_ExpectedSignature ? Security::Base64::Encode(m_ExpectedSignature->data(), m_ExpectedSignature->size()) : "";
    return Tamsel::Format("Signature=\"{0}\", Expected=\"{1}\", SignedData=\"{2}\"",
                          Security::Base64::Encode(m_Signature.data(), m_Signature.size()), expected,
                          m_SignedData.value_or(""));
}

}  // namespace Tamsel::Saving::Exceptions
