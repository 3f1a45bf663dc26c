// The digest that a service's key file holds beside its key identifiers.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Advertisement {

class AdKeyEncryption {
public:
    AdKeyEncryption() = delete;

    /// The SHA-512 digest (whatever the name says) of the UTF-8 bytes of
    /// `data` followed by `salt`, as 128 lower-case hexadecimal digits.
    static std::string SHA1HashStringForUTF8String(std::string_view salt, std::string_view data);
};

}  // namespace Tamsel::Advertisement
