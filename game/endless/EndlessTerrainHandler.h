// The ground of the endless runner: one terrain object whose material
// blends two biome textures about a switch point. The handler works on a
// private copy of the renderer's material (the asset is never changed),
// keeps the queue of biome switches the background generator sends, shows
// the next switch's point and direction to the terrain shader, and when the
// car has passed that point moves the terrain under the car and shows the
// next switch. Without a renderer the handler removes itself and the run
// goes on without terrain changes.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Tamsel::Racing {

class EndlessTerrainHandler : public Engine::Behaviour {
public:
    /// One biome's ground and where it starts.
    struct TerrainData {
        std::shared_ptr<Engine::Texture> TerrainTexture;  // the biome's ground texture
        Engine::Vector3 Position;                         // the switch point (height 0)
        Engine::Vector3 Forward;                          // the way the road runs at the switch point
        float HeightOffset = 0.0f;                        // the biome's terrain height offset
    };

    /// The shader properties the handler sets, resolved once.
    static int SecondaryTerrain();
    static int PrimaryTerrain();
    static int NextTerrainPosition();
    static int TerrainForward();
    static int PrimaryHeightOffset();
    static int SecondaryHeightOffset();

    static void DescribeFields(Engine::FieldTable<EndlessTerrainHandler>& f);

    /// Remembers the terrain's place and puts a private copy of the material on the renderer;
    /// without a renderer the handler removes itself.
    void Initialize();
    /// The first terrain (at load) sets both textures; a later one is queued.
    void InitializeNextTerrain(const TerrainData& terrainData, bool firstTerrain);
    /// Every frame of play: once the car has passed the shown switch point, the terrain moves
    /// under the car and the next switch is shown.
    void SetTerrainTilePosition(Engine::Vector3 vehiclePosition, Engine::Vector3 vehicleRotation);
    /// Shows the first queued switch (the biome being left becomes the primary), or none.
    void SetNextTerrainTile();
    /// The queue emptied and the terrain back at its starting place.
    void PrepareRestart();
    /// The material copy destroyed, the queue emptied and the terrain hidden.
    void CleanUp();

    Engine::Material* DuplicateTerrainMaterial() const { return m_DuplicateTerrainMaterial.get(); }
    const std::vector<TerrainData>& PendingTerrainPositions() const { return m_PendingTerrainPositions; }
    std::optional<Engine::Vector3> NextTerrainPositionShown() const { return m_NextTerrainPosition; }
    /// The handler removed itself (no renderer): terrain calls do nothing.
    bool IsRemoved() const { return m_Removed; }

    Engine::Ref<Engine::Renderer> m_TerrainRenderer;    // the terrain's renderer
    Engine::Ref<Engine::Transform> m_TerrainTransform;  // the terrain object

private:
    bool IsActive() const { return !m_Removed && m_DuplicateTerrainMaterial != nullptr; }

    std::shared_ptr<Engine::Material> m_DuplicateTerrainMaterial;  // run-time copy of the renderer's material
    std::vector<TerrainData> m_PendingTerrainPositions;            // queued switches, oldest first
    std::optional<Engine::Vector3> m_NextTerrainPosition;          // switch point now shown
    std::optional<Engine::Vector3> m_NextTerrainForward;           // direction of that switch
    Engine::Vector3 m_OriginalTransformPosition;                   // the terrain's place at initialisation
    Engine::Vector3 m_OriginalTransformRotation;                   // and its Euler angles
    bool m_Removed = false;                                        // no renderer: removed itself
};

}  // namespace Tamsel::Racing
