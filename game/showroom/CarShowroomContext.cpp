/*
 * Gathers what the showroom's states work with and drops it again at the end. Initialize fills the
 * onboarding controller, the definition and the sound player before the base class initialises the
 * states, so a state finds all of them ready through its context. Cleanup runs the base part first
 * and leaves the UI manager and the onboarding pointer to the end.
 */
#include "game/showroom/CarShowroomContext.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/flow/FlowTypes.h"
#include "game/builder/FTUXController.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/menus/MenuSFXPlayers.h"
#include "game/showroom/CarShowroomUIManager.h"

namespace Tamsel::Racing {

CarShowroomContext::CarShowroomContext() { m_StartMachineOnInitialize = false; }

CarShowroomContext::~CarShowroomContext() = default;

void CarShowroomContext::Initialize(const ParameterDictionary& parameters) {
    m_FtuxController = RacingServices::Get<FTUXController>();
    // Cleared first, so a second Initialize without the parameter can't go on showing the previous
    // car.
    m_SelectedVehicleDefinition.reset();
    if (const auto* selected =
            Flow::FindParameter<std::shared_ptr<VehicleDefinition>>(parameters, SELECTED_VEHICLE_DEFINITION))
        m_SelectedVehicleDefinition = *selected;
    m_CarShowroomSFXPlayer = std::make_unique<Audio::CarShowroomSFXPlayer>();
    m_CarShowroomSFXPlayer->Initialize();
    MachineContext::Initialize(parameters);
}

void CarShowroomContext::Cleanup() {
    MachineContext::Cleanup();
    if (m_CarShowroomSFXPlayer) m_CarShowroomSFXPlayer->CleanUp();
    m_CarShowroomSFXPlayer.reset();
    if (CarShowroomUIManager* ui = m_CarShowroomUIManager.get()) ui->CleanUp();
    // The pointer is borrowed from the racing services, so it is dropped and not deleted.
    m_FtuxController = nullptr;
}

void CarShowroomContext::DescribeFields(Engine::FieldTable<CarShowroomContext>& f) {
    f.Field("m_CarShowroomUIManager", &CarShowroomContext::m_CarShowroomUIManager);
}

}  // namespace Tamsel::Racing
