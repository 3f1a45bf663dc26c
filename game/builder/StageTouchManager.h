// The scene's router of touches on grid objects (a component service).
// Stand-in: the touch state machine that hands the touches to the grid-object manager.
// It holds what the grid objects call: while it is enabled, each touch report
// on a grid object is passed on as the router's own stage-touch event.
#pragma once

#include "engine/Event.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/framework/services/SerializedRacingService.h"

namespace Tamsel::Racing {

class GridObject;

class StageTouchManager : public SerializedRacingService {
public:
    using GridObjectTouchEvent = Tamsel::Event<GridObject*, const Input::TouchEvent&>;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::StageTouchManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::StageTouchManager; }
    void CleanUp() override;

    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool value) { m_IsEnabled = value; }

    void OnGridObjectTouchBegan(GridObject* gridObject, const Input::TouchEvent& touchEvent);
    void OnGridObjectTouchMoved(GridObject* gridObject, const Input::TouchEvent& touchEvent);
    void OnGridObjectTouchEnded(GridObject* gridObject, const Input::TouchEvent& touchEvent);

    GridObjectTouchEvent& OnStageTouchBegan() { return m_OnStageTouchBegan; }
    GridObjectTouchEvent& OnStageTouchMoved() { return m_OnStageTouchMoved; }
    GridObjectTouchEvent& OnStageTouchEnded() { return m_OnStageTouchEnded; }

    static void DescribeFields(Engine::FieldTable<StageTouchManager>& fields);

private:
    bool m_IsEnabled = true;
    GridObjectTouchEvent m_OnStageTouchBegan;
    GridObjectTouchEvent m_OnStageTouchMoved;
    GridObjectTouchEvent m_OnStageTouchEnded;
};

}  // namespace Tamsel::Racing
