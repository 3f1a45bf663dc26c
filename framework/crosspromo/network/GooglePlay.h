// The store adapter of this system: product pages on the store's web host,
// path "/store/apps/details", with the app's id and its three campaign
// parameters, handed to the native side.
#pragma once

#include <optional>

#include "framework/crosspromo/network/IAppDistributor.h"

namespace Tamsel::Network {

class GooglePlay : public AppDistributor {
public:
    static constexpr std::string_view ProductPagePath = "/store/apps/details";
    static constexpr std::string_view CampaignKeys[] = {"utm_campaign", "utm_medium", "utm_source"};

    /// Null arguments throw ArgumentNullException ("appIdentifier",
    /// "parameters") before anything is opened or logged. A missing campaign
    /// entry is logged and no page opens.
    void OpenProductPage(const std::string* appIdentifier, const StoreParameters* parameters) override;
    void OpenPreloadedProductPage(const std::string* appIdentifier, const StoreParameters* parameters) override {
        OpenProductPage(appIdentifier, parameters);
    }
    void PreloadProductPage(const std::string*, const StoreParameters*) override {}

    /// The product page's address; none (logged) when a campaign entry is missing.
    static std::optional<std::string> ProductPageUrl(std::string_view appIdentifier, const StoreParameters& parameters);
};

}  // namespace Tamsel::Network
