/*
 * Observes the flow manager from Start until OnDestroy and pushes cloud values for notifications
 * that pass its checks on sender, payload and permission.
 */
#include "framework/flow_ui/flow/CloudSyncListener.h"

#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/flow/FlowManager.h"

namespace Tamsel::Flow {

void CloudSyncListener::Start() {
    Observer::Start();
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->RegisterObserver(this);
}

void CloudSyncListener::OnDestroy() {
    // During shutdown the manager may already be gone, and then there is nothing to unregister
    // from.
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->UnregisterObserver(this);
    Observer::OnDestroy();
}

void CloudSyncListener::OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) {
    if (dynamic_cast<FlowManager*>(subject) == nullptr) return;
    // The pointer form of any_cast yields null for another payload type instead of throwing.
    const auto* parameters = std::any_cast<ParameterDictionary>(&args);
    if (parameters == nullptr || !parameters->contains(ActionNode::FromParam)) return;
    if (!AllowPushCloudValues) return;
    ++m_PushCount;
    Saving::SaveManager::Instance()->PushCloudValues();
}

}  // namespace Tamsel::Flow
