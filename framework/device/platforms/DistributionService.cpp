/*
 * Builds a store address from the host, path and identifier key that the derived store class
 * passes in, then opens it through the engine. Only keys and values are escaped; host and path go
 * in as given.
 */
#include "framework/device/platforms/DistributionService.h"

#include "engine/Application.h"

namespace Tamsel::Platform {

std::string DistributionService::EscapeDataString(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Made unsigned so that bytes from 0x80 up give valid indexes into the hex digits. Each
        // byte is escaped by itself: a blank becomes "%20", and a two-byte UTF-8 character becomes
        // two escapes.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}

std::string DistributionService::ToQueryString(const NameValueCollection& parameters) {
    std::string query;
    bool firstKey = true;
    // A key with several values is repeated: a with 1 and 2, then b with 3, gives "a=1&a=2&b=3".
    for (const auto& [key, values] : parameters.Entries()) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            // As the stores' links were always written: no "&" before the
            // first key's first pair, one before every other pair.
            if (!(firstKey && i == 0)) query += '&';
            query += EscapeDataString(key) + "=" + EscapeDataString(values[i]);
        }
        firstKey = false;
    }
    return query;
}

std::string DistributionService::ProductPageUri(std::string_view appIdentifier, NameValueCollection parameters) const {
    // The collection was taken by value, so setting the identifier leaves the caller's own copy
    // unchanged.
    parameters.Set(m_IdentifierKey, std::string(appIdentifier));
    return "https://" + m_Host + "/" + m_Path + "?" + ToQueryString(parameters);
}

void DistributionService::OpenProductPage(std::string_view appIdentifier, NameValueCollection parameters) {
    Engine::Application::OpenURL(ProductPageUri(appIdentifier, std::move(parameters)));
}

}  // namespace Tamsel::Platform
