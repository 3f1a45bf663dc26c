/*
 * Turns touch reports on grid objects into a single selection that is lifted, dragged and put down
 * again. Reports wait in three lists, which an update works through in the order began, moved,
 * ended, handing the live objects to the current state and then to an optional callback. The idle
 * state selects the touched object and switches to the selected state, which drags it, passes the
 * selection on or ends it. Both states call back into the context, which holds the selected
 * object, runs the height animations, asks the deselect behaviours and starts the placement.
 * Initialize fetches the callbacks and the hint handler; after Cleanup, UpdateContext does
 * nothing.
 */
#include "game/grid/GridObjectManagerContext.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenShortcuts.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/GridObjectReplacementHandler.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/grid/IGridHint.h"

namespace Tamsel::Racing {

namespace {

// Space reserved up front for each touch list so that ordinary use does not reallocate. It is no
// limit: a 21st report makes the vector grow.
constexpr std::size_t kTouchListCapacity = 20;

// Compares by the referenced object, so passing null removes the references whose object is gone.
// An object without a report is no error.
void RemoveGridObjectTouchReport(std::vector<Engine::Ref<GridObject>>& list, const GridObject* gridObject) {
    std::erase_if(list, [gridObject](const auto& ref) { return ref.get() == gridObject; });
}

// Adds the object only when it is absent, so repeated reports between two updates are handled once
// and keep their first position.
void AddGridObjectTouchReport(std::vector<Engine::Ref<GridObject>>& list, GridObject* gridObject) {
    if (std::none_of(list.begin(), list.end(), [gridObject](const auto& ref) { return ref.get() == gridObject; }))
        list.emplace_back(gridObject);
}

/// Drops the animations that ended, so the lists hold only running ones.
void DropFinishedSelectionTweens(std::vector<Engine::Tweening::Tween>& tweens) {
    std::erase_if(tweens, [](const Engine::Tweening::Tween& tween) { return !tween.IsActive(); });
}

// Animates only the world y, which leaves x and z free for the drag that goes on while the object
// rises. The caller keeps the returned tween, as it may have to be killed early.
Engine::Tweening::Tween TweenGridObjectHeight(GridObject* gridObject, float height) {
    return Engine::Tweening::DOMoveY(gridObject->transform(), height,
                                     GridObjectManagerContext::HEIGHT_MOVEMENT_DURATION)
        .SetEase(Engine::Tweening::Ease::OutExpo);
}

// Jumps to the world height at once, without a tween, keeping x and z.
void SetGridObjectHeight(GridObject* gridObject, float height) {
    Engine::Vector3 position = gridObject->transform()->position();
    position.y = height;
    gridObject->transform()->setPosition(position);
}

}  // namespace

// --- States --------------------------------------------------------------------------

void GridObjectManagerState::Initialize(MachineContext* context) {
    // The id comes from a described field rather than from the class, so that field has to be
    // filled before this runs.
    MachineState::Initialize(context);
    m_StateID = m_GridObjectManagerStateID;
}

// Null when the state has no context or one of another type; the handlers below test for that
// before they use it.
GridObjectManagerContext* GridObjectManagerState::ManagerContext() const {
    return dynamic_cast<GridObjectManagerContext*>(Context());
}

void GridObjectManagerState::DescribeFields(Engine::FieldTable<GridObjectManagerState>& fields) {
    fields.Field("m_GridObjectManagerStateID", &GridObjectManagerState::m_GridObjectManagerStateID);
}

// Selection comes before the state change because the selected state's StartState reads the
// context's selected object to subscribe to it and to note its rotation.
void GridObjectManagerIdleState::OnGridObjectTouchBegan(GridObject* gridObject) {
    GridObjectManagerContext* context = ManagerContext();
    if (context == nullptr) return;
    context->SetGridObjectSelected(gridObject);
    context->SetState(eGridObjectManagerStateID::SELECTED);
}

// Listens for rotations of the object, which mark it as manually rotated. Null is accepted, so
// callers can pass the current selection unchecked.
void GridObjectManagerSelectedState::Subscribe(GridObject* gridObject) {
    if (gridObject != nullptr)
        gridObject->OnGridObjectRotated().Add({this, &GridObjectManagerSelectedState::OnSelectedGridObjectRotated});
}

// Has to name the same target and method as Subscribe, since that pair identifies the listener to
// remove.
void GridObjectManagerSelectedState::Unsubscribe(GridObject* gridObject) {
    if (gridObject != nullptr)
        gridObject->OnGridObjectRotated().Remove({this, &GridObjectManagerSelectedState::OnSelectedGridObjectRotated});
}

// Each entry starts with a clean rotation flag and the selected object's present angles as the
// initial rotation for the automatic handler.
void GridObjectManagerSelectedState::StartState() {
    MachineState::StartState();
    m_WasSelectedGridObjectManuallyRotated = false;
    // The handler is made on the first entry and kept for later ones, so
    // m_UsePuzzleAutomaticRotation is read only at that moment. With no maker installed it stays
    // empty and automatic rotation is skipped.
    if (!m_AutomaticRotationHandler) {
        if (const IAutomaticRotationHandler::Maker& make = IAutomaticRotationHandler::HandlerMaker())
            m_AutomaticRotationHandler = make(m_UsePuzzleAutomaticRotation);
    }
    const GridObjectManagerContext* context = ManagerContext();
    if (GridObject* selected = context != nullptr ? context->SelectedGridObject() : nullptr) {
        Subscribe(selected);
        if (m_AutomaticRotationHandler)
            m_AutomaticRotationHandler->SetCurrentGridObjectInitialRotation(selected->transform()->localEulerAngles());
    }
}

// Unsubscribes from whatever the context has selected at this moment, so it works only while the
// selection is still set. OnGridObjectTouchEnded clears the selection first and therefore
// unsubscribes by itself.
void GridObjectManagerSelectedState::CleanUp() {
    if (const GridObjectManagerContext* context = ManagerContext()) Unsubscribe(context->SelectedGridObject());
    MachineState::CleanUp();
    if (m_AutomaticRotationHandler) m_AutomaticRotationHandler->CleanUp();
}

void GridObjectManagerSelectedState::OnGridObjectTouchBegan(GridObject* gridObject) {
    GridObjectManagerContext* context = ManagerContext();
    if (context == nullptr) return;
    GridObject* selected = context->SelectedGridObject();
    // Remembered until the touch ends, where it separates a tap on the object already selected
    // from the tap that selected it.
    m_WasSelectedOnTouchBegan = gridObject != nullptr && gridObject == selected;
    if (m_WasSelectedOnTouchBegan) return;
    Unsubscribe(selected);
    Subscribe(gridObject);
    m_WasSelectedGridObjectManuallyRotated = false;
    // The context deselects and places the previous object before it takes the new one, so the
    // machine can stay in this state while the selection changes.
    context->SetGridObjectSelected(gridObject);
}

// Runs every frame while the object stays in the moved list, even if the finger rests. Reports for
// an object other than the selected one are ignored.
void GridObjectManagerSelectedState::OnGridObjectTouchMoved(GridObject* gridObject) {
    GridObjectManagerContext* context = ManagerContext();
    if (context == nullptr || gridObject == nullptr || gridObject != context->SelectedGridObject()) return;
    Unsubscribe(gridObject);
    const Engine::Vector3 before = gridObject->transform()->position();
    gridObject->OnTouchDrag();
    const IGridObjectDeletionHintHandler* hints = context->GetGridObjectDeletionHintHandler();
    const bool shaking = hints != nullptr && hints->IsGridObjectShakeDeletionHintActive(gridObject);
    // Automatic rotation is left out while the shake-to-delete hint is active. The flag tells the
    // handler whether the player has turned the object by hand.
    if (!shaking && m_AutomaticRotationHandler)
        m_AutomaticRotationHandler->HandleValidPathBehaviour(gridObject, m_WasSelectedGridObjectManuallyRotated);
    // Read after the drag and the automatic rotation, so a shift caused by either counts. Only x
    // and z are compared, because the height changes by itself while the lift animation runs. A
    // move from x 4.0 to 4.0005 stays under the threshold and leaves the hint alone; a move to 5.0
    // refreshes it.
    const Engine::Vector3 after = gridObject->transform()->position();
    if (std::fabs(after.x - before.x) > 0.001f || std::fabs(after.z - before.z) > 0.001f) {
        if (IGridHint* hint = RacingServices::Get<IGridHint>()) hint->HandleHint(gridObject);
    }
}

void GridObjectManagerSelectedState::OnGridObjectTouchEnded(GridObject* gridObject) {
    GridObjectManagerContext* context = ManagerContext();
    if (context == nullptr || gridObject == nullptr) return;
    const Grids::GridObjectTouchHandler* touch = gridObject->TouchHandler();
    // The first tap on an object selects it when the touch begins, and this return keeps it
    // selected on release. On a second tap m_WasSelectedOnTouchBegan is true, so the code goes on
    // to deselect and place it. A release that is not a tap always goes on, which is how a drag
    // ends.
    if (touch != nullptr && touch->IsTapped() && !m_WasSelectedOnTouchBegan) return;
    GridObject* selected = context->SelectedGridObject();
    // Has to precede SetGridObjectDeselected, which clears the selection that CleanUp would look
    // up.
    Unsubscribe(selected);
    context->SetGridObjectDeselected(gridObject, true, true, true);
    context->SetState(eGridObjectManagerStateID::IDLE);
    m_WasSelectedOnTouchBegan = false;
    m_WasSelectedGridObjectManuallyRotated = false;
}

void GridObjectManagerSelectedState::OnSelectedGridObjectRotated(GridObject* /*gridObject*/) {
    m_WasSelectedGridObjectManuallyRotated = true;
}

void GridObjectManagerSelectedState::DescribeFields(Engine::FieldTable<GridObjectManagerSelectedState>& fields) {
    fields.Field("m_UsePuzzleAutomaticRotation", &GridObjectManagerSelectedState::m_UsePuzzleAutomaticRotation);
}

// --- Context -------------------------------------------------------------------------

GridObjectManagerContext::GridObjectManagerContext() { m_UseEngineUpdate = false; }

void GridObjectManagerContext::Initialize(const ParameterDictionary& parameters) {
    MachineContext::Initialize(parameters);
    m_TouchBeganGridObjects.reserve(kTouchListCapacity);
    m_TouchMovedGridObjects.reserve(kTouchListCapacity);
    m_TouchEndedGridObjects.reserve(kTouchListCapacity);
    m_ProcessingGridObjects.reserve(kTouchListCapacity);
    // Copies a callback only when the key is present. A missing key leaves the member as it was,
    // which is why each call site tests the callback first.
    auto take = [&parameters](std::string_view key, GridObjectAction& into) {
        if (const auto* action = FindParameter<GridObjectAction>(parameters, key)) into = *action;
    };
    take(TOUCH_BEGAN_ACTION_KEY, m_OnGridObjectTouchBeganCallback);
    take(TOUCH_MOVED_ACTION_KEY, m_OnGridObjectTouchMovedCallback);
    take(TOUCH_ENDED_ACTION_KEY, m_OnGridObjectTouchEndedCallback);
    take(SELECTED_ACTION_KEY, m_OnGridObjectSelectedCallback);
    take(ROTATED_ACTION_KEY, m_OnGridObjectRotatedCallback);
    // The hint handler is optional too: without a maker the pointer stays empty, and its users
    // check it.
    if (const IGridObjectDeletionHintHandler::Maker& make = IGridObjectDeletionHintHandler::HandlerMaker())
        m_GridObjectDeletionHintHandler = make();
}

void GridObjectManagerContext::UpdateContext(float /*deltaTime*/) {
    if (m_IsContextCleanedUp) return;
    ProcessTouchBeganList();
    ProcessTouchMovedList();
    ProcessTouchEndedList();
}

// Runs the same three passes at once instead of waiting for the next update.
void GridObjectManagerContext::ForceProcessLists() {
    ProcessTouchBeganList();
    ProcessTouchMovedList();
    ProcessTouchEndedList();
}

// Null when there is no current state or it is of another type; the passes then skip the state but
// still invoke the callbacks.
GridObjectManagerState* GridObjectManagerContext::CurrentGridObjectManagerState() const {
    return dynamic_cast<GridObjectManagerState*>(CurrentState());
}

// Each of the three report methods takes the object out of the other two lists, so it sits in at
// most one and the latest report wins. A moved report followed by an ended one before the next
// update leaves only the ended one.
void GridObjectManagerContext::OnGridObjectTouchBegan(GridObject* gridObject) {
    if (gridObject == nullptr) return;
    RemoveGridObjectTouchReport(m_TouchMovedGridObjects, gridObject);
    RemoveGridObjectTouchReport(m_TouchEndedGridObjects, gridObject);
    AddGridObjectTouchReport(m_TouchBeganGridObjects, gridObject);
}

void GridObjectManagerContext::OnGridObjectTouchMoved(GridObject* gridObject) {
    if (gridObject == nullptr) return;
    RemoveGridObjectTouchReport(m_TouchBeganGridObjects, gridObject);
    RemoveGridObjectTouchReport(m_TouchEndedGridObjects, gridObject);
    AddGridObjectTouchReport(m_TouchMovedGridObjects, gridObject);
}

void GridObjectManagerContext::OnGridObjectTouchEnded(GridObject* gridObject) {
    if (gridObject == nullptr) return;
    RemoveGridObjectTouchReport(m_TouchBeganGridObjects, gridObject);
    RemoveGridObjectTouchReport(m_TouchMovedGridObjects, gridObject);
    AddGridObjectTouchReport(m_TouchEndedGridObjects, gridObject);
}

// Drops pending reports, but not the copy a pass is already working through, so an object cleared
// by a handler during a pass can still be reached in that pass.
void GridObjectManagerContext::ClearGridObject(GridObject* gridObject) {
    RemoveGridObjectTouchReport(m_TouchBeganGridObjects, gridObject);
    RemoveGridObjectTouchReport(m_TouchMovedGridObjects, gridObject);
    RemoveGridObjectTouchReport(m_TouchEndedGridObjects, gridObject);
}

void GridObjectManagerContext::ProcessTouchBeganList() {
    // The pass walks a copy because handlers may change the touch lists, for example through
    // ClearGridObject. All three passes use this one buffer, so they must run one after another
    // and not from inside each other's handlers.
    m_ProcessingGridObjects.assign(m_TouchBeganGridObjects.begin(), m_TouchBeganGridObjects.end());
    for (const auto& ref : m_ProcessingGridObjects) {
        GridObject* gridObject = ref.get();
        if (gridObject == nullptr) continue;
        // The state is looked up again for each object, since the previous object's handler may
        // have switched it.
        if (GridObjectManagerState* state = CurrentGridObjectManagerState()) state->OnGridObjectTouchBegan(gridObject);
        if (m_OnGridObjectTouchBeganCallback) m_OnGridObjectTouchBeganCallback(gridObject);
    }
    m_ProcessingGridObjects.clear();
    m_TouchBeganGridObjects.clear();
}

void GridObjectManagerContext::ProcessTouchMovedList() {
    // The list stays: a dragged object is processed every frame until a began
    // or ended report, or ClearGridObject, takes it out.
    m_ProcessingGridObjects.assign(m_TouchMovedGridObjects.begin(), m_TouchMovedGridObjects.end());
    for (const auto& ref : m_ProcessingGridObjects) {
        GridObject* gridObject = ref.get();
        if (gridObject == nullptr) continue;
        if (GridObjectManagerState* state = CurrentGridObjectManagerState()) state->OnGridObjectTouchMoved(gridObject);
        if (m_OnGridObjectTouchMovedCallback) m_OnGridObjectTouchMovedCallback(gridObject);
    }
    m_ProcessingGridObjects.clear();
    // Gets the live list rather than the copy, so objects that handlers took out during this pass
    // are no longer in it. The call is made for an empty list as well.
    if (m_GridObjectDeletionHintHandler)
        m_GridObjectDeletionHintHandler->ProcessTouchMovedDeletionHints(m_TouchMovedGridObjects,
                                                                        RacingServices::Get<GridHandler>());
}

void GridObjectManagerContext::ProcessTouchEndedList() {
    m_ProcessingGridObjects.assign(m_TouchEndedGridObjects.begin(), m_TouchEndedGridObjects.end());
    // With A, B and C in the list and B still queued, A is handled and removed while B and C stay,
    // and the next pass starts at B. If nothing is queued, the whole list is cleared at the end.
    for (std::size_t i = 0; i < m_ProcessingGridObjects.size(); ++i) {
        GridObject* gridObject = m_ProcessingGridObjects[i].get();
        if (gridObject == nullptr) continue;
        const Grids::GridObjectTouchHandler* touch = gridObject->TouchHandler();
        if (touch != nullptr && touch->IsTouchEndQueued()) {
            // A placeholder whose object is still loading: it and every report
            // after it wait for a later frame.
            for (std::size_t k = 0; k < i; ++k)
                RemoveGridObjectTouchReport(m_TouchEndedGridObjects, m_ProcessingGridObjects[k].get());
            std::erase_if(m_TouchEndedGridObjects, [](const auto& ref) { return ref.get() == nullptr; });
            m_ProcessingGridObjects.clear();
            return;
        }
        if (GridObjectManagerState* state = CurrentGridObjectManagerState()) state->OnGridObjectTouchEnded(gridObject);
        if (m_OnGridObjectTouchEndedCallback) m_OnGridObjectTouchEndedCallback(gridObject);
    }
    m_ProcessingGridObjects.clear();
    m_TouchEndedGridObjects.clear();
}

// Null or the object already selected changes nothing, so the lift, the sound and the subscription
// happen once per selection.
void GridObjectManagerContext::SetGridObjectSelected(GridObject* gridObject) {
    if (gridObject == nullptr || gridObject == m_SelectedGridObject.get()) return;
    // Done before the new object is stored, because SetGridObjectDeselected accepts only the
    // current selection and resets it to null at its end.
    if (GridObject* previous = m_SelectedGridObject.get()) SetGridObjectDeselected(previous, true, true, true);
    m_SelectedGridObject = gridObject;
    gridObject->OnSelected();
    if (IGridHint* hint = RacingServices::Get<IGridHint>()) hint->HandleHint(gridObject);
    DropFinishedSelectionTweens(m_SelectedTweeners);
    m_SelectedTweeners.push_back(TweenGridObjectHeight(gridObject, DRAG_HEIGHT));
    if (m_OnGridObjectSelectedCallback) m_OnGridObjectSelectedCallback(gridObject);
    if (m_GridObjectDeletionHintHandler)
        m_GridObjectDeletionHintHandler->EnableDraggedGridObjectDeletionHint(gridObject,
                                                                             RacingServices::Get<GridHandler>(), true);
    // Paired with the Remove in SetGridObjectDeselected and in Cleanup.
    gridObject->OnGridObjectRotated().Add({this, &GridObjectManagerContext::OnSelectedGridObjectRotated});
    Audio::BuilderModeAudioEvents::TriggerEvent(Audio::BuilderModeAudioEvents::eEventType::PIECE_GRAB, gridObject,
                                                eTerrainType::ASPHALT);
}

// Ends the selection in a fixed order: behaviours and placement, post-processing, height, then the
// release of selection, listener and touch. An object that is not the current selection is
// ignored, so a repeated call after the end does nothing.
void GridObjectManagerContext::SetGridObjectDeselected(GridObject* gridObject, bool tryPlaceObject,
                                                       bool triggerDeselectedCallback, bool cancelGridObjectTouch) {
    if (gridObject == nullptr || gridObject != m_SelectedGridObject.get()) return;
    // Behaviours and placement may destroy the object. This reference then reads null, and the raw
    // pointer must not be used without checking it first.
    const Engine::Ref<GridObject> alive(gridObject);
    bool placed = false;
    if (tryPlaceObject) {
        // Placement should see the object at DEFAULT_HEIGHT, not at whatever height the lift had
        // reached.
        SetGridObjectHeight(gridObject, DEFAULT_HEIGHT);
        gridObject->OnDeselected();
        if (IGridHint* hint = RacingServices::Get<IGridHint>()) hint->StopHint();
        // A behaviour that takes the object replaces normal placement, so placed stays false. The
        // replacement handler's two steps run in either case, one before and one after the
        // placement.
        const bool taken = ProcessDeselectedTouchBehaviour(gridObject);
        GridObjectReplacementHandler* replacements = RacingServices::Get<GridObjectReplacementHandler>();
        if (replacements != nullptr) replacements->TryCleanUpGridObjectReplacementDatas();
        if (!taken && alive.get() != nullptr)
            placed = Grids::GridObjectPlacement::HandleGridObjectPlacement(gridObject);
        if (replacements != nullptr) replacements->TryPlaceReplacementGridObjects();
    } else {
        // The behaviours are still told, but their answer has no effect here because nothing is
        // placed.
        ProcessDeselectedTouchBehaviour(gridObject);
    }
    // Reaches every registered behaviour, not just the one that took the object, and runs while
    // the object is still the context's selection.
    if (triggerDeselectedCallback && alive.get() != nullptr) {
        for (std::size_t i = 0; i < m_DeselectedTouchBehaviours.size(); ++i)
            m_DeselectedTouchBehaviours[i]->OnPostProcessGridObjectDeselected(gridObject);
    }
    // A destroyed object needs no animation, listener removal or touch cancelling, so only the
    // context's own references and highlights are reset.
    if (alive.get() == nullptr) {
        m_SelectedGridObject = nullptr;
        if (m_GridObjectDeletionHintHandler) m_GridObjectDeletionHintHandler->ResetAllDeletionHighlights();
        return;
    }
    if (placed) {
        // Snapping objects come to rest at their anchor's height, the others at their free-form
        // attachment height. It is read before the object is raised, so that move cannot alter it.
        const float endHeight = gridObject->PlacementStyle() != GridObject::ePlacementStyle::SNAP_TO_GRID
                                    ? gridObject->FreeFormAttachmentHeight()
                                    : gridObject->GridAnchor()->position().y;
        // The height was lowered for the placement; raising it again lets the drop animation start
        // from the height of the drag.
        SetGridObjectHeight(gridObject, DRAG_HEIGHT);
        DropFinishedSelectionTweens(m_DeselectedTweeners);
        m_DeselectedTweeners.push_back(TweenGridObjectHeight(gridObject, endHeight));
        gridObject->TryPlaySfxOnPlacement();
        Audio::BuilderModeAudioEvents::TriggerEvent(Audio::BuilderModeAudioEvents::eEventType::PIECE_IN_PLACE,
                                                    gridObject, eTerrainType::ASPHALT);
    } else {
        // Stops the lift, which would otherwise go on carrying the object up to DRAG_HEIGHT after
        // its deselection.
        SnapDeselectingObjects();
    }
    m_SelectedGridObject = nullptr;
    if (m_GridObjectDeletionHintHandler) m_GridObjectDeletionHintHandler->ResetAllDeletionHighlights();
    gridObject->OnGridObjectRotated().Remove({this, &GridObjectManagerContext::OnSelectedGridObjectRotated});
    // Comes last, when the object is no longer selected, so a deselection requested from here
    // would return at the first check.
    if (cancelGridObjectTouch) {
        if (Grids::GridObjectTouchHandler* touch = gridObject->TouchHandler()) touch->CancelCurrentTouch();
    }
}

void GridObjectManagerContext::ForceDeselectGridObject() {
    if (GridObject* selected = m_SelectedGridObject.get()) SetGridObjectDeselected(selected, true, true, true);
}

// Asks the object itself instead of comparing it with m_SelectedGridObject.
bool GridObjectManagerContext::IsGridObjectSelected(const GridObject* gridObject) const {
    return gridObject != nullptr && gridObject->IsSelected();
}

// Affects all running height animations, not one object's: lifts stop where they are, while drops
// are completed so that placed objects end at their resting height.
void GridObjectManagerContext::SnapDeselectingObjects() {
    for (std::size_t i = m_SelectedTweeners.size(); i-- > 0;) m_SelectedTweeners[i].Kill(false);
    m_SelectedTweeners.clear();
    for (std::size_t i = m_DeselectedTweeners.size(); i-- > 0;) m_DeselectedTweeners[i].Kill(true);
    m_DeselectedTweeners.clear();
}

// Asks every behaviour in list order, even after one has taken the object. The first to return
// true becomes the interceptor and is passed to those after it. If A returns false and B and C
// return true, C is called with B, and the result is true because of B.
bool GridObjectManagerContext::ProcessDeselectedTouchBehaviour(GridObject* gridObject) {
    IGridObjectTouchBehaviour* intercepting = nullptr;
    for (std::size_t i = 0; i < m_DeselectedTouchBehaviours.size(); ++i) {
        IGridObjectTouchBehaviour* behaviour = m_DeselectedTouchBehaviours[i];
        if (behaviour->OnGridObjectDeselected(gridObject, intercepting) && intercepting == nullptr)
            intercepting = behaviour;
    }
    return intercepting != nullptr;
}

// Null and repeated registrations are ignored. The list holds plain pointers, so a behaviour has
// to unregister before it is destroyed.
void GridObjectManagerContext::RegisterToDeselectedBehaviour(IGridObjectTouchBehaviour* behaviour) {
    if (behaviour == nullptr || std::find(m_DeselectedTouchBehaviours.begin(), m_DeselectedTouchBehaviours.end(),
                                          behaviour) != m_DeselectedTouchBehaviours.end())
        return;
    // Behaviours without a priority go to the end and may be many, since the check for equal
    // priorities does not apply to them.
    if (behaviour->Priority() == eGridObjectTouchPriority::NONE) {
        m_DeselectedTouchBehaviours.push_back(behaviour);
        return;
    }
    // Keeps prioritised behaviours in ascending order of their value, each value used once. With
    // 10 and 30 present, 20 is inserted before 30, 40 goes to the end, and a second 30 is logged
    // and not registered.
    for (auto it = m_DeselectedTouchBehaviours.begin(); it != m_DeselectedTouchBehaviours.end(); ++it) {
        if ((*it)->Priority() == behaviour->Priority()) {
            // The format text is parsed at run time, so its placeholders have to fit these two
            // names: the refused behaviour first, then the one already holding the priority.
            TRDetamsel::LogError(
                fmt::format(fmt::runtime(SAME_PRIORITY_ERROR), behaviour->BehaviourName(), (*it)->BehaviourName()));
            return;
        }
        if (static_cast<int>((*it)->Priority()) > static_cast<int>(behaviour->Priority())) {
            m_DeselectedTouchBehaviours.insert(it, behaviour);
            return;
        }
    }
    m_DeselectedTouchBehaviours.push_back(behaviour);
}

void GridObjectManagerContext::UnregisterToDeselectedBehaviour(IGridObjectTouchBehaviour* behaviour) {
    std::erase(m_DeselectedTouchBehaviours, behaviour);
}

// Enables the deletion hint again after each turn, so that it is worked out for the object's new
// rotation.
void GridObjectManagerContext::OnSelectedGridObjectRotated(GridObject* gridObject) {
    if (m_OnGridObjectRotatedCallback) m_OnGridObjectRotatedCallback(gridObject);
    if (m_GridObjectDeletionHintHandler)
        m_GridObjectDeletionHintHandler->EnableDraggedGridObjectDeletionHint(gridObject,
                                                                             RacingServices::Get<GridHandler>(), true);
}

// Shuts the context down without placing the selected object. Both kinds of height animation are
// stopped where they are, unlike in SnapDeselectingObjects, which completes the drops.
void GridObjectManagerContext::Cleanup() {
    MachineContext::Cleanup();
    m_IsContextCleanedUp = true;
    m_OnGridObjectTouchBeganCallback = nullptr;
    m_OnGridObjectTouchMovedCallback = nullptr;
    m_OnGridObjectTouchEndedCallback = nullptr;
    m_OnGridObjectSelectedCallback = nullptr;
    m_OnGridObjectRotatedCallback = nullptr;
    m_DeselectedTouchBehaviours.clear();
    for (std::size_t i = m_SelectedTweeners.size(); i-- > 0;) m_SelectedTweeners[i].Kill(false);
    for (std::size_t i = m_DeselectedTweeners.size(); i-- > 0;) m_DeselectedTweeners[i].Kill(false);
    m_SelectedTweeners.clear();
    m_DeselectedTweeners.clear();
    if (m_GridObjectDeletionHintHandler) m_GridObjectDeletionHintHandler->CleanUp();
    m_GridObjectDeletionHintHandler.reset();
    // The object can outlive this context and its event holds a pointer to it, so the listener
    // must go before the selection is forgotten.
    if (GridObject* selected = m_SelectedGridObject.get())
        selected->OnGridObjectRotated().Remove({this, &GridObjectManagerContext::OnSelectedGridObjectRotated});
    m_SelectedGridObject = nullptr;
}

}  // namespace Tamsel::Racing
