// The visual of one grid tile's terrain (a scene component on the tile): the
// surface mesh and material of the terrain, the surface height of its height
// level, the walls where the tile stands above a neighbour, the sand beaches
// of liquid tiles and of the grid's border, the bubbles on liquids and the
// tile's entry in the shared liquid material's offset tables.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/framework/enums/TerrainType.h"

namespace Engine {
class GameObject;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Tamsel::Racing {

/// The edges and neighbour slots of a tile: "bottom" is -z (the previous row),
/// "top" +z (the next row), "left" -x, "right" +x.
#define RACING_TILE_NEIGHBOURS(X) \
    X(BOTTOM_LEFT, 0) X(BOTTOM, 1) X(BOTTOM_RIGHT, 2) X(LEFT, 3) X(RIGHT, 4) X(TOP_LEFT, 5) X(TOP, 6) X(TOP_RIGHT, 7)
ENGINE_ENUM(eNeighbour, int, RACING_TILE_NEIGHBOURS)

/// The terrains of the eight neighbours in eNeighbour order (none off the grid).
using NeighbourTerrainList = std::array<std::optional<eTerrainType>, 8>;

/// A mesh shown as a whole: its filter and the object switched on and off.
struct sMeshVisual {
    Engine::Ref<Engine::MeshFilter> Filter;
    Engine::Ref<Engine::GameObject> Renderer;

    /// Shows the part; a part not yet shown gets a random mesh of the list.
    void EnableMesh(const std::vector<std::shared_ptr<Engine::Mesh>>& meshes);
    void Disable();
    bool IsShown() const;
    static void DescribeFields(Engine::FieldTable<sMeshVisual>& f);
};

/// The sand beaches of a tile: along the grid's top and bottom border and
/// inside liquid tiles along the sides and in the corners.
class SandVisual : public Engine::Behaviour {
public:
    using IndexList = std::array<int, 3>;
    static constexpr IndexList LEFT_INNER_NEIGHBOUR_INDECES{1, 3, 6};
    static constexpr IndexList TOP_INNER_NEIGHBOUR_INDECES{3, 6, 4};
    static constexpr IndexList RIGHT_INNER_NEIGHBOUR_INDECES{6, 4, 1};
    static constexpr IndexList BOTTOM_INNER_NEIGHBOUR_INDECES{4, 1, 3};
    static constexpr IndexList TOP_LEFT_INNER_CORNER_NEIGHBOUR_INDECES{3, 5, 6};
    static constexpr IndexList TOP_RIGHT_INNER_CORNER_NEIGHBOUR_INDECES{6, 7, 4};
    static constexpr IndexList BOTTOM_LEFT_INNER_CORNER_NEIGHBOUR_INDECES{3, 0, 1};
    static constexpr IndexList BOTTOM_RIGHT_INNER_CORNER_NEIGHBOUR_INDECES{1, 2, 4};

    /// A beach along one side inside a liquid tile, straight or rounded, with
    /// the water glow at both of its ends.
    struct sInnerEdge {
        Engine::Ref<Engine::GameObject> Parent;
        Engine::Ref<Engine::MeshRenderer> StraightEdge;
        Engine::Ref<Engine::MeshRenderer> RoundedEdge;
        Engine::Ref<Engine::MeshRenderer> CounterClockwiseWater;
        Engine::Ref<Engine::MeshRenderer> ClockwiseWater;
        static void DescribeFields(Engine::FieldTable<sInnerEdge>& f);
    };

    sMeshVisual m_IslandTopEdge;
    Engine::Ref<Engine::GameObject> m_IslandTopEdgeLeftCorner;
    Engine::Ref<Engine::GameObject> m_IslandTopEdgeRightCorner;
    sMeshVisual m_IslandBottomEdge;
    Engine::Ref<Engine::GameObject> m_IslandBottomEdgeLeftCorner;
    Engine::Ref<Engine::GameObject> m_IslandBottomEdgeRightCorner;
    sInnerEdge m_InnerTopEdge;
    sInnerEdge m_InnerBottomEdge;
    sInnerEdge m_InnerLeftEdge;
    sInnerEdge m_InnerRightEdge;
    Engine::Ref<Engine::GameObject> m_TopLeftCorner;
    Engine::Ref<Engine::GameObject> m_TopRightCorner;
    Engine::Ref<Engine::GameObject> m_BottomLeftCorner;
    Engine::Ref<Engine::GameObject> m_BottomRightCorner;
    std::vector<std::shared_ptr<Engine::Mesh>> m_IslandEdgeMeshes;
    std::vector<Engine::Ref<Engine::GameObject>> m_WaterEdges;

    void UpdateSand(eTerrainType terrainType, const NeighbourTerrainList& neighbours);
    void DisableWaterEdgeGlow();

    static void DescribeFields(Engine::FieldTable<SandVisual>& f);

private:
    void UpdateInnerEdge(sInnerEdge& edge, const IndexList& indices, bool isSideEdge, int height,
                         const NeighbourTerrainList& neighbours);
};

class TerrainVisual : public Engine::Behaviour {
public:
    static constexpr std::string_view LIQUID_OFFSET_U_KEY = "_OffsetU";
    static constexpr std::string_view LIQUID_OFFSET_V_KEY = "_OffsetV";
    static constexpr int NUM_ROWS_IN_SHADER = 8;
    static constexpr int NUM_COLUMNS_IN_SHADER = 20;
    static constexpr int NUM_TILES_IN_SHADER = 160;
    /// The liquid offset a tile starts with (U, V).
    static constexpr Engine::Vector2 DEFAULT_UV_OFFSET{0.0f, 0.5f};
    /// The grid's offset tables: one entry per tile of a shader row's length,
    /// never fewer than the shader's own table.
    static constexpr int LIQUID_UV_ENTRIES = NUM_TILES_IN_SHADER;
    static constexpr int LIQUID_UV_ROW = NUM_COLUMNS_IN_SHADER;
    static std::size_t LiquidTableSize(int gridDepth);

