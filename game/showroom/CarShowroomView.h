// The showroom screen ("GO_TO_CAR_SHOWROOM" with "SelectedVehicleDefinition"):
// one car up close, lifted on a podium under an orbiting camera. It sets the
// shadow distance for its close-up while it is open. Opened without a car
// it logs the mistake and closes again at once.
#pragma once

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Racing {

class CarShowroomContext;

class CarShowroomView : public Flow::View {
public:
    static constexpr float SHADOW_DISTANCE = 10.0f;

    Engine::Ref<CarShowroomContext> m_CarShowroomContext;  // set in the scene

    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void OnViewOpened() override;
    void GainFocus(const Flow::ParameterDictionary& parameters) override;
    void OnViewClosed() override;

    static void DescribeFields(Engine::FieldTable<CarShowroomView>& f);

private:
    /// "CLOSE" once the flow has finished opening the showroom.
    Engine::Routine CloseWhenFlowIsIdle();
};

}  // namespace Tamsel::Racing
