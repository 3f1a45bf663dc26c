// The flow actions the endless runner's screens trigger: nothing happens
// without a flow manager (a screen tested on its own).
#pragma once

#include <string_view>

#include "framework/flow_ui/flow/FlowTypes.h"

namespace Tamsel::Racing::EndlessScreens {

void TriggerFlowAction(std::string_view action, const Flow::ParameterDictionary* parameters = nullptr);

}  // namespace Tamsel::Racing::EndlessScreens
