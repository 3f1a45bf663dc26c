// Tints the tiles a grid object would cover (light blue, in the material
// group "SELECTED_TILES"); the locked-tile variant also tints every locked
// tile, and every tile whose object's touches are locked, in light red
// (group "LOCKED_TILES"), once until it is stopped. Tiles already in a group
// are not tinted again. A scene may attach either and call them; nothing is
// shown before the game has started.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/Color.h"

namespace Tamsel::Racing {

class GridObject;
class Tile;

class GridTileHighlightsHandler : public Engine::Behaviour {
public:
    static constexpr std::string_view SELECTED_MATERIAL_GROUP_ID = "SELECTED_TILES";
    static constexpr Engine::Color SELECTED_COLOR{165.0f / 255.0f, 198.0f / 255.0f, 1.0f, 1.0f};

    virtual void Initialize() {}
    virtual void CleanUp() { StopTileHighlights(); }
    virtual void ShowTileHighlights(GridObject* gridObject);
    virtual void StopTileHighlights();
    virtual void ProcessGameStarted() { m_HasGameStarted = true; }

    const std::vector<Tile*>& SelectedTiles() const { return m_SelectedTiles; }

protected:
    /// Sets "_Color" on the tile's material copy of the group.
    static void SetTileColor(Tile* tile, Engine::Color color, std::string_view materialGroupID);
    /// Gives the tiles their group's source material back and forgets the group's copy.
    static void ClearTileHighlights(std::vector<Tile*>& tiles, std::string_view groupMaterialId);

    bool m_HasGameStarted = false;

private:
    std::vector<Tile*> m_SelectedTiles;
};

class LockedTileHighlightsHandler : public GridTileHighlightsHandler {
public:
    static constexpr std::string_view LOCKED_MATERIAL_GROUP_ID = "LOCKED_TILES";
    static constexpr Engine::Color LOCKED_MATERIAL_COLOR{1.0f, 0.5f, 0.5f, 1.0f};

    void ShowTileHighlights(GridObject* gridObject) override;
    void StopTileHighlights() override;

    const std::vector<Tile*>& LockedHighlightedTiles() const { return m_LockedHighlightedTiles; }

private:
    std::vector<Tile*> m_LockedHighlightedTiles;
    bool m_IsLockedTileHighlightShown = false;
};

}  // namespace Tamsel::Racing
