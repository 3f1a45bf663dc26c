// A terrain piece: a grid object that stands for a patch of terrain of its own
// kind and shows it through a quad cut from the pool's atlas; parts of its
// visual hide on liquid or solid terrain per scene kind. Also the decoration
// that forces the tile it stands on to a terrain of its own.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/enums/TerrainType.h"
#include "game/grid/GridObjectComponent.h"
#include "game/grid/TerrainPool.h"

namespace Engine {
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class Tile;

#define RACING_MESH_TOGGLE_CONTEXTS(X) X(NONE, 0) X(BUILDER, 1) X(RACE, 2) X(TRAY, 3) X(PREVIEW, 4)
ENGINE_ENUM(eMeshToggleContext, int, RACING_MESH_TOGGLE_CONTEXTS)

struct MeshToggleContext {
    using eToggleContext = eMeshToggleContext;
    eToggleContext m_ToggleContext = eToggleContext::NONE;
    bool m_HideMeshOnSolidTerrain = false;
    bool m_HideMeshOnLiquidTerrain = false;

    /// BUILDER in a builder scene, RACE in a race, NONE otherwise.
    static eToggleContext GetToggleContext();
    static void DescribeFields(Engine::FieldTable<MeshToggleContext>& f);
};

struct ToggleableMeshData {
    std::string m_MeshName;  // a child of the visual with a mesh renderer
    std::vector<MeshToggleContext> m_ContextsToHideMesh;
    static void DescribeFields(Engine::FieldTable<ToggleableMeshData>& f);
};

class TerrainComponent : public GridObjectComponent {
public:
    using eTerrainType = eTerrainPieceType;
    static constexpr std::string_view QUAD_RENDERER_NAME = "QuadRenderer";
    static constexpr eTerrainType LIQUID_TERRAINS[] = {eTerrainType::LAVA, eTerrainType::WATER, eTerrainType::DIRT,
                                                       eTerrainType::GOLD};

    static bool IsLiquidTerrain(eTerrainType terrainType);

    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    void OnObjectPlacedOnGrid() override;
    void OnPostObjectRemovedFromGrid() override;

    Engine::Transform* FreeFormObjectAnchor() const { return m_FreeFormObjectAnchor.get(); }
    eTerrainType TerrainType() const { return m_TerrainType; }
    AssetVisual* TerrainVisual() const { return m_CurrentVisual.get(); }
    AssetVisual* DecorationVisual() const { return m_CurrentDecorationVisual.get(); }
    /// The world y of the terrain surface (m_TerrainHeight along the local up axis).
    float TerrainHeight() const;
    std::optional<float> TerrainSurfaceHeight() const override { return TerrainHeight(); }

    void SwapTerrain(eTerrainType terrainType, bool refreshVisuals);
    void TransferTerrain(TerrainComponent* terrainToOverwrite, Tile* tile);
    void ReturnVisual(eTerrainType terrainType);
    void GetQuad();
    void RefreshTerrainTopVisibility(AssetVisual* assetVisual, bool revert);
    Engine::MeshRenderer* GetQuadRenderer() const;
    void SetVisualEnabled(bool isEnabled);
    /// Gives the piece a visual and a decoration (copies from the pool).
    void SetVisuals(AssetVisual* visual, AssetVisual* decoration);

    Tamsel::Event<TerrainComponent*>& OnReturnVisual() { return m_OnReturnVisual; }
    Tamsel::Event<TerrainComponent*>& OnGetVisual() { return m_OnGetVisual; }
    eMeshToggleContext CurrentToggleContext() const { return m_CurrentToggleContext; }

    Engine::Ref<Engine::Transform> m_FreeFormObjectAnchor;
    eTerrainType m_TerrainType = eTerrainType::NONE;
    std::vector<ToggleableMeshData> m_ToggleableMeshDatas;
    std::shared_ptr<TerrainPoolData> m_TerrainPoolData;
    float m_TerrainHeight = -1.0f;
    Engine::Ref<AssetVisual> m_EditorVisual;
    Engine::Ref<AssetVisual> m_CurrentVisual;
    Engine::Ref<AssetVisual> m_CurrentDecorationVisual;

    static void DescribeFields(Engine::FieldTable<TerrainComponent>& f);

private:
    bool m_FirstTimeDroppedOnGrid = true;
    Tamsel::Event<TerrainComponent*> m_OnReturnVisual;
    Tamsel::Event<TerrainComponent*> m_OnGetVisual;
    eMeshToggleContext m_CurrentToggleContext = eMeshToggleContext::NONE;
};

/// While it stands on a tile, forces the tile to its own terrain and hides the
/// tile's terrain visual; the tile is locked meanwhile.
class DecorationTerrainOverride : public GridObjectComponent {
public:
    void OnObjectPlacedOnGrid() override;
    void OnObjectRemovedFromGrid() override;

    Racing::eTerrainType m_OverrideTerrainType = Racing::eTerrainType::SAND;
    Racing::eTerrainType m_PreviousTerrainType = Racing::eTerrainType::ASPHALT;

    static void DescribeFields(Engine::FieldTable<DecorationTerrainOverride>& f);

private:
    Engine::Ref<Tile> m_Tile;  // the tile overridden
};

}  // namespace Tamsel::Racing
