/*
 * Runs the showroom screen from loading to closing and leaves the work on the car itself to the
 * scene's context. Loading prepares the context with the flow's parameters, opening either starts
 * it or, with no car selected, has the flow close the screen again, and closing cleans it up. The
 * context reference is checked before each use, so a scene without one still loads and closes.
 */
#include "game/showroom/CarShowroomView.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/QualitySettings.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/menus/SeasonalService.h"
#include "game/rendering/TierSetting.h"
#include "game/showroom/CarShowroomContext.h"
#include "game/showroom/CarShowroomUIManager.h"

namespace Tamsel::Racing {

void CarShowroomView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    SeasonalService::PlaySeasonalMainMenuMusic();
    Engine::QualitySettings::setShadowDistance(SHADOW_DISTANCE);
    if (CarShowroomContext* context = m_CarShowroomContext.get()) context->Initialize(parameters);
}

void CarShowroomView::OnViewOpened() {
    View::OnViewOpened();
    CarShowroomContext* context = m_CarShowroomContext.get();
    // A missing context counts as a missing car, so both end in the closing routine below.
    if (context != nullptr && context->SelectedVehicleDefinition()) {
        context->StartContext();
        return;
    }
    // No car to show: an empty podium could not even be left, so the garage comes back at once.
    Debugging::Detamsel::LogError("CarShowroomView",
                                  "The showroom was opened without a SelectedVehicleDefinition; it closes.");
    StartCoroutine(CloseWhenFlowIsIdle());
}

Engine::Routine CarShowroomView::CloseWhenFlowIsIdle() {
    // The flow takes no action while it is still opening this view.
    while (!Flow::FlowManager::IsInstanceNull() && Flow::FlowManager::Instance()->IsBusy())
        co_await Engine::NextFrame{};
    // The loop also ends when the manager disappears during the wait, so the instance is checked
    // again before it is used.
    if (!Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->TriggerAction(CarShowroomUIManager::CLOSE_ACTION);
}

void CarShowroomView::GainFocus(const Flow::ParameterDictionary& parameters) {
    View::GainFocus(parameters);
    SeasonalService::PlaySeasonalMainMenuMusic();
}

void CarShowroomView::OnViewClosed() {
    View::OnViewClosed();
    if (CarShowroomContext* context = m_CarShowroomContext.get()) context->Cleanup();
    // Puts back the project's default distance; the value in force before loading is not
    // remembered.
    Engine::QualitySettings::setShadowDistance(Tiers::ProjectQuality::DefaultShadowDistance);
}

void CarShowroomView::DescribeFields(Engine::FieldTable<CarShowroomView>& f) {
    f.Field("m_CarShowroomContext", &CarShowroomView::m_CarShowroomContext);
}

}  // namespace Tamsel::Racing
