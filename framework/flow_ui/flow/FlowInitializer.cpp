/*
 * Configures the flow manager from the settings but displays nothing; the first view appears once
 * one of the manager's launch methods runs.
 */
#include "framework/flow_ui/flow/FlowInitializer.h"

#include <memory>

#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/platforms/BackButton.h"
#include "framework/flow_ui/flow/FlowManager.h"

namespace Tamsel::Flow {

Platform::BackButton* FlowInitializer::CreateBackButton() { return Platform::BackButton::Create(); }

void FlowInitializer::InitializeModule() {
    FlowManager* flow = FlowManager::Instance();
    if (flow == nullptr) Fail("The flow manager cannot be created.");
    flow->SetBackButton(CreateBackButton());
    if (!Settings()) Fail("The flow settings are missing.");
    const FlowSettings& settings = *Settings();
    flow->SetLoadingScreenTemplate(settings.LoadingScreen());
    flow->SetOverlayTemplate(settings.Overlay());
    // The flag is passed on to the listener that FlowManager::Awake adds, and is dropped if that
    // listener does not exist yet.
    flow->SetIsCloudSyncOnSceneChangeEnabled(settings.IsCloudSyncOnSceneChangeEnabled());
    flow->Initialize(settings.FlowResourcePath(), settings.FlowOverridesResourcePath(), settings.InitialViewKey());
    OnSuccess();
}

// The existence of the flow manager is the whole test, so a manager created elsewhere counts as
// well.
bool FlowInitializer::IsModuleInitialized() const { return !FlowManager::IsInstanceNull(); }

}  // namespace Tamsel::Flow
