/*
 * Ties a step-machine context to the life of a view: loading initialises and starts it, regained
 * focus is passed on, and closing cleans it up; without a context only the base class handlers
 * run.
 */
#include "game/customization/CarCustomizationView.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/customization/CarCustomizationContext.h"

namespace Tamsel::Racing {

void CarCustomizationView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    CarCustomizationContext* context = _carCustomizationContext.get();
    if (context == nullptr) return;
    const bool startsItself = context->StartMachineOnInitialize();
    // The flag is off only while Initialize runs, which leaves the start to the StartContext call
    // below; the value read before is then put back, so the context keeps its own setting.
    context->SetStartMachineOnInitialize(false);
    context->Initialize(parameters);
    context->SetStartMachineOnInitialize(startsItself);
    context->StartContext();
}

void CarCustomizationView::OnFocusGain() {
    View::OnFocusGain();
    if (CarCustomizationContext* context = _carCustomizationContext.get()) context->OnFocusGain();
}

void CarCustomizationView::OnViewClosed() {
    View::OnViewClosed();
    if (CarCustomizationContext* context = _carCustomizationContext.get()) context->Cleanup();
}

void CarCustomizationView::DescribeFields(Engine::FieldTable<CarCustomizationView>& f) {
    f.Field("_carCustomizationContext", &CarCustomizationView::_carCustomizationContext);
}

}  // namespace Tamsel::Racing
