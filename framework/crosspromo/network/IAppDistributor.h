// A store the network sends players to: product pages of the maker's apps,
// opened with campaign parameters, and the store's in-app view.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Event.h"

namespace Tamsel::Network {

/// Campaign parameters by name ("utm_campaign", "utm_medium", "utm_source").
using StoreParameters = std::map<std::string, std::string, std::less<>>;

class IAppDistributor {
public:
    virtual ~IAppDistributor() = default;
    virtual void OpenProductPage(const std::string* appIdentifier, const StoreParameters* parameters) = 0;
    virtual void OpenPreloadedProductPage(const std::string* appIdentifier, const StoreParameters* parameters) = 0;
    virtual void PreloadProductPage(const std::string* appIdentifier, const StoreParameters* parameters) = 0;
    virtual bool StoreViewActive() const = 0;
    /// Raised with true when the store view opens, false when it closes.
    virtual Tamsel::Event<bool>& StoreViewOpened() = 0;
};

/// The base of the adapters: one StoreViewOpened shared by all of them.
class AppDistributor : public IAppDistributor {
public:
    bool StoreViewActive() const override { return false; }
    Tamsel::Event<bool>& StoreViewOpened() override;
    /// Asks the system to open the address.
    static void OpenUrl(std::string_view url);

protected:
    static void InvokeStoreViewOpened(bool isOpening);
};

}  // namespace Tamsel::Network
