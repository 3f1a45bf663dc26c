/*
 * Tests for a missing manager before touching Instance(), so the view key is read only from an
 * existing one.
 */
#include "game/framework/utilities/FlowManagerUtility.h"

#include "framework/flow_ui/flow/FlowManager.h"

namespace Tamsel::Racing::Utilities {

bool FlowManagerUtility::IsStandalone() {
    using Tamsel::Flow::FlowManager;
    if (FlowManager::IsInstanceNull()) return true;
    return FlowManager::Instance()->LastActiveViewKey().empty();
}

}  // namespace Tamsel::Racing::Utilities
