// The listeners that turn the grid's events into undo commands: a paint
// stroke, a piece let go with placement (with the pieces it removed), and a
// piece the player deleted. Each hands its commands to the add operation.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/grid/IGridObjectTouchBehaviour.h"
#include "game/grid/UndoRedoActions.h"

namespace Tamsel::Racing {
class GridObjectPreDeletionEvent;
class GridPainterEvent;
class TilePaintedEvent;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::BuilderMode::UndoRedo {

using AddActionOperation = std::function<void(std::shared_ptr<ICommand>)>;

class BaseActionListener {
public:
    explicit BaseActionListener(AddActionOperation addAction) : m_AddAction(std::move(addAction)) {}
    virtual ~BaseActionListener() = default;

    /// Detaches and forgets the add operation.
    virtual void CleanUp();
    virtual void AttachCallbacks() {}
    virtual void DetachCallbacks() {}

protected:
    void AddActionToStack(std::shared_ptr<ICommand> command) const;

private:
    AddActionOperation m_AddAction;
};

class PaintActionListener final : public BaseActionListener {
public:
    using BaseActionListener::BaseActionListener;
    void CleanUp() override;
    void AttachCallbacks() override;
    void DetachCallbacks() override;

    void OnTilePainted(TilePaintedEvent& paintedEvent);
    void OnGridPainterEvent(GridPainterEvent& painterEvent);

private:
    std::vector<TilePaintInfo> m_CurrentActionPaintEvents;  // the stroke in progress
};

class MoveActionListener final : public BaseActionListener, public IGridObjectTouchBehaviour {
public:
    static constexpr int DELETE_THRESHOLD_FOR_CTA = 2;

    using BaseActionListener::BaseActionListener;
    void AttachCallbacks() override;
    void DetachCallbacks() override;

    eGridObjectTouchPriority Priority() const override { return eGridObjectTouchPriority::NONE; }
    bool OnGridObjectDeselected(GridObject* gridObject, IGridObjectTouchBehaviour* interceptingTouchBehaviour) override;
    void OnPostProcessGridObjectDeselected(GridObject* gridObject) override;
    std::string_view BehaviourName() const override { return "MoveActionListener"; }

    void OnGridObjectPreDeletion(GridObjectPreDeletionEvent& deletionEvent);
    bool PlayedCTA() const { return m_PlayedCTA; }

private:
    void SubscribePreDeletion();
    void UnsubscribePreDeletion();

    bool m_PlayedCTA = false;
    std::shared_ptr<MoveAction> m_CurrentMoveAction;  // the move being recorded
};

class DeleteActionListener final : public BaseActionListener {
public:
    using BaseActionListener::BaseActionListener;
    void AttachCallbacks() override;
    void DetachCallbacks() override;
    void OnGridObjectPreDeletion(GridObjectPreDeletionEvent& deletionEvent);
};

class UndoRedoActionListener {
public:
    /// Creates the paint, move and delete listeners, in this order, and activates them.
    explicit UndoRedoActionListener(const AddActionOperation& addAction);
    ~UndoRedoActionListener();
    UndoRedoActionListener(const UndoRedoActionListener&) = delete;
    UndoRedoActionListener& operator=(const UndoRedoActionListener&) = delete;

    void SetListenerActive(bool status);
    bool IsListenerActive() const { return m_IsListenerActive; }
    void CleanUp();
    const std::vector<std::unique_ptr<BaseActionListener>>& ActionListeners() const { return m_ActionListeners; }

private:
    bool m_IsListenerActive = false;
    std::vector<std::unique_ptr<BaseActionListener>> m_ActionListeners;
};

}  // namespace Tamsel::Racing::BuilderMode::UndoRedo
