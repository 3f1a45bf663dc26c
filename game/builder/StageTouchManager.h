// The builder's and the puzzle's touch router (a component service): every
// touch that starts on a grid object (through the object's touch handler)
// or on the empty grid (through the manager's own grid-wide collider, twice
// the grid's size so that the border around the grid pans too) goes into
// its touch state machine, which drags objects through the grid-object
// manager, pans the camera with the finger and flings it on release, and
// pinches it to zoom. After the machine has seen a touch, the manager raises
// its own stage-touch event with the object. Nothing is done per frame
// beyond advancing the machine. The manager is inert in a scene whose mode
// is not the builder's, and every touch is dropped while it is disabled.
// The grid reaches it as its IStageTouchRouter, under which it is
// registered too.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/builder/StageTouchManagerContext.h"
#include "game/framework/services/SerializedRacingService.h"
#include "game/grid/IStageTouchRouter.h"

namespace Engine {
class BoxCollider;
}
namespace Tamsel::Input {
class TouchableComponent;
}

namespace Tamsel::Racing {

class IDynamicCameraHandler;

class StageTouchManager : public SerializedRacingService, public IStageTouchRouter, public Input::ITouchable {
public:
    StageTouchManager();
    ~StageTouchManager() override;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::StageTouchManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::StageTouchManager; }
    /// In a builder scene: the machine with the grid-object manager, the grid
    /// handler and the loader, the touch registration (priority High, not
    /// swallowing, several fingers) and the grid-wide collider.
    void Initialize() override;
    /// The machine cleaned up, the touches unregistered, the events cleared.
    void CleanUp() override;
    std::vector<RacingServiceInterface> ServiceInterfaces() override {
        return {RacingServiceInterface::Of<IStageTouchRouter>(this)};
    }

    bool IsEnabled() const override { return m_IsEnabled; }
    void SetIsEnabled(bool value) { m_IsEnabled = value; }
    /// The grid-wide collider's enabled flag (false without a collider).
    bool IsGridTouchColliderEnabled() const;
    void SetIsGridTouchColliderEnabled(bool value);

    /// The manager the object touches go to: a grid-object manager (anything
    /// else is refused with a logged error). It hands itself over when it
    /// initialises.
    void SetGridObjectManager(Engine::Behaviour* gridObjectManager) override;
    IStageTouchGridObjectReceiver* GridObjectManager() const;

    /// A touch on a grid object (null: the empty grid), from its touch handler;
    /// ignored while the router is disabled.
    void OnGridObjectTouchBegan(GridObject* gridObject, const Input::TouchEvent& touchEvent) override;
    void OnGridObjectTouchMoved(GridObject* gridObject, const Input::TouchEvent& touchEvent) override;
    void OnGridObjectTouchEnded(GridObject* gridObject, const Input::TouchEvent& touchEvent) override;
    /// Back to INACTIVE, forgetting the drag (a tray container was touched).
    void ForceInactiveState();
    /// The builder camera's handler while its camera is active; null takes it back.
    void AssignDynamicCameraHandler(IDynamicCameraHandler* handler);

    // --- the grid-wide collider's touches
    bool OnTouchBegan(const Input::TouchEvent& touchEvent) override;
    void OnTouchMoved(const Input::TouchEvent& touchEvent) override;
    void OnTouchEnded(const Input::TouchEvent& touchEvent) override;

    StageTouchManagerContext* Context() const { return m_StageTouchManagerContext.get(); }
    /// The current touch state's id; INACTIVE before the machine runs.
    std::string_view CurrentStateID() const;
    const Input::TouchEvent& MostRecentTouchEvent() const;

    GridObjectTouchEvent& OnStageTouchBegan() { return m_OnStageTouchBegan; }
    GridObjectTouchEvent& OnStageTouchMoved() override { return m_OnStageTouchMoved; }
    GridObjectTouchEvent& OnStageTouchEnded() { return m_OnStageTouchEnded; }

    static void DescribeFields(Engine::FieldTable<StageTouchManager>& fields);

protected:
    void Update() override;
    void LateUpdate() override;

private:
    /// The standard machine, the six states with INACTIVE first, when the scene sets none.
    void EnsureContext();

    bool m_IsEnabled = false;
    Engine::Ref<StageTouchManagerContext> m_StageTouchManagerContext;
    Engine::Ref<Engine::BoxCollider> m_Collider;
    std::unique_ptr<Input::TouchableComponent> m_TouchComponent;
    GridObjectTouchEvent m_OnStageTouchBegan;
    GridObjectTouchEvent m_OnStageTouchMoved;
    GridObjectTouchEvent m_OnStageTouchEnded;
};

}  // namespace Tamsel::Racing
