// What the intro's camera pan raises out of the ground: a tile revealer sinks
// a tile's walls (and a liquid tile's surface to the ground's level) when it
// is made and brings them back over a duration; a grid object revealer sinks
// an object below the terrain and lifts it back with an overshoot.
#pragma once

#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"

namespace Tamsel::Racing {

class GridObject;
class Tile;

namespace Puzzle::PuzzleIntroStateMachine {

class TileRevealer {
public:
    static constexpr Engine::Vector3 SIDES_HIDDEN_OFFSET{0.0f, -2.0f, 0.0f};

    /// Hides the tile at once.
    explicit TileRevealer(Tile* tile);
    /// Raises the tile over `duration` seconds (at once for 0); the revealer is then revealed.
    void RevealTile(float duration);
    /// Stops the raise.
    void CleanUp();

    bool Revealed() const { return m_Revealed; }
    /// The tile's world x.
    float TilePosition() const;
    /// The tile's snapping object, or null.
    Racing::GridObject* GridObject() const;
    Tile* GetTile() const { return m_Tile.get(); }

private:
    Engine::Ref<Tile> m_Tile;
    bool m_Revealed = false;
    Engine::Tweening::Tween m_Tween;
};

class GridObjectRevealer {
public:
    static constexpr float HIDDEN_POSIION_ADDITIONAL_HEIGHT = 1.0f;

    /// Sinks the object so that the top of its visual lies 1 unit below `terrainHeight`.
    GridObjectRevealer(Racing::GridObject* gridObject, float terrainHeight);
    /// Lifts the object back over `duration` seconds (out-back ease; at once for 0) when it still exists.
    void RevealGridObject(float duration);
    void CleanUp();

    Racing::GridObject* GridObject() const { return m_GridObject.get(); }
    bool Revealed() const { return m_Revealed; }
    float CachedHeight() const { return m_CachedHeight; }

private:
    Engine::Ref<Racing::GridObject> m_GridObject;
    bool m_Revealed = false;
    float m_CachedHeight = 0.0f;  // the object's world y before it was sunk
    Engine::Tweening::Tween m_Tween;
};

}  // namespace Puzzle::PuzzleIntroStateMachine
}  // namespace Tamsel::Racing
