#include "app/runner/CarSelectionSample.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/TypeRegistry.h"
#include "game/cars/CarSelectionContext.h"

namespace Tamsel::Racing {

void CarSelectionSample::Start() {
    CarSelectionContext* context = m_CarSelectionContext.get();
    if (context == nullptr) return;
    context->SetIsMultiplayer(false);
    context->Initialize();
    context->ScrollToInitialSelectedCar();
    m_Opened = true;
}

void CarSelectionSample::OnDestroy() {
    if (CarSelectionContext* context = m_CarSelectionContext.get(); context != nullptr && m_Opened) context->Cleanup();
    m_Opened = false;
}

void CarSelectionSample::DescribeFields(Engine::FieldTable<CarSelectionSample>& f) {
    f.Field("m_CarSelectionContext", &CarSelectionSample::m_CarSelectionContext);
}

void CarSelectionSample::RegisterType() {
    Engine::TypeRegistry::Register<CarSelectionSample, Engine::Behaviour>("CarSelectionSample");
}

}  // namespace Tamsel::Racing
