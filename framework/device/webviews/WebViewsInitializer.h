// The web-view package's start-up module: nothing to make at start-up (the
// manager loads its configuration when it is first used), so it reports
// success at once.
#pragma once

#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::WebViews {

class WebViewsInitializer : public Initialization::ModuleInitializer {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return true; }
};

}  // namespace Tamsel::WebViews
