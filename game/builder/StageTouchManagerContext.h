// The stage touch manager's state machine: it records the most recently
// touched object and touch, hands every touch to the current touch state and
// announces the begins and ends. Its services come from the initialisation
// parameters ("GridObjectManager", "GridHandler", "GridLoader"; a value of
// another type leaves the service empty); the camera handler is lent by the
// builder camera while its camera is active. Touches are recorded but not
// handled until the context is initialised.
#pragma once

#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/framework/states/MachineContext.h"
#include "game/framework/states/MachineState.h"

namespace Tamsel::Racing {

class GridHandler;
namespace Grids {
class GridLoader;
}
class GridObject;
class GridObjectManager;
class IDynamicCameraHandler;
class StageTouchManagerState;

/// The states of the touch machine, by their ids.
struct eStageTouchManagerStateID {
    static constexpr std::string_view INACTIVE = "INACTIVE";
    static constexpr std::string_view CONFIRMING_TOUCH = "CONFIRMING_TOUCH";
    static constexpr std::string_view DRAG = "DRAG";
    static constexpr std::string_view GRID_TOUCH = "GRID_TOUCH";
    static constexpr std::string_view PINCH_ZOOM = "PINCH_ZOOM";
    static constexpr std::string_view SWIPE = "SWIPE";
};

class StageTouchManagerContext : public MachineContext {
public:
    static constexpr std::string_view GRID_OBJECT_MANAGER_KEY = "GridObjectManager";
    static constexpr std::string_view GRID_HANDLER_KEY = "GridHandler";
    static constexpr std::string_view GRID_LOADER_KEY = "GridLoader";

    /// The three services, then the states (and the initial state).
    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    /// Uninitialised, the states cleaned up, services, camera and events dropped.
    void Cleanup() override;

    void OnObjectTouchBegan(GridObject* gridObject, const Input::TouchEvent& touchEvent);
    void OnObjectTouchMoved(GridObject* gridObject, const Input::TouchEvent& touchEvent);
    void OnObjectTouchEnded(GridObject* gridObject, const Input::TouchEvent& touchEvent);

    GridObject* MostRecentlyTouchedGridObject() const { return m_MostRecentlyTouchedGridObject.get(); }
    const Input::TouchEvent& MostRecentTouchEvent() const { return m_MostRecentTouchEvent; }
    GridObjectManager* GetGridObjectManager() const { return m_GridObjectManager.get(); }
    void SetGridObjectManager(GridObjectManager* manager) { m_GridObjectManager = manager; }
    GridHandler* GetGridHandler() const { return m_GridHandler.get(); }
    Grids::GridLoader* GetGridLoader() const { return m_GridLoader; }
    IDynamicCameraHandler* DynamicCameraHandler() const { return m_DynamicCameraHandler; }
    void SetDynamicCameraHandler(IDynamicCameraHandler* handler) { m_DynamicCameraHandler = handler; }
    /// The current state when it is a touch state.
    StageTouchManagerState* CurrentStageTouchManagerState() const;

    Tamsel::Event<>& OnTouchBegan() { return m_OnTouchBegan; }
    Tamsel::Event<>& OnTouchEnded() { return m_OnTouchEnded; }

private:
    bool m_IsContextInitialized = false;
    Engine::Ref<GridObject> m_MostRecentlyTouchedGridObject;
    Input::TouchEvent m_MostRecentTouchEvent;
    Engine::Ref<GridObjectManager> m_GridObjectManager;
    Engine::Ref<GridHandler> m_GridHandler;
    Grids::GridLoader* m_GridLoader = nullptr;  // a scene service, outliving the machine
    // Lent by the builder camera controller, which takes it back before it goes.
    IDynamicCameraHandler* m_DynamicCameraHandler = nullptr;
    Tamsel::Event<> m_OnTouchBegan;
    Tamsel::Event<> m_OnTouchEnded;
};

/// A touch state: the scene data gives its id.
class StageTouchManagerState : public MachineState {
public:
    /// Stores the context and makes the scene's id the state's id.
    void Initialize(MachineContext* context) override;

    virtual void OnObjectTouchBegan(GridObject* /*gridObject*/, const Input::TouchEvent& /*touchEvent*/) {}
    virtual void OnObjectTouchMoved(GridObject* /*gridObject*/, const Input::TouchEvent& /*touchEvent*/) {}
    virtual void OnObjectTouchEnded(GridObject* /*gridObject*/, const Input::TouchEvent& /*touchEvent*/) {}

    const std::string& StageTouchManagerStateID() const { return m_StageTouchManagerStateID; }
    void SetStageTouchManagerStateID(std::string_view id) { m_StageTouchManagerStateID = id; }

    static void DescribeFields(Engine::FieldTable<StageTouchManagerState>& fields);

protected:
    StageTouchManagerContext* TouchContext() const { return m_Context.get(); }
    /// Switches the machine; nothing without a context.
    void SetTouchState(std::string_view id) const;

    std::string m_StageTouchManagerStateID;
    Engine::Ref<StageTouchManagerContext> m_Context;
};

}  // namespace Tamsel::Racing