    using NeighbourTerrains = NeighbourTerrainList;

    /// The look of one terrain type.
    struct sTerrainMesh {
        eTerrainType TerrainType = eTerrainType::ASPHALT;
        std::vector<std::shared_ptr<Engine::Mesh>> Meshes;
        std::shared_ptr<Engine::Material> MaterialOverride;  // none: the default surface material
        Engine::Vector2 MaterialOffset{};                    // in the shared liquid material
        bool PlayParticles = false;
        Engine::Color ParticleColour1 = Engine::Color::white;
        Engine::Color ParticleColour2 = Engine::Color::white;
        static void DescribeFields(Engine::FieldTable<sTerrainMesh>& f);
    };

    /// Redraws the tile: surface, height, walls, sand, then its liquid offset
    /// in both shared tables, which go whole to the liquid material.
    void SetTerrainType(eTerrainType terrainType, const NeighbourTerrains& neighbours, int tileIndex, int gridWidth,
                        int gridDepth, std::span<float> offsetsU, std::span<float> offsetsV);
    /// A neighbour changed: the walls and the sand are redrawn.
    void OnNeighbourTerrainUpdated(eTerrainType terrainType, const NeighbourTerrains& neighbours);
    /// Same, from a list of any length (a wrong length is logged and ignored).
    void OnNeighbourTerrainUpdated(eTerrainType terrainType, std::span<const std::optional<eTerrainType>> neighbours);
    void DisableWaterEdgeGlow();
    void PlayBubbleParticles(Engine::Color color1, Engine::Color color2);
    void StopBubbleParticles();

    /// The entry of the liquid tables that a tile writes: its column plus its
    /// row times the shader's row length, clamped into a table of tableSize.
    static int LiquidEntry(int tileIndex, int gridWidth, std::size_t tableSize = LIQUID_UV_ENTRIES);

    /// The local height of the terrain's height level.
    float GetTerrainHeight(eTerrainType terrainType) const;
    /// The world y of the visual's surface.
    float TerrainHeight() const;
    /// The parent of the top wall (the puzzle intro animates it).
    Engine::Transform* SidesParent() const;
    /// Shows another terrain's surface (mesh, material, bubbles) on the tile
    /// while its own terrain stays what it is (the puzzle intro shows GRASS on
    /// a tile still sunk). A terrain the visual has no look for changes nothing.
    void ShowSurfaceOf(eTerrainType surfaceType);
    /// Puts the tile's own surface back as it was before ShowSurfaceOf.
    void ShowOwnSurface();
    /// Another terrain's surface is shown in place of the tile's own.
    bool ShowsBorrowedSurface() const { return m_OwnSurface.has_value(); }
    eTerrainType TerrainType() const { return m_TerrainType; }
    const NeighbourTerrains& Neighbours() const { return m_Neighbours; }
    bool WaterEdgeGlow() const { return m_WaterEdgeGlow; }
    int Rebuilds() const { return m_Rebuilds; }

    sMeshVisual m_TopSide;
    sMeshVisual m_BottomSide;
    sMeshVisual m_LeftSide;
    sMeshVisual m_RightSide;
    sMeshVisual m_IslandLeftSide;
    sMeshVisual m_IslandRightSide;
    std::vector<std::shared_ptr<Engine::Mesh>> m_SideMeshes;
    Engine::Ref<Engine::GameObject> m_TopLeftCorner;
    Engine::Ref<Engine::GameObject> m_TopRightCorner;
    Engine::Ref<Engine::GameObject> m_BottomRightCorner;
    Engine::Ref<Engine::GameObject> m_BottomLeftCorner;
    float m_GroundLevelLocalY = 0.0f;
    float m_CraterLevelLocalY = -0.35f;
    float m_LiquidLevelLocalY = -0.5f;
    Engine::Ref<Engine::MeshFilter> m_SurfaceMesh;
    Engine::Ref<Engine::MeshRenderer> m_SurfaceRenderer;
    std::shared_ptr<Engine::Material> m_SurfaceMaterial;
    std::vector<sTerrainMesh> m_TerrainMeshes;
    Engine::Ref<Engine::ParticleSystem> m_LiquidBubbles;
    Engine::Ref<SandVisual> m_SandVisual;

    static void DescribeFields(Engine::FieldTable<TerrainVisual>& f);

private:
    const sTerrainMesh* FindTerrainMesh(eTerrainType terrainType) const;
    void RefreshSurfaceMesh(eTerrainType terrainType);
    void RefreshHeight(eTerrainType terrainType);
    bool RefreshSides(eTerrainType terrainType, std::span<const std::optional<eTerrainType>> neighbours);
    void RefreshLiquidMaterial(eTerrainType terrainType, int tileIndex, int gridWidth, std::span<float> offsetsU,
                               std::span<float> offsetsV);
    void Redraw(eTerrainType terrainType, std::span<const std::optional<eTerrainType>> neighbours);

    /// The tile's own surface while another terrain's is shown.
    struct sShownSurface {
        std::shared_ptr<Engine::Mesh> Mesh;
        std::shared_ptr<Engine::Material> Material;
    };
    void ShowBubblesOf(const sTerrainMesh* entry);

    eTerrainType m_TerrainType = eTerrainType::ASPHALT;
    std::optional<sShownSurface> m_OwnSurface;
    NeighbourTerrains m_Neighbours{};
    bool m_WaterEdgeGlow = true;
    int m_Rebuilds = 0;  // how often the look was redrawn
};

}  // namespace Tamsel::Racing
