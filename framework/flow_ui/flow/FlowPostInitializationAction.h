// Run once start-up has succeeded: launches the screen flow from the active
// scene (the initial view from the initialization scene; from a screen's own
// scene, that screen through the flow).
#pragma once

#include "framework/core/initialization/ScriptableAction.h"

namespace Tamsel::Flow {

class FlowPostInitializationAction : public Initialization::ScriptableAction {
public:
    void Invoke() override;
};

}  // namespace Tamsel::Flow
