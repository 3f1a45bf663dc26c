/*
 * Polls every frame until the context and a filled car catalogue are both there, then opens the
 * context once and leaves it alone. The m_Opened flag ends the polling and also tells OnDestroy
 * whether there is anything to clean up.
 */
#include "app/runner/CarSelectionSample.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/TypeRegistry.h"
#include "game/cars/CarSelectionContext.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/IVehicleCatalog.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing {

void CarSelectionSample::Update() {
    CarSelectionContext* context = m_CarSelectionContext.get();
    if (m_Opened || context == nullptr) return;
    const IVehicleCatalog* catalog = RacingServices::Get<IVehicleCatalog>();
    if (catalog == nullptr || catalog->AllCarDatas().empty()) return;
    // The cars are marked before Initialize, so the context already finds them unlocked when it
    // sets itself up. Ids the catalogue does not know are passed over.
    for (GameEnums::eVehicleID id : m_UnlockedCars)
        if (const auto car = catalog->GetVehicleDefinition(id)) car->m_AlwaysUnlocked = true;
    context->gameObject()->SetActive(true);
    context->SetIsMultiplayer(false);
    context->Initialize();
    context->ScrollToInitialSelectedCar();
    m_Opened = true;
}

void CarSelectionSample::OnDestroy() {
    // Cleanup answers Initialize, so a context that was never opened is not cleaned up.
    if (CarSelectionContext* context = m_CarSelectionContext.get(); context != nullptr && m_Opened) context->Cleanup();
    m_Opened = false;
}

void CarSelectionSample::DescribeFields(Engine::FieldTable<CarSelectionSample>& f) {
    f.Field("m_CarSelectionContext", &CarSelectionSample::m_CarSelectionContext);
    f.Field("m_UnlockedCars", &CarSelectionSample::m_UnlockedCars);
}

void CarSelectionSample::RegisterType() {
    Engine::TypeRegistry::Register<CarSelectionSample, Engine::Behaviour>("CarSelectionSample");
}

}  // namespace Tamsel::Racing
