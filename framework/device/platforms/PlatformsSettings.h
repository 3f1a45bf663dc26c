// The platforms module's settings (resources/Initialization/Settings/
// PlatformsSettings.json): whether the stylus joins the hardware registry,
// the app's product name, and the web hosts of the stores' product pages.
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/initialization/ModuleSettings.h"

namespace Tamsel::Platform {

class PlatformsSettings : public Initialization::ModuleSettings {
public:
    bool IsStylusEnabled() const { return _isStylusEnabled; }
    void SetIsStylusEnabled(bool value) { _isStylusEnabled = value; }
    const std::string& ProductName() const { return _productName; }
    const std::string& GooglePlayHost() const { return _googlePlayHost; }
    const std::string& AmazonAppstoreHost() const { return _amazonAppstoreHost; }

    static void DescribeFields(Engine::FieldTable<PlatformsSettings>& f);

private:
    bool _isStylusEnabled = false;
    std::string _productName = "Rallux";
    std::string _googlePlayHost = "play.google.com";
    std::string _amazonAppstoreHost = "www.amazon.com";
};

}  // namespace Tamsel::Platform
