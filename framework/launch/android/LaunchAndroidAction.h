// Run once start-up has succeeded: gives the flow manager, when there is one,
// the app-quit confirmation dialog that ends the back-button chain.
#pragma once

#include "framework/core/initialization/ScriptableAction.h"

namespace Tamsel::Initialization::Launch::Android {

class LaunchAndroidAction : public ScriptableAction {
public:
    void Invoke() override;
};

}  // namespace Tamsel::Initialization::Launch::Android
