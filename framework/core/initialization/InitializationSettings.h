// The settings of the initialization module: the template of the screen put
// up while the app starts. A template is a builder that makes a new screen
// object and returns its screen component; none means no screen.
#pragma once

#include <functional>

#include "framework/core/initialization/ModuleSettings.h"

namespace Tamsel::Initialization {

class InitializationScreen;

/// Makes one copy of the screen template.
using InitializationScreenTemplate = std::function<InitializationScreen*()>;

class InitializationSettings : public ModuleSettings {
public:
    const InitializationScreenTemplate& InitializationScreen() const { return _initializationScreen; }
    void SetInitializationScreen(InitializationScreenTemplate screenTemplate) {
        _initializationScreen = std::move(screenTemplate);
    }

private:
    InitializationScreenTemplate _initializationScreen;
};

}  // namespace Tamsel::Initialization
