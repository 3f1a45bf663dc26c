// The selection state machine of the grid objects: the first touch on an
// object picks it up (it lifts to 3 units and becomes the selected object),
// dragging moves it, letting go drops it and places it by the placement
// rules, unless a deselect behaviour (the trash, the garbage zone, the
// camera, a tutorial) takes it first. Touch reports are queued by the
// grid-object manager and handled once a frame by the current state, "IDLE"
// or "SELECTED".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tween.h"
#include "game/framework/states/MachineContext.h"
#include "game/framework/states/MachineState.h"
#include "game/grid/IAutomaticRotationHandler.h"
#include "game/grid/IGridObjectDeletionHintHandler.h"
#include "game/grid/IGridObjectTouchBehaviour.h"

namespace Tamsel::Racing {

class GridObject;
class GridObjectManagerContext;

/// The two state ids the machine switches by.
struct eGridObjectManagerStateID {
    static constexpr std::string_view IDLE = "IDLE";
    static constexpr std::string_view SELECTED = "SELECTED";
};

class GridObjectManagerState : public MachineState {
public:
    /// Stores the context and takes the configured id as the state id.
    void Initialize(MachineContext* context) override;
    const std::string& StateID() const override { return m_GridObjectManagerStateID; }
    void SetGridObjectManagerStateID(std::string_view id) { m_GridObjectManagerStateID = id; }

    virtual void OnGridObjectTouchBegan(GridObject* /*gridObject*/) {}
    virtual void OnGridObjectTouchMoved(GridObject* /*gridObject*/) {}
    virtual void OnGridObjectTouchEnded(GridObject* /*gridObject*/) {}

    GridObjectManagerContext* ManagerContext() const;

    static void DescribeFields(Engine::FieldTable<GridObjectManagerState>& fields);

protected:
    std::string m_GridObjectManagerStateID;
};

/// Nothing selected: a touch began selects and lifts the object.
class GridObjectManagerIdleState : public GridObjectManagerState {
public:
    void OnGridObjectTouchBegan(GridObject* gridObject) override;
    static void DescribeFields(Engine::FieldTable<GridObjectManagerIdleState>&) {}
};

/// An object is up: drags move it, a release drops it, a tap that just
/// picked it up keeps it up.
class GridObjectManagerSelectedState : public GridObjectManagerState {
public:
    void StartState() override;
    void CleanUp() override;
    void OnGridObjectTouchBegan(GridObject* gridObject) override;
    void OnGridObjectTouchMoved(GridObject* gridObject) override;
    void OnGridObjectTouchEnded(GridObject* gridObject) override;

    bool WasSelectedOnTouchBegan() const { return m_WasSelectedOnTouchBegan; }
    bool WasSelectedGridObjectManuallyRotated() const { return m_WasSelectedGridObjectManuallyRotated; }
    /// The builder's, made on the state's first start (with the puzzle's rules
    /// when the scene asks); none without the builder's maker.
    IAutomaticRotationHandler* GetAutomaticRotationHandler() const { return m_AutomaticRotationHandler.get(); }

    static void DescribeFields(Engine::FieldTable<GridObjectManagerSelectedState>& fields);

private:
    void OnSelectedGridObjectRotated(GridObject* gridObject);
    void Subscribe(GridObject* gridObject);
    void Unsubscribe(GridObject* gridObject);

    bool m_UsePuzzleAutomaticRotation = false;
    bool m_WasSelectedOnTouchBegan = false;
    bool m_WasSelectedGridObjectManuallyRotated = false;
    std::unique_ptr<IAutomaticRotationHandler> m_AutomaticRotationHandler;
};

class GridObjectManagerContext : public MachineContext {
public:
    static constexpr float DEFAULT_HEIGHT = 0.0f;
    static constexpr float DRAG_HEIGHT = 3.0f;
    static constexpr float FREEFORM_DRAG_HEIGHT = 3.0f;
    static constexpr float HEIGHT_MOVEMENT_DURATION = 0.25f;
    static constexpr const char* SAME_PRIORITY_ERROR =
        "[GridObjectManagerContext] Error! {0} has the same priority as {1}";

