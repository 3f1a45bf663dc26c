/*
 * Hands the active scene to the flow manager's LaunchFromScene, and does nothing when there is no
 * manager instance.
 */
#include "framework/flow_ui/flow/FlowPostInitializationAction.h"

#include "engine/SceneManager.h"
#include "framework/flow_ui/flow/FlowManager.h"

namespace Tamsel::Flow {

void FlowPostInitializationAction::Invoke() {
    if (FlowManager::IsInstanceNull()) return;
    FlowManager::Instance()->LaunchFromScene(Engine::SceneManager::GetActiveScene(), true);
}

}  // namespace Tamsel::Flow
