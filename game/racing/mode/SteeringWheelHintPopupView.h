// The screens of the steering popups ("GO_TO_STEERING_WHEEL_HINT_POPUP",
// "GO_TO_STEERING_WHEEL_HINT_MULTIPLAYER_POPUP" and, with the onboarding
// view, "GO_TO_STEERING_WHEEL_ONBOARDING_POPUP"): each scene carries the UI
// manager the view starts once loaded.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"
#include "game/telemetry/ControlChoiceTelemetry.h"

namespace Tamsel::Racing {

class SteeringWheelHintUIManager;

class SteeringWheelHintPopupView : public Flow::View {
public:
    // --- Set with the scene
    Engine::Ref<SteeringWheelHintUIManager> m_UIManager;

    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;

    static void DescribeFields(Engine::FieldTable<SteeringWheelHintPopupView>& f);
};

class SteeringWheelOnboardingPopupView : public SteeringWheelHintPopupView {
public:
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;

private:
    std::unique_ptr<Events::ControlChoiceTelemetry> m_ControlChoiceTelemetry;  // the popup's report
};

}  // namespace Tamsel::Racing
