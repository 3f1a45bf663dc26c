// The free-play builder's undo and redo history: the last five building
// actions (moves and placements, deletions, paint strokes) recorded from the
// grid's events, reverted on request. Only the free-play builder sets it up.
#pragma once

#include <memory>

#include "engine/Event.h"
#include "game/framework/events/GameEvent.h"
#include "game/framework/services/IRacingService.h"
#include "game/grid/FixedSizedStack.h"
#include "game/grid/UndoRedoActions.h"

namespace Tamsel::Racing {
class GridObject;
}

namespace Tamsel::Racing::BuilderMode::UndoRedo {

class UndoRedoActionListener;

using CommandStack = FixedSizedStack<std::shared_ptr<ICommand>>;

/// The undo and the redo stack, with the same limit. Every command that
/// leaves them for good gets its CleanAction.
class UndoRedoStack {
public:
    explicit UndoRedoStack(int limit) : m_UndoStack(limit), m_RedoStack(limit) {}

    int UndoCount() const { return m_UndoStack.Count(); }
    int RedoCount() const { return m_RedoStack.Count(); }
    /// The newest undo command is undone and moves to the redo stack.
    void Undo();
    /// The newest redo command is done again and moves to the undo stack.
    void Redo();
    /// Empties the redo stack, then pushes; a command dropping off a full stack is cleaned.
    void AddAction(std::shared_ptr<ICommand> command);
    /// Cleans the undo stack, then the redo stack.
    void CleanUp();
    void ClearRedoStack() { CleanUpStack(m_RedoStack); }
    /// Every command from the oldest to the newest is cleaned; the stack is emptied.
    static void CleanUpStack(CommandStack& stack);

private:
    CommandStack m_UndoStack;
    CommandStack m_RedoStack;
};

class UndoRedoManager : public IRacingService {
public:
    static constexpr int MAX_UNDO_STACK_SIZE = 5;

    UndoRedoManager();
    ~UndoRedoManager() override;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::UndoRedoManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::UndoRedoManager; }
    void Initialize() override;
    void CleanUp() override;

    /// Drops a lifted piece in place (recorded), then undoes the newest
    /// command; re-validates the race and dispatches UndoGameEvent even when
    /// there was nothing to undo.
    void Undo();
    void Redo();
    void AddAction(std::shared_ptr<ICommand> command);

    int UndoCount() const { return m_UndoRedoStack ? m_UndoRedoStack->UndoCount() : 0; }
    int RedoCount() const { return m_UndoRedoStack ? m_UndoRedoStack->RedoCount() : 0; }
    bool HasUndos() const { return UndoCount() > 0; }
    bool HasRedos() const { return RedoCount() > 0; }

    /// Raised when a command is added, undone or redone.
    Tamsel::Event<>& OnUndoRedoUpdate() { return m_OnUndoRedoUpdate; }
    /// Raised when the undo button should play its call to action (a move
    /// that replaced several pieces, once per listener lifetime).
    Tamsel::Event<>& OnUndoButtonCallToAction() { return m_OnUndoButtonCallToAction; }
    UndoRedoActionListener* ActionListener() const { return m_UndoRedoActionListener.get(); }

private:
    void OnGridObjectSelected(GridObject* gridObject);
    void SetListenersActive(bool status);
    /// Drops a lifted piece and finishes a deletion under way, with the listeners on.
    void FinishPendingActions();

    std::unique_ptr<UndoRedoStack> m_UndoRedoStack;
    std::unique_ptr<UndoRedoActionListener> m_UndoRedoActionListener;
    Tamsel::Event<> m_OnUndoRedoUpdate;
    Tamsel::Event<> m_OnUndoButtonCallToAction;
};

/// A game event without data, dispatched after each undo.
class UndoGameEvent final : public Utilities::BaseGameEvent {
public:
    static void Dispatch();
};

}  // namespace Tamsel::Racing::BuilderMode::UndoRedo

namespace Tamsel::Racing {
using BuilderMode::UndoRedo::UndoRedoManager;
}
