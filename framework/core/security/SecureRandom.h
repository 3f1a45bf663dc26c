// Random values from the operating system's cryptographic generator: keys
// made once per install and user ids that must not repeat across devices.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Security {

class SecureRandom {
public:
    SecureRandom() = delete;

    /// `count` random bytes; raises std::runtime_error when the generator fails.
    static std::vector<std::uint8_t> Bytes(std::size_t count);
    /// A text of `length` characters drawn uniformly from `alphabet`.
    static std::string Token(std::size_t length, std::string_view alphabet =
                                                     "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    /// A new random (version 4) GUID in its 36-character text form: lower-case
    /// hexadecimal digits in groups of 8, 4, 4, 4 and 12 joined by "-".
    static std::string NewGuid();
};

}  // namespace Tamsel::Security
