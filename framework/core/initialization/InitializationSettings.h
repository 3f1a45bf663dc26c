// The settings of the initialization module: the template of the screen put
// up while the app starts (a template's InitializationScreen, copied when
// the screen is shown); none means no screen.
#pragma once

#include "engine/Object.h"
#include "framework/core/initialization/InitializationScreen.h"
#include "framework/core/initialization/ModuleSettings.h"

namespace Tamsel::Initialization {

class InitializationSettings : public ModuleSettings {
public:
    /// The screen template, or null.
    Initialization::InitializationScreen* InitializationScreen() const { return _initializationScreen.get(); }
    void SetInitializationScreen(Initialization::InitializationScreen* screenTemplate) {
        _initializationScreen = screenTemplate;
    }

    static void DescribeFields(Engine::FieldTable<InitializationSettings>& f);

private:
    Engine::Ref<Initialization::InitializationScreen> _initializationScreen;  // the screen template
};

}  // namespace Tamsel::Initialization
