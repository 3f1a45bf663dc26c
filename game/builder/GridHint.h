// The builder's placement feedback for the object in hand (a scene service).
// For the held object it tints the tiles it would take (valid colour over
// free tiles; the tiles of what it would replace in the invalid colour), and
// draws an arrow and a gap tint for every jump the held piece would make
// onto a piece on the grid and every grid jump that would land on it,
// coloured by how the gap compares with the jump's range. It owns the tile
// highlight pool, the idle jump arrows of the race path and the arrow at the
// race path's free end, and drives the latter two each frame. The grid
// reaches it as its IGridHint, under which it is registered too.
#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/framework/services/SerializedRacingService.h"
#include "game/grid/IGridHint.h"

namespace Tamsel::Racing {

class GridJumpHintsHandler;
class PathDirectionHint;
class Tile;
class TileGridHintManager;
class TrackPieceComponent;

class GridHint : public SerializedRacingService, public IGridHint {
public:
    /// Which of two records of the same jump is shown.
    enum class HintPriority : int { DEFAULT = 0, DRAGGED_OBJECT = 1, VALID_PATH = 2 };

    /// One group of tiles tinted in one colour.
    struct TileGridHintInfo {
        std::vector<Tile*>* m_Tiles = nullptr;  // shared with the jump record that owns the group
        bool isJump = false;
        int MinTiles = 0;
        int MaxTiles = 0;
        int MaxTilesWithExtension = 0;
        bool IsValid = false;  // placement groups: lands on free tiles
        friend bool operator==(const TileGridHintInfo&, const TileGridHintInfo&) = default;
    };

    /// One jump arrow: where it is drawn, where it will be once the held object snaps, its range.
    struct JumpInfo {
        Engine::Vector3 StartPosition, EndPosition;
        Engine::Vector3 PlacedAnchorStartPosition, PlacedAnchorEndPosition;
        int MinTiles = 0, MaxTiles = 0, MaxTilesWithExtension = 0;
        HintPriority Priority = HintPriority::DEFAULT;
        TileGridHintInfo AssociatedTileGridHintInfo;
    };

    GridHint();
    ~GridHint() override;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::GridHint;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::GridHint; }
    std::vector<RacingServiceInterface> ServiceInterfaces() override {
        return {RacingServiceInterface::Of<IGridHint>(this)};
    }

    void Initialize() override;
    void CleanUp() override;
    /// The builder's grid is loaded: the idle jump arrows start their cycle.
    void ProcessGameStarted();
    /// The builder context's frame, after the ghosting.
    void UpdateGridHint(float deltaTime);

    /// Refreshes every hint for the held object; nothing for none or while automatic hints are off.
    void HandleHint(GridObject* gridObject) override;
    /// Hides the held object's arrows and every tile highlight.
    void StopHint() override;
    bool DisableAutomaticHints() const { return m_DisableAutomaticHints; }
    void SetDisableAutomaticHints(bool value);
    /// The idle arrows wait their 8 seconds again.
    void RestartHintBehaviours();
    Engine::Color GetHintColor(float length, bool isJump, int minTiles, int maxTiles, int maxTilesWithExtension,
                               bool isCurve, bool isValid) const;

    PathDirectionHint* GetPathDirectionHint() const { return m_PathDirectionHint.get(); }
    GridJumpHintsHandler* GetGridJumpHintsHandler() const { return m_GridJumpHintsHandler.get(); }
    TileGridHintManager* GetTileGridHintManager() const { return m_TileGridHintManager.get(); }
    const std::vector<JumpInfo>& JumpData() const { return m_JumpData; }
    const std::vector<TileGridHintInfo>& TileGridHintInfos() const { return m_TileGridHintInfos; }

    /// Two decimals, halves to even, cut to whole tiles.
    static float WholeTileLength(Engine::Vector3 from, Engine::Vector3 to, float tileSize);

    static void DescribeFields(Engine::FieldTable<GridHint>& fields);

private:
    void AddTrackPlacementHint(GridObject* gridObject);
    void AddJumpAlignmentHints(GridObject* gridObject, const std::vector<TrackPieceComponent*>& components);
    void AddJumpData(JumpInfo jump);
    /// Appends a new tile group; its tile list lives as long as this refresh.
    TileGridHintInfo& AppendGroup(bool isJump, int minTiles, int maxTiles, int maxTilesWithExtension, bool isValid);
    void UpdateTileGridHint(Engine::Vector3 start, Engine::Vector3 end, std::vector<Tile*>& tiles) const;
    void RenderVisuals();
    float TileSize() const;

    Engine::Ref<TileGridHintManager> m_TileGridHintManager;
    Engine::Ref<GridJumpHintsHandler> m_GridJumpHintsHandler;
    Engine::Ref<PathDirectionHint> m_PathDirectionHint;  // may be absent
    Engine::Color m_ValidTrackPlacementColor = Engine::Color::green;
    Engine::Color m_InvalidTrackPlacementColor = Engine::Color::red;
    Engine::Color m_ValidJumpTileColor = Engine::Color::green;
    Engine::Color m_ValidWithBounceJumpTileColor = Engine::Color::yellow;
    Engine::Color m_InvalidJumpTileColor = Engine::Color::red;
    Engine::Color m_ValidJumpArrowColor = Engine::Color::green;
    Engine::Color m_ValidWithBounceJumpArrowColor = Engine::Color::yellow;
    Engine::Color m_InvalidJumpArrowColor = Engine::Color::red;
    std::vector<Engine::Vector3> m_CalculatedDirections;            // directions walked for the current piece
    std::vector<TrackPieceComponent*> m_TrackPieceSearchList;       // the pieces the last search found
    std::vector<JumpInfo> m_JumpData;                               // the held object's jumps
    std::vector<TileGridHintInfo> m_TileGridHintInfos;              // the held object's tile groups
    std::vector<std::unique_ptr<std::vector<Tile*>>> m_GroupTiles;  // the groups' tile lists, per refresh
    bool m_DisableAutomaticHints = false;
};

}  // namespace Tamsel::Racing
