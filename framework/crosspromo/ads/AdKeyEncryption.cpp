/*
 * Joins the data and the salt, in that order although the salt is the first parameter, and returns
 * the digest as text.
 */
#include "framework/crosspromo/ads/AdKeyEncryption.h"

#include "framework/core/security/Digest.h"

namespace Tamsel::Advertisement {

std::string AdKeyEncryption::SHA1HashStringForUTF8String(std::string_view salt, std::string_view data) {
    std::string bytes(data);
    bytes.append(salt);
    const auto digest = Security::Digest::Sha512(bytes);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (const std::uint8_t byte : digest) {
        // High nibble first: 0xA7 gives 'a', then '7'.
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0x0F]);
    }
    return hex;
}

}  // namespace Tamsel::Advertisement
