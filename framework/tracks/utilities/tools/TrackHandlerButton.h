// Tools for track test scenes: a touchable 3D button, a handler that switches
// the paths of a piece on and off from such buttons, and a driver with an
// "Accel" debug button that starts the scene's car.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "framework/tracks/track/TrackPath.h"
#include "framework/tracks/vehicle/Player.h"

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

/// One button and the path it switches.
struct TrackHandlerLinker {
    Engine::Ref<TrackHandlerButton> Button;
    Engine::Ref<Track::TrackPath> Path;

    static void DescribeFields(Engine::FieldTable<TrackHandlerLinker>& f);
};

class TrackPieceConfigurationHandler : public Engine::Behaviour {
public:
    const std::vector<TrackHandlerLinker>& Links() const { return m_Links; }
    void SetLinks(std::vector<TrackHandlerLinker> links) { m_Links = std::move(links); }

    /// Shows each button's path state and listens to its taps.
    void Awake() override;
    /// The first link of the sender switches its path; an inactive path is
    /// skipped by the next-path search.
    virtual void OnTrackButtonPressed(TrackHandlerButton* sender);
    /// Shows or hides every link's button.
    void SetVisible(bool isVisible);

    static void DescribeFields(Engine::FieldTable<TrackPieceConfigurationHandler>& f);

protected:
    std::vector<TrackHandlerLinker> m_Links;
};

class TestControls : public Engine::Behaviour {
public:
    Engine::Ref<Vehicle::Player> Player;
    Engine::Ref<Track::TrackPath> InitialTrackPath;

    /// Places the player's car at the start of the initial path.
    void Awake() override;
    void OnGUI() override;
    /// What the "Accel" button does: full acceleration towards top speed.
    void Accelerate();

    static void DescribeFields(Engine::FieldTable<TestControls>& f);
};

}  // namespace Tamsel::Gameplay::Tracks::Utilities::Tools
