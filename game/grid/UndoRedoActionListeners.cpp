/*
 * Watches the paint, touch and deletion events of the grid, gathers what one player action
 * changed, and passes a finished command to the add operation. A paint stroke and a move are built
 * up over several callbacks in member state and handed over by the closing one, while a deletion
 * becomes a command at once. The touch lock on a deleted piece decides who records it: locked
 * pieces make a delete command, unlocked ones are attached to the move in progress.
 * UndoRedoActionListener owns the three listeners and switches them together, so that replaying a
 * command does not record new ones.
 */
#include "game/grid/UndoRedoActionListeners.h"

#include "engine/Transform.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/events/GridPainterEvents.h"
#include "game/framework/math/Vector3Extensions.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/UndoRedoManager.h"

namespace Tamsel::Racing::BuilderMode::UndoRedo {

namespace {

using Utilities::GameEventDispatcher;

/// The object's last placed position and rotation (valid when the position is set).
/// Positions are the grid anchor's, as placement and the last placed position use it.
GridObjectPositionInfo UndoRedoLastPlacedInfo(GridObject* gridObject) {
    return {gridObject, gridObject->PreviousPlacedPosition(), gridObject->PreviousPlacedRotation()};
}

// Mixes the anchor's position with the root's local angles, the pair that SetToCachedInfo expects
// back.
GridObjectPositionInfo UndoRedoPresentInfo(GridObject* gridObject) {
    return {gridObject, gridObject->GridAnchor()->position(), gridObject->transform()->localEulerAngles()};
}

// NaN marks a piece that has not been placed yet. It needs its own test because NaN compares
// unequal even to itself.
bool UndoRedoHasLastPlacedPosition(const GridObject* gridObject) {
    return !Vector3Extensions::IsNaN(gridObject->PreviousPlacedPosition());
}

}  // namespace

// --- BaseActionListener

void BaseActionListener::CleanUp() {
    // The virtual call reaches the derived listener's detach, so events stop before the add
    // operation is dropped.
    DetachCallbacks();
    m_AddAction = nullptr;
}

void BaseActionListener::AddActionToStack(std::shared_ptr<ICommand> command) const {
    // After CleanUp the operation is empty, and calling an empty std::function would throw.
    if (m_AddAction) m_AddAction(std::move(command));
}

// --- PaintActionListener

void PaintActionListener::CleanUp() {
    BaseActionListener::CleanUp();
    m_CurrentActionPaintEvents.clear();
}

void PaintActionListener::AttachCallbacks() {
    GameEventDispatcher::AddEventHandler<GridPainterEvent>({this, &PaintActionListener::OnGridPainterEvent});
    GameEventDispatcher::AddEventHandler<TilePaintedEvent>({this, &PaintActionListener::OnTilePainted});
}

// The object and method pairs must match those in AttachCallbacks, since they are what identifies
// the handlers to remove.
void PaintActionListener::DetachCallbacks() {
    GameEventDispatcher::RemoveEventHandler<GridPainterEvent>({this, &PaintActionListener::OnGridPainterEvent});
    GameEventDispatcher::RemoveEventHandler<TilePaintedEvent>({this, &PaintActionListener::OnTilePainted});
}

void PaintActionListener::OnTilePainted(TilePaintedEvent& paintedEvent) {
    m_CurrentActionPaintEvents.push_back(
        {paintedEvent.TileIndex(), paintedEvent.PreviousTerrainType(), paintedEvent.CurrentTerrainType()});
}

void PaintActionListener::OnGridPainterEvent(GridPainterEvent& painterEvent) {
    if (painterEvent.PaintingState() != GridPainterEvent::ePaintingState::PAINTING_STOPPED) return;
    if (m_CurrentActionPaintEvents.empty()) return;  // a stroke that changed nothing adds no command
    AddActionToStack(std::make_shared<PaintAction>(std::move(m_CurrentActionPaintEvents)));
    // A moved-from vector has no guaranteed content, so it is cleared before the next stroke
    // starts collecting.
    m_CurrentActionPaintEvents.clear();
}

// --- MoveActionListener

void MoveActionListener::AttachCallbacks() {
    if (GridObjectManager* manager = RacingServices::Get<GridObjectManager>())
        manager->RegisterToDeselectedBehaviour(this);
}

void MoveActionListener::DetachCallbacks() {
    if (GridObjectManager* manager = RacingServices::Get<GridObjectManager>())
        manager->UnregisterToDeselectedBehaviour(this);
    // Detaching can fall between a deselection and its post-processing, while the temporary
    // deletion handler is still registered.
    UnsubscribePreDeletion();
}

// The subscription lasts from the deselection to its post-processing, so a deletion heard in
// between is taken as caused by this placement.
void MoveActionListener::SubscribePreDeletion() {
    GameEventDispatcher::AddEventHandler<GridObjectPreDeletionEvent>(
        {this, &MoveActionListener::OnGridObjectPreDeletion});
}

void MoveActionListener::UnsubscribePreDeletion() {
    GameEventDispatcher::RemoveEventHandler<GridObjectPreDeletionEvent>(
        {this, &MoveActionListener::OnGridObjectPreDeletion});
}

bool MoveActionListener::OnGridObjectDeselected(GridObject* gridObject,
                                                IGridObjectTouchBehaviour* interceptingTouchBehaviour) {
    // A touch claimed by another behaviour is not a placement, and a locked piece is left to
    // DeleteActionListener.
    if (gridObject == nullptr || interceptingTouchBehaviour != nullptr || gridObject->LockTouches()) return false;
    const bool hasPrevious = UndoRedoHasLastPlacedPosition(gridObject);
    // The last placed values are captured here, ahead of post-processing. A piece fresh from the
    // tray has NaN there, so it gets an empty previous placement and the flag false. The present
    // placement is provisional and is replaced in OnPostProcessGridObjectDeselected.
    m_CurrentMoveAction = std::make_shared<MoveAction>(
        hasPrevious, hasPrevious ? UndoRedoLastPlacedInfo(gridObject) : GridObjectPositionInfo{},
        UndoRedoPresentInfo(gridObject));
    SubscribePreDeletion();
    return false;
}

void MoveActionListener::OnGridObjectPreDeletion(GridObjectPreDeletionEvent& deletionEvent) {
    GridObject* deleted = deletionEvent.GetGridObject();
    if (m_CurrentMoveAction == nullptr || deleted == nullptr) return;
    if (deleted == m_CurrentMoveAction->CurrentPlacement().GetGridObject()) {
        // The moved piece itself is going: nothing is recorded.
        UnsubscribePreDeletion();
        // With the action gone, the post-processing step finds null and adds no command.
        m_CurrentMoveAction.reset();
        return;
    }
    // A removed piece joins the move if it is parked, so undo can bring it back, and has a placed
    // position to return to. The lock test is the opposite of the one in DeleteActionListener, so
    // one deletion is not recorded by both.
    if (deletionEvent.IsInDeleteCache() && !deleted->LockTouches() && UndoRedoHasLastPlacedPosition(deleted))
        m_CurrentMoveAction->AddDeletedPlacement(UndoRedoLastPlacedInfo(deleted));
}

void MoveActionListener::OnPostProcessGridObjectDeselected(GridObject* gridObject) {
    UnsubscribePreDeletion();
    // The action is taken out of the member first, so every early return below leaves the listener
    // ready for the next move.
    std::shared_ptr<MoveAction> move = std::move(m_CurrentMoveAction);
    m_CurrentMoveAction.reset();
    if (move == nullptr || gridObject == nullptr) return;
    // Read again because the piece may have shifted since it was let go; this is the placement
    // that redo restores.
    const GridObjectPositionInfo present = UndoRedoPresentInfo(gridObject);
    // A first placement has nothing to compare with and so counts as a change. A piece put back
    // exactly where it stood adds no command, which also keeps the redo stack from being emptied
    // for nothing.
    const bool unchanged = move->HasPreviousPlacement() && present.Position() == move->PreviousPlacement().Position() &&
                           present.Rotation() == move->PreviousPlacement().Rotation();
    if (unchanged) return;
    move->SetCurrentPlacement(present);
    // With the threshold at 2, a move that removed one piece stays quiet and one that removed two
    // raises the call, once for this listener.
    const bool playCallToAction =
        static_cast<int>(move->DeletedPlacements().size()) >= DELETE_THRESHOLD_FOR_CTA && !m_PlayedCTA;
    // Added before the call to action, so its handlers already find this move on the undo stack.
    AddActionToStack(move);
    if (playCallToAction) {
        m_PlayedCTA = true;
        if (UndoRedoManager* manager = RacingServices::Get<UndoRedoManager>())
            manager->OnUndoButtonCallToAction().Invoke();
    }
}

// --- DeleteActionListener

void DeleteActionListener::AttachCallbacks() {
    GameEventDispatcher::AddEventHandler<GridObjectPreDeletionEvent>(
        {this, &DeleteActionListener::OnGridObjectPreDeletion});
}

void DeleteActionListener::DetachCallbacks() {
    GameEventDispatcher::RemoveEventHandler<GridObjectPreDeletionEvent>(
        {this, &DeleteActionListener::OnGridObjectPreDeletion});
}

void DeleteActionListener::OnGridObjectPreDeletion(GridObjectPreDeletionEvent& deletionEvent) {
    GridObject* deleted = deletionEvent.GetGridObject();
    // A piece that is not headed for the delete cache could not be brought back, so no command is
    // made for it.
    if (deleted == nullptr || !deletionEvent.IsInDeleteCache()) return;
    // The player's deletions lock the piece's touches first; a piece that was
    // never placed (thrown away from the tray) has no last position.
    if (!deleted->LockTouches() || !UndoRedoHasLastPlacedPosition(deleted)) return;
    AddActionToStack(std::make_shared<DeleteAction>(UndoRedoLastPlacedInfo(deleted)));
}

// --- UndoRedoActionListener

UndoRedoActionListener::UndoRedoActionListener(const AddActionOperation& addAction) {
    m_ActionListeners.push_back(std::make_unique<PaintActionListener>(addAction));
    m_ActionListeners.push_back(std::make_unique<MoveActionListener>(addAction));
    m_ActionListeners.push_back(std::make_unique<DeleteActionListener>(addAction));
    // Comes last because activation loops over the list, which must already hold the three
    // listeners.
    SetListenerActive(true);
}

UndoRedoActionListener::~UndoRedoActionListener() { CleanUp(); }

// The current flag is not checked, so each call attaches or detaches again; callers should
// alternate on and off.
void UndoRedoActionListener::SetListenerActive(bool status) {
    m_IsListenerActive = status;
    for (const std::unique_ptr<BaseActionListener>& listener : m_ActionListeners) {
        if (status)
            listener->AttachCallbacks();
        else
            listener->DetachCallbacks();
    }
}

// Safe to repeat: a second call, such as the destructor's, loops over an empty list.
void UndoRedoActionListener::CleanUp() {
    for (const std::unique_ptr<BaseActionListener>& listener : m_ActionListeners) listener->CleanUp();
    m_ActionListeners.clear();
    m_IsListenerActive = false;
}

}  // namespace Tamsel::Racing::BuilderMode::UndoRedo
