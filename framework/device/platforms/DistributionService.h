// The stores' product pages: "https://<host>/<path>?<query>", the app's
// identifier under the store's own key (replacing any value of it given),
// the address handed to the engine to open (the store app or the browser).
// The hosts are settings of the platforms module.
#pragma once

#include <string>
#include <string_view>

#include "framework/device/platforms/IDistributionService.h"

namespace Tamsel::Platform {

class DistributionService : public IDistributionService {
public:
    void OpenProductPage(std::string_view appIdentifier, NameValueCollection parameters = {}) override;

    /// The product page's address for the app; what OpenProductPage opens.
    std::string ProductPageUri(std::string_view appIdentifier, NameValueCollection parameters) const;
    const std::string& Host() const { return m_Host; }

    /// "key=value" for every key in order and every value of it in order,
    /// keys and values escaped as URI data (every byte but A-Z, a-z, 0-9 and
    /// "-._~" as %XX), joined with "&".
    static std::string ToQueryString(const NameValueCollection& parameters);
    /// The text escaped as URI data.
    static std::string EscapeDataString(std::string_view text);

protected:
    DistributionService(std::string host, std::string_view path, std::string_view identifierKey)
        : m_Host(std::move(host)), m_Path(path), m_IdentifierKey(identifierKey) {}

private:
    std::string m_Host;
    std::string m_Path;
    std::string m_IdentifierKey;
};

/// The Google Play store: "store/apps/details" with the identifier under "id".
class GoogleDistributionService : public DistributionService {
public:
    static constexpr std::string_view Path = "store/apps/details";
    static constexpr std::string_view IdentifierKey = "id";
    explicit GoogleDistributionService(std::string host) : DistributionService(std::move(host), Path, IdentifierKey) {}
};

/// The Amazon Appstore: "gp/mas/dl/android" with the identifier under "p".
class AmazonDistributionService : public DistributionService {
public:
    static constexpr std::string_view Path = "gp/mas/dl/android";
    static constexpr std::string_view IdentifierKey = "p";
    explicit AmazonDistributionService(std::string host) : DistributionService(std::move(host), Path, IdentifierKey) {}
};

}  // namespace Tamsel::Platform
