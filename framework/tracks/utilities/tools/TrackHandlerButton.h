// A touchable 3D button of the track test scenes: it tells a tap and shows
// an enabled or a disabled material.
#pragma once

#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchableComponent.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tamsel::Gameplay::Tracks::Utilities::Tools {

class TrackHandlerButton : public Engine::Behaviour, public Input::ITouchable {
public:
    TrackHandlerButton();
    ~TrackHandlerButton() override;

    /// Raised with the button when a finger lands on it.
    std::function<void(TrackHandlerButton*)> OnButtonTaped;
    Engine::Ref<Engine::Renderer> Renderer;
    std::shared_ptr<Engine::Material> EnabledMaterial;
    std::shared_ptr<Engine::Material> DisabledMaterial;

    Input::TouchableComponent* TouchComponent() const { return m_TouchComponent.get(); }

    void Awake() override;
    void OnDestroy() override;
    bool OnTouchBegan(const Input::TouchEvent& touchEvent) override;
    void OnTouchEnded(const Input::TouchEvent& /*touchEvent*/) override {}
    void OnTouchMoved(const Input::TouchEvent& /*touchEvent*/) override {}

    /// The renderer shows the enabled or the disabled material.
    void SetButtonState(bool isEnabled);
    /// Leaves the touch manager and drops the touch component.
    void UnregisterTouchComponent();

    static void DescribeFields(Engine::FieldTable<TrackHandlerButton>& f);

private:
    std::unique_ptr<Input::TouchableComponent> m_TouchComponent;
};

}  // namespace Tamsel::Gameplay::Tracks::Utilities::Tools
