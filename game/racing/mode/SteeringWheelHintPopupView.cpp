/*
 * Starts a popup's UI manager once the base view has finished loading; with no manager set, only
 * that base loading runs.
 */
#include "game/racing/mode/SteeringWheelHintPopupView.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/racing/mode/SteeringWheelHintUIManagers.h"

namespace Tamsel::Racing {

void SteeringWheelHintPopupView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    if (SteeringWheelHintUIManager* manager = m_UIManager.get()) manager->Initialize();
}

void SteeringWheelHintPopupView::DescribeFields(Engine::FieldTable<SteeringWheelHintPopupView>& f) {
    f.Field("m_UIManager", &SteeringWheelHintPopupView::m_UIManager);
}

void SteeringWheelOnboardingPopupView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    SteeringWheelHintPopupView::OnViewLoaded(parameters);
    // Created after the base call, so the manager has been initialized by then; the report object
    // lives as long as this view.
    m_ControlChoiceTelemetry = std::make_unique<Events::ControlChoiceTelemetry>(this);
}

}  // namespace Tamsel::Racing
