#include "framework/flow_ui/flow/FlowInitializer.h"

#include <memory>

#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/platforms/BackButton.h"
#include "framework/flow_ui/components/UIService.h"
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
    flow->SetIsCloudSyncOnSceneChangeEnabled(settings.IsCloudSyncOnSceneChangeEnabled());
    flow->Initialize(settings.FlowResourcePath(), settings.FlowOverridesResourcePath(), settings.InitialViewKey());
    // The UI service keeps the screens' screen-space reservations; one that
    // is registered already is kept.
    if (!Core::CoreServices::Get<UI::IUIService>())
        Core::CoreServices::Set<UI::IUIService>(std::make_shared<UI::UIService>());
    OnSuccess();
}

bool FlowInitializer::IsModuleInitialized() const { return !FlowManager::IsInstanceNull(); }

}  // namespace Tamsel::Flow
