/*
 * Escapes text byte by byte in a single pass.
 */
#include "framework/content/configurations/UriData.h"

namespace Tamsel::Configurations {

std::string UriData::Escape(std::string_view text) {
    static constexpr char kUriHexDigits[] = "0123456789ABCDEF";
    std::string escaped;
    // Three characters per byte is the worst case, so the string need not grow in the loop.
    escaped.reserve(text.size() * 3);
    for (const char character : text) {
        // A plain char may be negative from 0x80 up, which would spoil the digit indexes; 0xC3
        // gives 12 and 3, hence "%C3".
        const auto c = static_cast<unsigned char>(character);
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            escaped += character;
        } else {
            escaped += '%';
            escaped += kUriHexDigits[c >> 4];
            escaped += kUriHexDigits[c & 15];
        }
    }
    return escaped;
}

}  // namespace Tamsel::Configurations
