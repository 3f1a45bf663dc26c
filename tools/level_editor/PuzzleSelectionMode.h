// The puzzle editor's selection mode: a tap on a track piece switches it
// between a piece the player must place (missing, shown green) and a piece
// that stays locked in place (red); a tap on a tile locks it against
// building (red) or unlocks it. Unique pieces and decorations stay locked.
// SaveTrayLimits limits the tray to the missing pieces; UpdateTrayItemText
// previews a tray item's count with extra pieces.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Color.h"
#include "tools/level_editor/EditorSelectionMode.h"

namespace Tamsel::Racing {
class TrayItem;
namespace Grids::Component {
class PuzzleDataComponent;
}
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::LevelEditor {

/// The puzzle data of the map's pieces as the editors read and set it.
struct PuzzlePieces {
    static constexpr std::string_view COLOR_PROPERTY = "_Color";

    /// The piece's puzzle data, or null.
    static Grids::Component::PuzzleDataComponent* DataOf(const GridObject* gridObject);
    /// The piece's puzzle data, made when it has none.
    static Grids::Component::PuzzleDataComponent* EnsureData(GridObject* gridObject);
    /// The piece carries road (a track piece component).
    static bool IsTrackPiece(GridObject* gridObject);
    static bool IsUnique(const GridObject* gridObject);
    /// The editor's first look at a piece: it gets puzzle data; a piece
    /// already locked or missing keeps its state; else a decoration or a
    /// unique piece starts locked and any other track piece missing.
    static void Register(GridObject* gridObject);
    /// The first snapping piece marked as the tutorial piece, or null.
    static GridObject* FindTutorialPiece();
    /// The first snapping piece marked as the car-spawn piece, or null.
    static GridObject* FindCarSpawnPiece();
};

class PuzzleSelectionMode : public EditorSelectionMode {
public:
    static constexpr std::string_view MATERIAL_GROUP_ID = "LEVEL_TOOL_LOCK_TILES";
    static constexpr Engine::Color MISSING_COLOR{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Engine::Color LOCKED_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

    void EnableMode() override;
    void DisableMode() override;
    void CleanUp() override;
    void OnTileSelected(Tile* tile) override;
    void OnGridObjectTapped(GridObject* gridObject) override;

    void SetTileLocked(Tile* tile, bool locked);
    void SetAsMissingPlayerTrack(GridObject* gridObject, bool missing);
    void SetAsGridObjectLocked(GridObject* gridObject, bool locked);
    static void SetColor(GridObject* gridObject, Engine::Color color);
    void SetColor(Tile* tile, Engine::Color color);

    /// Each item with missing pieces limited to its missing count plus its
    /// count on the grid; every other limit dropped.
    void SaveTrayLimits();
    /// The tray item's count text as if `extraMaxLimit` more could be placed.
    void UpdateTrayItemText(TrayItem* trayItem, int extraMaxLimit);

    const std::vector<Engine::Ref<Tile>>& LockedTiles() const { return m_LockedTiles; }
    const std::unordered_map<std::string, int>& TempMaxInstancesOverride() const { return m_TempMaxInstancesOverride; }

    static void DescribeFields(Engine::FieldTable<PuzzleSelectionMode>&) {}

private:
    bool IsListed(const Tile* tile) const;

    std::vector<Engine::Ref<Tile>> m_LockedTiles;  // tiles coloured as locked while the mode is on
    std::unordered_map<std::string, int> m_TempMaxInstancesOverride;
};

}  // namespace Tamsel::Racing::LevelEditor
