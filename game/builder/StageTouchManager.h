// The scene's router of touches on grid objects (a component service).
// Stand-in: the camera gestures (pan, pinch zoom, a second finger during a drag), the grid-wide touch collider and the machine's state components.
// It holds the part of the touch state machine that moves objects: while it
// is enabled, a touch that begins on a grid object becomes a drag of that
// object, whose moves and end go to the grid-object manager (which selects,
// moves and drops it); a touch on the empty grid drops the selected object
// where it is. After the machine has seen a touch, it raises its own
// stage-touch event with the object. The grid reaches it as its
// IStageTouchRouter, under which it is registered too.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/framework/services/SerializedRacingService.h"
#include "game/grid/IStageTouchRouter.h"

namespace Tamsel::Racing {

/// The states of the touch machine, by their ids.
struct eStageTouchManagerStateID {
    static constexpr std::string_view INACTIVE = "INACTIVE";
    static constexpr std::string_view CONFIRMING_TOUCH = "CONFIRMING_TOUCH";
    static constexpr std::string_view DRAG = "DRAG";
    static constexpr std::string_view GRID_TOUCH = "GRID_TOUCH";
    static constexpr std::string_view PINCH_ZOOM = "PINCH_ZOOM";
    static constexpr std::string_view SWIPE = "SWIPE";
};

class StageTouchManager : public SerializedRacingService, public IStageTouchRouter {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::StageTouchManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::StageTouchManager; }
    void CleanUp() override;
    std::vector<RacingServiceInterface> ServiceInterfaces() override {
        return {RacingServiceInterface::Of<IStageTouchRouter>(this)};
    }

    bool IsEnabled() const override { return m_IsEnabled; }
    void SetIsEnabled(bool value) { m_IsEnabled = value; }

    /// The manager the object touches go to: a component that is an
    /// IStageTouchGridObjectReceiver (anything else is refused with a logged
    /// error). The grid-object manager hands itself over when it initialises.
    void SetGridObjectManager(Engine::Behaviour* gridObjectManager) override;
    IStageTouchGridObjectReceiver* GridObjectManager() const;

    /// A touch on a grid object (null: the empty grid), from its touch handler;
    /// ignored while the router is disabled.
    void OnGridObjectTouchBegan(GridObject* gridObject, const Input::TouchEvent& touchEvent) override;
    void OnGridObjectTouchMoved(GridObject* gridObject, const Input::TouchEvent& touchEvent) override;
    void OnGridObjectTouchEnded(GridObject* gridObject, const Input::TouchEvent& touchEvent) override;
    /// Back to INACTIVE, forgetting the drag (a tray container was touched).
    void ForceInactiveState();

    std::string_view CurrentStateID() const { return m_StateID; }
    const Input::TouchEvent& MostRecentTouchEvent() const { return m_MostRecentTouchEvent; }

    GridObjectTouchEvent& OnStageTouchBegan() { return m_OnStageTouchBegan; }
    GridObjectTouchEvent& OnStageTouchMoved() override { return m_OnStageTouchMoved; }
    GridObjectTouchEvent& OnStageTouchEnded() { return m_OnStageTouchEnded; }

    static void DescribeFields(Engine::FieldTable<StageTouchManager>& fields);

private:
    void SetState(std::string_view id);

    bool m_IsEnabled = true;
    std::string_view m_StateID = eStageTouchManagerStateID::INACTIVE;
    Engine::Ref<Engine::Behaviour> m_GridObjectManager;
    Input::TouchEvent m_MostRecentTouchEvent;
    // The dragged object, compared with the objects that report touches and
    // never dereferenced.
    const GridObject* m_DraggedGridObject = nullptr;
    int m_DragFingerId = 0;
    GridObjectTouchEvent m_OnStageTouchBegan;
    GridObjectTouchEvent m_OnStageTouchMoved;
    GridObjectTouchEvent m_OnStageTouchEnded;
};

}  // namespace Tamsel::Racing