    using GridObjectAction = std::function<void(GridObject*)>;
    static constexpr std::string_view TOUCH_BEGAN_ACTION_KEY = "GridObjectManagerGridObjectTouchBeganAction";
    static constexpr std::string_view TOUCH_MOVED_ACTION_KEY = "GridObjectManagerGridObjectTouchMovedAction";
    static constexpr std::string_view TOUCH_ENDED_ACTION_KEY = "GridObjectManagerGridObjectTouchEndedAction";
    static constexpr std::string_view SELECTED_ACTION_KEY = "GridObjectManagerGridObjectSelectedAction";
    static constexpr std::string_view ROTATED_ACTION_KEY = "GridObjectManagerGridObjectRotatedAction";

    GridObjectManagerContext();

    /// The framework context's set-up, then the lists and the five callbacks
    /// (GridObjectAction values under the keys above; a missing one stays empty).
    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    /// The three report lists, in order; the states act only on reports.
    void UpdateContext(float deltaTime) override;
    void Cleanup() override;

    // --- Reports
    virtual void OnGridObjectTouchBegan(GridObject* gridObject);
    virtual void OnGridObjectTouchMoved(GridObject* gridObject);
    virtual void OnGridObjectTouchEnded(GridObject* gridObject);
    virtual void ClearGridObject(GridObject* gridObject);
    virtual void ProcessTouchBeganList();
    virtual void ProcessTouchMovedList();
    virtual void ProcessTouchEndedList();
    void ForceProcessLists();

    // --- Selection
    void SetGridObjectSelected(GridObject* gridObject);
    void SetGridObjectDeselected(GridObject* gridObject, bool tryPlaceObject, bool triggerDeselectedCallback,
                                 bool cancelGridObjectTouch);
    virtual void ForceDeselectGridObject();
    virtual bool IsGridObjectSelected(const GridObject* gridObject) const;
    GridObject* SelectedGridObject() const { return m_SelectedGridObject.get(); }
    /// Stops the lifts where they are and completes the drops at once.
    void SnapDeselectingObjects();
    /// The builder's deletion hints for the held object, made at initialization;
    /// none without the builder's maker.
    IGridObjectDeletionHintHandler* GetGridObjectDeletionHintHandler() const {
        return m_GridObjectDeletionHintHandler.get();
    }

    // --- Deselect chain
    void RegisterToDeselectedBehaviour(IGridObjectTouchBehaviour* behaviour);
    void UnregisterToDeselectedBehaviour(IGridObjectTouchBehaviour* behaviour);
    const std::vector<IGridObjectTouchBehaviour*>& DeselectedTouchBehaviours() const {
        return m_DeselectedTouchBehaviours;
    }

    GridObjectManagerState* CurrentGridObjectManagerState() const;
    const std::vector<Engine::Ref<GridObject>>& TouchBeganGridObjects() const { return m_TouchBeganGridObjects; }
    const std::vector<Engine::Ref<GridObject>>& TouchMovedGridObjects() const { return m_TouchMovedGridObjects; }
    const std::vector<Engine::Ref<GridObject>>& TouchEndedGridObjects() const { return m_TouchEndedGridObjects; }

    static void DescribeFields(Engine::FieldTable<GridObjectManagerContext>&) {}

private:
    bool ProcessDeselectedTouchBehaviour(GridObject* gridObject);
    void OnSelectedGridObjectRotated(GridObject* gridObject);

    std::vector<Engine::Ref<GridObject>> m_TouchBeganGridObjects;
    std::vector<Engine::Ref<GridObject>> m_TouchMovedGridObjects;
    std::vector<Engine::Ref<GridObject>> m_TouchEndedGridObjects;
    std::vector<Engine::Ref<GridObject>> m_ProcessingGridObjects;  // the pass's snapshot, reused
    std::vector<Engine::Tweening::Tween> m_SelectedTweeners;
    std::vector<Engine::Tweening::Tween> m_DeselectedTweeners;
    std::vector<IGridObjectTouchBehaviour*> m_DeselectedTouchBehaviours;
    GridObjectAction m_OnGridObjectTouchBeganCallback;
    GridObjectAction m_OnGridObjectTouchMovedCallback;
    GridObjectAction m_OnGridObjectTouchEndedCallback;
    GridObjectAction m_OnGridObjectSelectedCallback;
    GridObjectAction m_OnGridObjectRotatedCallback;
    Engine::Ref<GridObject> m_SelectedGridObject;
    std::unique_ptr<IGridObjectDeletionHintHandler> m_GridObjectDeletionHintHandler;
    bool m_IsContextCleanedUp = false;
};

}  // namespace Tamsel::Racing
