// The store the app is distributed through: opening its product page.
#pragma once

#include <string_view>

#include "framework/device/platforms/NameValueCollection.h"

namespace Tamsel::Platform {

class IDistributionService {
public:
    virtual ~IDistributionService() = default;
    /// Opens the store's page of the app, with the parameters in its query.
    virtual void OpenProductPage(std::string_view appIdentifier, NameValueCollection parameters = {}) = 0;
};

}  // namespace Tamsel::Platform
