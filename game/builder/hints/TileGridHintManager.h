// The pool of tile highlights the grid hint tints tiles with. Highlights are
// made from the template, parked far away while free, and reused; the pool
// grows on demand and never shrinks until clean-up. A tile shows at most one
// highlight: the first group that reaches it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Material;
}

namespace Tamsel::Racing {

class Tile;
class TileGridHint;

class TileGridHintManager : public Engine::Behaviour {
public:
    static constexpr int INITIAL_NUMBER_OF_HINT_OBJECTS = 5;
    static constexpr Engine::Vector3 POOL_OBJECT_POSITION{999.0f, 999.0f, 999.0f};

    /// Makes the first highlights and forgets the tinted tiles.
    void Initialize();
    /// Destroys every highlight with its colour copy.
    void CleanUp();
    void OnDestroy() override { CleanUp(); }

    /// One new colour copy for the group, shown on each tile in order.
    void ShowHints(const std::vector<Tile*>& tiles, Engine::Color mainColor);
    /// The tiles with the material their highlights already have.
    void ShowHints(const std::vector<Tile*>& tiles);
    /// Nothing for a tile already tinted; else a free highlight over its anchor.
    void ShowHint(Tile* tile, const std::shared_ptr<Engine::Material>& customSharedMaterial = nullptr);
    /// Frees the tile's highlight and parks it.
    void StopHint(Tile* tile);
    /// Frees every highlight where it stands.
    void StopAllHints();

    TileGridHint* GetNextFreeHintObject();
    TileGridHint* CreateNewHintObject();

    const std::vector<Engine::Ref<TileGridHint>>& TileGridHints() const { return m_TileGridHints; }
    const std::vector<int>& TilesWithHints() const { return m_TilesWithHints; }
    void SetTileGridHintAsset(std::string path) { m_TileGridHintAsset = std::move(path); }

    static void DescribeFields(Engine::FieldTable<TileGridHintManager>& fields);

private:
    std::string m_TileGridHintAsset;                         // the highlight template's path
    std::vector<Engine::Ref<TileGridHint>> m_TileGridHints;  // the pool
    std::vector<int> m_TilesWithHints;                       // the index of every tile tinted now
};

}  // namespace Tamsel::Racing
