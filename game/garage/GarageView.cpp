/*
 * Takes the garage screen through the flow's view callbacks, from loading out of sight to
 * clean-up. Loading listens for the manager's first cars and then initializes the context; the
 * cars' arrival ends the loading state. Opening starts the context, and closing cleans it up. The
 * loading priority set on opening is reset when the view is told to close.
 */
#include "game/garage/GarageView.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/garage/GarageContext.h"
#include "game/garage/GarageManager.h"
#include "game/menus/SeasonalService.h"
#include "game/rendering/AssetLoader.h"

namespace Tamsel::Racing {

namespace {
/// Where the view waits while it loads.
constexpr Engine::Vector3 kOutOfSight{-5000.0f, 0.0f, 0.0f};
}  // namespace

void GarageView::SetDisabledComponentsActive(bool active) {
    for (const auto& component : m_DisabledComponentsOnLoad)
        if (Engine::GameObject* go = component.get()) go->SetActive(active);
}

void GarageView::OnViewLoading(const Flow::ParameterDictionary& parameters) {
    m_GarageTelemetry = std::make_unique<Events::GarageTelemetry>(this);
    SeasonalService::PlaySeasonalMainMenuMusic();
    // Moved away and stripped of the listed objects before the base class and the context begin
    // their work, so the half-built screen is not in view.
    transform()->setPosition(kOutOfSight);
    SetDisabledComponentsActive(false);
    View::OnViewLoading(parameters);
    GarageContext* context = m_GarageContext.get();
    // Without a context no cars will ever report, so the loading state is ended here; otherwise it
    // would have nothing to end it.
    if (context == nullptr) {
        StopLoading();
        return;
    }
    // The listener is added before the context is initialized, because cars that were placed
    // during that call would otherwise report to nobody.
    if (GarageManager* manager = context->GetGarageManager())
        manager->OnInitialCarsLoaded().Add(Tamsel::Delegate<void()>(this, &GarageView::OnInitialCarsLoaded));
    const Flow::ParameterDictionary copy = parameters;
    context->Initialize(copy);
}

void GarageView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    transform()->setPosition(Engine::Vector3::zero);
    View::OnViewLoaded(parameters);
    SetDisabledComponentsActive(true);
}

void GarageView::OnViewOpened() {
    View::OnViewOpened();
    Assets::AssetLoader::SetAsyncLoading(Assets::AssetLoader::eAsyncPriority::AVERAGE);
    if (GarageContext* context = m_GarageContext.get()) context->StartContext();
}

void GarageView::GainFocus(const Flow::ParameterDictionary& parameters) {
    View::GainFocus(parameters);
    // Asked for again because another view may have changed the music while it had the focus.
    SeasonalService::PlaySeasonalMainMenuMusic();
}

void GarageView::CloseView(const Flow::ParameterDictionary& parameters) {
    Assets::AssetLoader::ResetAsyncPriority();
    View::CloseView(parameters);
}

void GarageView::OnViewClosed() {
    View::OnViewClosed();
    if (GarageContext* context = m_GarageContext.get()) {
        // The view can close before the first cars have arrived, so the listener is removed here
        // as well, and before the context is cleaned up.
        if (GarageManager* manager = context->GetGarageManager())
            manager->OnInitialCarsLoaded().Remove(Tamsel::Delegate<void()>(this, &GarageView::OnInitialCarsLoaded));
        context->Cleanup();
    }
}

void GarageView::OnInitialCarsLoaded() {
    // The listener serves one report: it is removed first, so a later load of cars does not end
    // the loading state again.
    if (GarageContext* context = m_GarageContext.get())
        if (GarageManager* manager = context->GetGarageManager())
            manager->OnInitialCarsLoaded().Remove(Tamsel::Delegate<void()>(this, &GarageView::OnInitialCarsLoaded));
    StopLoading();
}

void GarageView::DescribeFields(Engine::FieldTable<GarageView>& f) {
    f.Field("m_GarageContext", &GarageView::m_GarageContext);
    f.Field("m_DisabledComponentsOnLoad", &GarageView::m_DisabledComponentsOnLoad);
}

}  // namespace Tamsel::Racing
