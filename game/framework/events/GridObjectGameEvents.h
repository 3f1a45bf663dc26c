// The game events about grid objects leaving the grid, which the grid raises.
// A piece replaced by a newly placed one, a piece deleted by hand or by a
// failed drop, the notice sent just before a piece is destroyed or parked,
// and a piece turned with the rotate button. The sender creates a new event
// for every dispatch.
#pragma once

#include "engine/content/EnumNames.h"
#include "game/framework/events/GameEvent.h"
#include "game/framework/events/GameEventDispatcher.h"

namespace Tamsel::Racing {

class GridObject;

/// A placed object took the place of another.
class GridObjectReplacedGameEvent final : public Utilities::BaseGameEvent {
public:
    GridObjectReplacedGameEvent(GridObject* previousGridObject, GridObject* newGridObject)
        : m_PreviousGridObject(previousGridObject), m_NewGridObject(newGridObject) {}
    /// Dispatches a new event.
    static void Dispatch(GridObject* previousGridObject, GridObject* newGridObject) {
        GridObjectReplacedGameEvent gameEvent(previousGridObject, newGridObject);
        Utilities::GameEventDispatcher::DispatchEvent(gameEvent);
    }
    GridObject* PreviousGridObject() const { return m_PreviousGridObject; }
    GridObject* NewGridObject() const { return m_NewGridObject; }
    void CleanUp() override {
        BaseGameEvent::CleanUp();
        m_PreviousGridObject = nullptr;
        m_NewGridObject = nullptr;
    }

private:
    GridObject* m_PreviousGridObject = nullptr;
    GridObject* m_NewGridObject = nullptr;
};

#define RACING_MANUAL_DELETION_TYPES(X) X(UI, 0) X(OUTSIDE_GRID, 1) X(LOCKED_GRID_OBJECT, 2)

/// An object was deleted by hand (the delete button) or by a drop it could not stay at.
class GridObjectManualDeletionEvent final : public Utilities::BaseGameEvent {
public:
    ENGINE_NESTED_ENUM(eManualDeletionType, int, RACING_MANUAL_DELETION_TYPES)

    GridObjectManualDeletionEvent(GridObject* gridObject, eManualDeletionType deletionType)
        : m_GridObject(gridObject), m_DeletionType(deletionType) {}
    /// Dispatches a new event.
    static void Dispatch(GridObject* gridObject, eManualDeletionType deletionType) {
        GridObjectManualDeletionEvent gameEvent(gridObject, deletionType);
        Utilities::GameEventDispatcher::DispatchEvent(gameEvent);
    }
    GridObject* GetGridObject() const { return m_GridObject; }
    eManualDeletionType DeletionType() const { return m_DeletionType; }
    void CleanUp() override {
        BaseGameEvent::CleanUp();
        m_GridObject = nullptr;
    }

private:
    GridObject* m_GridObject = nullptr;
    eManualDeletionType m_DeletionType = eManualDeletionType::UI;
};

/// An object is about to be destroyed (imminent) or queued for its shrink,
/// and whether it goes to the delete cache instead.
class GridObjectPreDeletionEvent final : public Utilities::BaseGameEvent {
public:
    GridObjectPreDeletionEvent(GridObject* gridObject, bool isDestructionImminent, bool isInDeleteCache)
        : m_GridObject(gridObject),
          m_IsDestructionImminent(isDestructionImminent),
          m_IsInDeleteCache(isInDeleteCache) {}
    /// Dispatches a new event.
    static void Dispatch(GridObject* gridObject, bool isDestructionImminent, bool isInDeleteCache) {
        GridObjectPreDeletionEvent gameEvent(gridObject, isDestructionImminent, isInDeleteCache);
        Utilities::GameEventDispatcher::DispatchEvent(gameEvent);
    }
    GridObject* GetGridObject() const { return m_GridObject; }
    bool IsDestructionImminent() const { return m_IsDestructionImminent; }
    bool IsInDeleteCache() const { return m_IsInDeleteCache; }
    void CleanUp() override {
        BaseGameEvent::CleanUp();
        m_GridObject = nullptr;
    }

private:
    GridObject* m_GridObject = nullptr;
    bool m_IsDestructionImminent = false;
    bool m_IsInDeleteCache = false;
};

/// The rotate button turned the selected object.
class GridObjectRotatedGameEvent final : public Utilities::BaseGameEvent {
public:
    explicit GridObjectRotatedGameEvent(GridObject* gridObject) : m_GridObject(gridObject) {}
    /// Dispatches a new event.
    static void Dispatch(GridObject* gridObject) {
        GridObjectRotatedGameEvent gameEvent(gridObject);
        Utilities::GameEventDispatcher::DispatchEvent(gameEvent);
    }
    GridObject* GetGridObject() const { return m_GridObject; }
    void CleanUp() override {
        BaseGameEvent::CleanUp();
        m_GridObject = nullptr;
    }

private:
    GridObject* m_GridObject = nullptr;
};

}  // namespace Tamsel::Racing
