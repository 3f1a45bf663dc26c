// The garage screen ("GO_TO_GARAGE"). It builds its context, floors and
// first window of cars while it waits out of sight, and the flow keeps the
// loading screen up until those cars are placed; it then starts the context.
#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"
#include "game/telemetry/GarageTelemetry.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing {

class GarageContext;

class GarageView : public Flow::View {
public:
    Engine::Ref<GarageContext> m_GarageContext;
    std::vector<Engine::Ref<Engine::GameObject>> m_DisabledComponentsOnLoad;  // inactive while loading

    bool InitialLoadingState() const override { return true; }
    void OnViewLoading(const Flow::ParameterDictionary& parameters) override;
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void OnViewOpened() override;
    void GainFocus(const Flow::ParameterDictionary& parameters) override;
    void CloseView(const Flow::ParameterDictionary& parameters) override;
    void OnViewClosed() override;
    /// Stops listening and lets the flow show the screen.
    void OnInitialCarsLoaded();

    static void DescribeFields(Engine::FieldTable<GarageView>& f);

private:
    void SetDisabledComponentsActive(bool active);
    std::unique_ptr<Events::GarageTelemetry> m_GarageTelemetry;  // made when the view starts loading
};

}  // namespace Tamsel::Racing
