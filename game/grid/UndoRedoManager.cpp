/*
 * Keeps the undo and redo stacks and runs a request against them. Commands arrive from the
 * listeners through AddAction, which empties the redo stack before pushing. Undo and Redo first
 * finish whatever the player still has in progress, then replay one command with the listeners
 * off, and finally tell the interface and revalidate the race. The stack must exist before the
 * listeners start and outlast them at clean-up.
 */
#include "game/grid/UndoRedoManager.h"

#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/UndoRedoActionListeners.h"

namespace Tamsel::Racing::BuilderMode::UndoRedo {

namespace {

/// A builder revalidates the race (and places the finish line) after an undo or a redo.
void UpdateBuilderRaceValidation() {
    GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    if (scene != nullptr && scene->IsBuilderMode()) scene->UpdateRaceValidation(true);
}

}  // namespace

// --- UndoRedoStack

void UndoRedoStack::Undo() {
    // Popped before it runs, so the command is on neither stack while it changes the grid.
    std::shared_ptr<ICommand> command = m_UndoStack.Pop();
    if (command == nullptr) return;
    command->UndoAction();
    // AddAction empties the redo stack, so both stacks together stay within one limit: five undos
    // become four and one after an undo.
    if (std::shared_ptr<ICommand> dropped = m_RedoStack.Push(command)) dropped->CleanAction();
}

void UndoRedoStack::Redo() {
    std::shared_ptr<ICommand> command = m_RedoStack.Pop();
    if (command == nullptr) return;
    command->DoAction();
    if (std::shared_ptr<ICommand> dropped = m_UndoStack.Push(command)) dropped->CleanAction();
}

void UndoRedoStack::AddAction(std::shared_ptr<ICommand> command) {
    if (command == nullptr) return;
    // The redo commands were recorded against a grid state that this new action replaces.
    ClearRedoStack();
    // With a limit of 5, the sixth action pushes out the oldest, whose parked pieces are then
    // destroyed.
    if (std::shared_ptr<ICommand> dropped = m_UndoStack.Push(std::move(command))) dropped->CleanAction();
}

void UndoRedoStack::CleanUp() {
    CleanUpStack(m_UndoStack);
    CleanUpStack(m_RedoStack);
}

void UndoRedoStack::CleanUpStack(CommandStack& stack) {
    for (const std::shared_ptr<ICommand>& command : stack)
        if (command) command->CleanAction();
    stack.Clear();
}

// --- UndoRedoManager

UndoRedoManager::UndoRedoManager() = default;

UndoRedoManager::~UndoRedoManager() { CleanUp(); }

void UndoRedoManager::Initialize() {
    // Created before the listeners, whose constructor already activates them and whose commands
    // need a stack to land on.
    m_UndoRedoStack = std::make_unique<UndoRedoStack>(MAX_UNDO_STACK_SIZE);
    m_UndoRedoActionListener =
        std::make_unique<UndoRedoActionListener>([this](std::shared_ptr<ICommand> command) { AddAction(command); });
    if (GridObjectManager* manager = RacingServices::Get<GridObjectManager>())
        manager->OnGridObjectSelectedCallback().Add({this, &UndoRedoManager::OnGridObjectSelected});
}

void UndoRedoManager::CleanUp() {
    if (GridObjectManager* manager = RacingServices::Get<GridObjectManager>())
        manager->OnGridObjectSelectedCallback().Remove({this, &UndoRedoManager::OnGridObjectSelected});
    // Listeners go before the stack is cleaned, so they cannot add commands while it is being
    // emptied. The null checks let the destructor repeat this call.
    if (m_UndoRedoActionListener) m_UndoRedoActionListener->CleanUp();
    m_UndoRedoActionListener.reset();
    if (m_UndoRedoStack) m_UndoRedoStack->CleanUp();
    m_OnUndoRedoUpdate.Clear();
    m_OnUndoButtonCallToAction.Clear();
}

void UndoRedoManager::SetListenersActive(bool status) {
    if (m_UndoRedoActionListener) m_UndoRedoActionListener->SetListenerActive(status);
}

void UndoRedoManager::AddAction(std::shared_ptr<ICommand> command) {
    if (m_UndoRedoStack == nullptr) {
        // Without a stack nobody would own the command, so it is cleaned here to release its
        // parked pieces.
        if (command) command->CleanAction();
        return;
    }
    m_UndoRedoStack->AddAction(std::move(command));
    m_OnUndoRedoUpdate.Invoke();
}

void UndoRedoManager::FinishPendingActions() {
    // A lifted piece is dropped first, with the listeners on: that drop is recorded.
    // A piece let go off the grid is deleted only at the end of the frame and
    // of its shrink; that deletion is finished now, so it is the newest action.
    if (GridObjectManager* manager = RacingServices::Get<GridObjectManager>()) {
        manager->ForceDeselectGridObject();
        manager->FinishPendingDestructions();
    }
}

void UndoRedoManager::Undo() {
    // Must come before the listeners are switched off, or the dropped piece would go unrecorded
    // and an older action would be undone instead.
    FinishPendingActions();
    // Restoring pieces and terrain can raise the same events the listeners record, which would add
    // the undo itself as a new action.
    SetListenersActive(false);
    if (m_UndoRedoStack) m_UndoRedoStack->Undo();
    SetListenersActive(true);
    m_OnUndoRedoUpdate.Invoke();
    UpdateBuilderRaceValidation();
    UndoGameEvent::Dispatch();
}

void UndoRedoManager::Redo() {
    // If this records a drop, AddAction empties the redo stack and there is nothing left to redo.
    FinishPendingActions();
    SetListenersActive(false);
    if (m_UndoRedoStack) m_UndoRedoStack->Redo();
    SetListenersActive(true);
    m_OnUndoRedoUpdate.Invoke();
    UpdateBuilderRaceValidation();
}

void UndoRedoManager::OnGridObjectSelected(GridObject* /*gridObject*/) {
    // Once the player picks up a piece, nothing can be redone.
    if (m_UndoRedoStack) m_UndoRedoStack->ClearRedoStack();
}

void UndoGameEvent::Dispatch() {
    // The event carries no data, so one shared instance serves every dispatch.
    static UndoGameEvent s_Event;
    Utilities::GameEventDispatcher::DispatchEvent(s_Event);
}

}  // namespace Tamsel::Racing::BuilderMode::UndoRedo
