// The game events about grid objects leaving the grid, which the grid raises.
// Stand-in: the builder's listeners of these events (hints, undo, tray counts).
// A piece replaced by a newly placed one, a piece deleted by hand or by a
// failed drop, and the notice sent just before a piece is destroyed or
// parked. Each class keeps one shared instance that the sender refills.
#pragma once

#include "engine/content/EnumNames.h"
#include "game/framework/events/GameEvent.h"
#include "game/framework/events/GameEventDispatcher.h"

namespace Tamsel::Racing {

class GridObject;

/// A placed object took the place of another.
class GridObjectReplacedGameEvent final : public Utilities::BaseGameEvent {
public:
    static void Dispatch(GridObject* previousGridObject, GridObject* newGridObject) {
        static GridObjectReplacedGameEvent s_Event;
        s_Event.m_PreviousGridObject = previousGridObject;
        s_Event.m_NewGridObject = newGridObject;
        Utilities::GameEventDispatcher::DispatchEvent(s_Event);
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

    static void Dispatch(GridObject* gridObject, eManualDeletionType deletionType) {
        static GridObjectManualDeletionEvent s_Event;
        s_Event.m_GridObject = gridObject;
        s_Event.m_DeletionType = deletionType;
        Utilities::GameEventDispatcher::DispatchEvent(s_Event);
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
    static void Dispatch(GridObject* gridObject, bool isDestructionImminent, bool isInDeleteCache) {
        static GridObjectPreDeletionEvent s_Event;
        s_Event.m_GridObject = gridObject;
        s_Event.m_IsDestructionImminent = isDestructionImminent;
        s_Event.m_IsInDeleteCache = isInDeleteCache;
        Utilities::GameEventDispatcher::DispatchEvent(s_Event);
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

}  // namespace Tamsel::Racing
