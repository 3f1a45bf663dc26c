// What reading the flow graph yields: the views and the global actions, each
// by key, in the order they were read.
#pragma once

#include <memory>
#include <string>

#include "framework/core/collections/OrderedDictionary.h"
#include "framework/flow_ui/flow/ActionNode.h"
#include "framework/flow_ui/flow/ViewNode.h"

namespace Tamsel::Flow {

using ViewTable = Collections::OrderedDictionary<std::string, std::shared_ptr<ViewNode>>;
using ActionTable = Collections::OrderedDictionary<std::string, std::shared_ptr<ActionNode>>;

struct FlowManagerXMLData {
    ViewTable Views;
    ActionTable FlowActions;
};

}  // namespace Tamsel::Flow
