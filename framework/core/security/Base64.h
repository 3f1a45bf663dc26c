// Base64 in the standard alphabet with padding, as signatures and
// enciphered values are stored. Decoding is strict: a text that is not
// exactly such an encoding gives nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Security {

class Base64 {
public:
    Base64() = delete;

    /// The padded base64 text of the bytes.
    static std::string Encode(const std::uint8_t* bytes, std::size_t count);
    static std::string Encode(std::string_view bytes);

    /// The bytes of a padded base64 text; nothing when the text has a
    /// character outside the alphabet, a wrong length or misplaced padding.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace Tamsel::Security
