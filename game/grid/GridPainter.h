// The builder's terrain painter: while active, each stroke repaints tiles
// with the terrain chosen in the tray (a square brush at the first touch,
// the tiles crossed by the finger's path after), announcing each change. A
// hint's simulated stroke paints silently and is wiped by any real touch or
// a terrain change, giving each tile back the terrain it had.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "game/framework/enums/TerrainType.h"

namespace Tamsel::Racing {
class Tile;
class GridHandler;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Grids {

class GridPainter : public Engine::Behaviour {
public:
    static constexpr std::string_view PAINTER_LAYER_ID = "GridPainter";

    /// Empties the hint record and deactivates the painter.
    virtual void Initialize();
    /// Forgets the stroke, drops the callbacks and wipes the hint's tiles.
    void CleanUp();

    /// The item id in constant case names the terrain; an id that is no
    /// terrain leaves the painter as it was. A new terrain interrupts a hint.
    virtual void StartPainting(std::string_view itemID);
    void StopPainting() { ActivatePainter(false); }
    void ActivatePainter(bool isActive) { m_IsActive = isActive; }
    bool IsActive() const { return m_IsActive; }
    eTerrainType TerrainType() const { return m_TerrainType; }
    int BrushSize() const { return m_BrushSize; }
    void SetBrushSize(int brushSize) { m_BrushSize = brushSize; }

    // --- Strokes: the point where the touch's ray hit the painter's layer, none for a miss.
    virtual bool OnTouchBegan(std::optional<Engine::Vector3> hitPoint);
    virtual void OnTouchMoved(std::optional<Engine::Vector3> hitPoint);
    virtual void OnTouchEnded();
    void OnHintTouchStarted(std::optional<Engine::Vector3> hitPoint);
    void OnHintTouchMoved(std::optional<Engine::Vector3> hitPoint);
    virtual void OnHintTouchEnded();
    /// A real touch or a terrain change ends a running hint and wipes its tiles.
    virtual void TryInterruptHint();

    /// Paints the tiles the point reaches; whether any tile was drawn.
    bool CheckForDraw(std::optional<Engine::Vector3> hitPoint);

    std::function<void()> m_OnPaintingStarted;
    std::function<void()> m_OnPaintingStopped;
    std::function<void()> m_OnPaintingObjectChanged;

private:
    struct HintTile {
        Engine::Ref<Tile> tile;
        eTerrainType previousTerrain = eTerrainType::ASPHALT;
    };

    bool DrawTile(Tile* tile);
    bool DrawTerrain(Tile* tile);
    bool DrawHintTerrain(Tile* tile);
    void RemoveHintTerrains();
    void AnnouncePaintingStarted();

    eTerrainType m_TerrainType = eTerrainType::ASPHALT;
    bool m_IsActive = false;
    bool m_IsComingFromHint = false;
    bool m_IsPaintingHint = false;
    int m_BrushSize = 1;  // brush edge in tiles
    std::map<int, HintTile> m_HintTileIndexToTile;
    std::optional<Engine::Vector3> m_LastHitPoint;
};

}  // namespace Tamsel::Racing::Grids
