// The commands of the builder's undo and redo history: moving or placing a
// piece (with the pieces it replaced), deleting a piece, and one stroke of
// terrain painting. Parked pieces stay in the grid-object manager's delete
// cache while a command may still need them; CleanAction destroys them.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "game/framework/enums/TerrainType.h"

namespace Tamsel::Racing {
class GridObject;
class Grid;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::BuilderMode::UndoRedo {

class ICommand {
public:
    virtual ~ICommand() = default;
    /// Does the action again (redo).
    virtual void DoAction() = 0;
    virtual void UndoAction() = 0;
    /// Releases what the command holds once it can no longer be undone or redone.
    virtual void CleanAction() = 0;
};

/// A command whose three operations do nothing unless overridden.
class BaseAction : public ICommand {
public:
    void DoAction() override {}
    void UndoAction() override {}
    void CleanAction() override {}
};

/// Where an object stood: its grid anchor's world position and its local
/// Euler angles (degrees).
class GridObjectPositionInfo {
public:
    GridObjectPositionInfo() = default;
    GridObjectPositionInfo(GridObject* gridObject, Engine::Vector3 position, Engine::Vector3 rotation)
        : m_GridObject(gridObject), m_Position(position), m_Rotation(rotation) {}

    GridObject* GetGridObject() const { return m_GridObject.get(); }
    Engine::Vector3 Position() const { return m_Position; }
    Engine::Vector3 Rotation() const { return m_Rotation; }
    /// Puts the object back at the cached position and rotation.
    void SetToCachedInfo() const;
    void CleanUp() { m_GridObject.reset(); }

private:
    Engine::Ref<GridObject> m_GridObject;  // reads null once the object is destroyed
    Engine::Vector3 m_Position = Engine::Vector3::zero;
    Engine::Vector3 m_Rotation = Engine::Vector3::zero;
};

struct TilePaintInfo {
    int TileIndex = 0;  // 1-based
    eTerrainType PreviousTerrain = eTerrainType::ASPHALT;
    eTerrainType CurrentTerrain = eTerrainType::ASPHALT;
};

class DeleteAction final : public BaseAction {
public:
    explicit DeleteAction(GridObjectPositionInfo previousPlacement) : m_PreviousPlacement(previousPlacement) {}
    void DoAction() override;
    void UndoAction() override;
    void CleanAction() override;

private:
    GridObjectPositionInfo m_PreviousPlacement;
};

class MoveAction final : public BaseAction {
public:
    /// `hasPreviousPlacement` false: the piece was placed for the first time.
    MoveAction(bool hasPreviousPlacement, GridObjectPositionInfo previousPlacement,
               GridObjectPositionInfo currentPlacement)
        : m_HasPreviousPlacement(hasPreviousPlacement),
          m_PreviousPlacement(previousPlacement),
          m_CurrentPlacement(currentPlacement) {}

    void DoAction() override;
    void UndoAction() override;
    void CleanAction() override;

    bool HasPreviousPlacement() const { return m_HasPreviousPlacement; }
    const GridObjectPositionInfo& PreviousPlacement() const { return m_PreviousPlacement; }
    const GridObjectPositionInfo& CurrentPlacement() const { return m_CurrentPlacement; }
    void SetCurrentPlacement(GridObjectPositionInfo info) { m_CurrentPlacement = info; }
    /// A piece this placement removed (parked in the delete cache).
    void AddDeletedPlacement(GridObjectPositionInfo info) { m_DeletedPlacements.push_back(info); }
    const std::vector<GridObjectPositionInfo>& DeletedPlacements() const { return m_DeletedPlacements; }

private:
    bool m_HasPreviousPlacement = false;
    GridObjectPositionInfo m_PreviousPlacement;
    GridObjectPositionInfo m_CurrentPlacement;
    std::vector<GridObjectPositionInfo> m_DeletedPlacements;
};

class PaintAction final : public BaseAction {
public:
    explicit PaintAction(std::vector<TilePaintInfo> tilePaintEvents) : m_TilePaintEvents(std::move(tilePaintEvents)) {}
    void DoAction() override;
    void UndoAction() override;
    void CleanAction() override { m_TilePaintEvents.clear(); }
    const std::vector<TilePaintInfo>& TilePaintEvents() const { return m_TilePaintEvents; }

private:
    std::vector<TilePaintInfo> m_TilePaintEvents;
};

/// The stage's grid (the first grid handler's), or null.
Grid* UndoRedoStageGrid();

}  // namespace Tamsel::Racing::BuilderMode::UndoRedo
