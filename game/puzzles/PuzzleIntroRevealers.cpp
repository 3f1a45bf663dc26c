/*
 * Hides tiles and grid objects at construction and raises them on demand, either by tween or at
 * once. A tile revealer moves only the tile's visual and its sides in local space, while an object
 * revealer moves the object itself in world space and remembers the height to return to. Both mark
 * themselves revealed as soon as the raise is asked for, not when it ends, so a caller can use
 * that flag to start each raise once. Tweens hold engine references and check them on each step,
 * and CleanUp stops a tween where it is.
 */
#include "game/puzzles/PuzzleIntroRevealers.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Renderer.h"
#include "game/grid/GridObject.h"
#include "game/grid/Tile.h"
#include "game/rendering/TerrainVisual.h"

namespace Tamsel::Racing::Puzzle::PuzzleIntroStateMachine {

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {

// Liquid is recognised by a terrain height of exactly 0, so a solid terrain given height 0 would
// be raised as liquid.
bool IsLiquid(eTerrainType terrain) { return Tile::GetTerrainHeight(terrain) == 0; }

/// The world y of the top of the object's renderers, or its own y without any.
float VisualTop(const GridObject& gridObject) {
    // The lowest float marks that no renderer was found; inactive renderers count towards the top
    // too.
    float top = -std::numeric_limits<float>::max();
    for (const Engine::Renderer* renderer : gridObject.gameObject()->GetComponentsInChildren<Engine::Renderer>(true))
        top = std::max(top, renderer->bounds().max().y);
    return top == -std::numeric_limits<float>::max() ? gridObject.transform()->position().y : top;
}

}  // namespace

// --- Tiles -----------------------------------------------------------------------------

TileRevealer::TileRevealer(Tile* tile) : m_Tile(tile) {
    TerrainVisual* visual = tile != nullptr ? tile->TerrainVisual() : nullptr;
    if (visual == nullptr) return;
    // The tile looks like plain grass until it is revealed, whatever its own terrain is.
    visual->ShowSurfaceOf(eTerrainType::GRASS);
    if (IsLiquid(tile->TerrainType())) {
        Engine::Vector3 local = visual->transform()->localPosition();
        // A liquid surface lies lower than the ground, so it is lifted to grass level to hide the
        // hole.
        local.y = visual->GetTerrainHeight(eTerrainType::GRASS);
        visual->transform()->setLocalPosition(local);
    }
    if (Engine::Transform* sides = visual->SidesParent()) sides->setLocalPosition(SIDES_HIDDEN_OFFSET);
}

float TileRevealer::TilePosition() const {
    const Tile* tile = m_Tile.get();
    return tile != nullptr ? tile->transform()->position().x : 0.0f;
}

Racing::GridObject* TileRevealer::GridObject() const {
    const Tile* tile = m_Tile.get();
    return tile != nullptr ? tile->SnappingGridObject() : nullptr;
}

void TileRevealer::RevealTile(float duration) {
    // Set before the early returns, so a tile without a visual also counts as done and is not
    // tried again.
    m_Revealed = true;
    Tile* tile = m_Tile.get();
    TerrainVisual* visual = tile != nullptr ? tile->TerrainVisual() : nullptr;
    if (visual == nullptr) return;
    m_Tween.Kill();
    if (!IsLiquid(tile->TerrainType())) {
        // Solid ground takes its own surface at once; only the sides move, from the hidden offset
        // back to local zero.
        visual->ShowOwnSurface();
        Engine::Transform* sides = visual->SidesParent();
        if (sides == nullptr) return;
        if (duration <= 0.0f) {
            sides->setLocalPosition(Engine::Vector3::zero);
            return;
        }
        Engine::Ref<Engine::Transform> target(sides);
        m_Tween =
            Tweens::To<Engine::Vector3>([target] { return target ? target->localPosition() : Engine::Vector3::zero; },
                                        [target](Engine::Vector3 value) {
                                            if (target) target->setLocalPosition(value);
                                        },
                                        Engine::Vector3::zero, duration);
        return;
    }
    // A liquid tile's sides snap back at once, and the height of the whole visual is what gets
    // animated.
    if (Engine::Transform* sides = visual->SidesParent()) sides->setLocalPosition(Engine::Vector3::zero);
    Engine::Ref<Engine::Transform> node(visual->transform());
    const float height = visual->GetTerrainHeight(tile->TerrainType());
    auto setHeight = [node](float value) {
        if (!node) return;
        Engine::Vector3 local = node->localPosition();
        local.y = value;
        node->setLocalPosition(local);
    };
    if (duration <= 0.0f) {
        setHeight(height);
        visual->ShowOwnSurface();
        return;
    }
    // The liquid shows once the tile has sunk to its level.
    Engine::Ref<TerrainVisual> shown(visual);
    m_Tween = Tweens::To<float>([node] { return node ? node->localPosition().y : 0.0f; }, setHeight, height, duration)
                  .OnComplete([shown] {
                      if (TerrainVisual* terrain = shown.get()) terrain->ShowOwnSurface();
                  });
}

void TileRevealer::CleanUp() { m_Tween.Kill(); }

// --- Grid objects ----------------------------------------------------------------------

GridObjectRevealer::GridObjectRevealer(Racing::GridObject* gridObject, float terrainHeight) : m_GridObject(gridObject) {
    if (gridObject == nullptr) return;
    Engine::Transform* node = gridObject->transform();
    Engine::Vector3 position = node->position();
    // Must be read before the object is sunk, as it is the height RevealGridObject returns to.
    m_CachedHeight = position.y;
    // With a top at 3 and terrain at 1 the hidden level is 0, so the object drops by 3. A top
    // already at -0.5 gives a negative sink, which the clamp turns into no move.
    const float sink = VisualTop(*gridObject) - (terrainHeight - HIDDEN_POSIION_ADDITIONAL_HEIGHT);
    position.y -= std::max(sink, 0.0f);
    node->setPosition(position);
}

void GridObjectRevealer::RevealGridObject(float duration) {
    m_Revealed = true;
    Racing::GridObject* gridObject = m_GridObject.get();
    if (gridObject == nullptr) return;
    // An earlier raise is stopped first, so two tweens do not write the same height.
    m_Tween.Kill();
    Engine::Ref<Engine::Transform> node(gridObject->transform());
    auto setHeight = [node](float value) {
        if (!node) return;
        Engine::Vector3 position = node->position();
        position.y = value;
        node->setPosition(position);
    };
    if (duration <= 0.0f) {
        setHeight(m_CachedHeight);
        return;
    }
    m_Tween =
        Tweens::To<float>([node] { return node ? node->position().y : 0.0f; }, setHeight, m_CachedHeight, duration)
            .SetEase(Ease::OutBack);
}

void GridObjectRevealer::CleanUp() { m_Tween.Kill(); }

}  // namespace Tamsel::Racing::Puzzle::PuzzleIntroStateMachine
