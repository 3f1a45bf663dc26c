// The terrain pieces' shared look and the scene service that serves it: the
// texture atlas cut into 4 x 4 quads, the template of each terrain's visual
// with its atlas region and weighted decorations (a data asset), and the
// parking of returned copies per template for reuse.
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/content/DataAsset.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2Int.h"
#include "game/framework/services/IRacingService.h"

namespace Engine {
class GameObject;
class Mesh;
}  // namespace Engine

namespace Tamsel::Racing {

class AssetVisual;

/// The terrain a terrain piece stands for (TerrainComponent::eTerrainType).
#define RACING_TERRAIN_PIECE_TYPES(X) \
    X(NONE, 0)                        \
    X(DERBY_GROUND, 1)                \
    X(LAVA, 2) X(WATER, 3) X(DIRT, 4) X(SAND, 5) X(SAND_AND_CONCRETE, 6) X(GRASS, 7) X(GOLD, 8) X(ASH, 9)
ENGINE_ENUM(eTerrainPieceType, int, RACING_TERRAIN_PIECE_TYPES)

class TerrainPoolData : public Engine::DataAsset {
public:
    static constexpr Engine::Vector2Int NUM_QUADS{4, 4};
    static constexpr std::string_view INVALID_INDEX_WARNING_FORMAT =
        "Quad index {0} is out of range for column {1} and row {2}";
    static constexpr std::string_view LOG_TAG = "Assets";

    struct WeightedDecorationAsset {
        Engine::Ref<AssetVisual> m_DecorationAsset;
        float m_Weight = 1.0f;
        float Weight() const { return m_Weight; }
        void SetWeight(float weight) { m_Weight = weight; }
        static void DescribeFields(Engine::FieldTable<WeightedDecorationAsset>& f);
    };

    struct TerrainIDToTerrain {
        eTerrainPieceType m_TerrainType = eTerrainPieceType::NONE;
        Engine::Ref<AssetVisual> m_TerrainVisual;
        Engine::Vector2Int m_AtlasTopLeftCorner{0, 0};
        Engine::Vector2Int m_AtlasTerrainSize{1, 1};
        std::vector<WeightedDecorationAsset> m_DecorationAssets;

        eTerrainPieceType TerrainType() const { return m_TerrainType; }
        AssetVisual* TerrainVisual() const { return m_TerrainVisual.get(); }
        Engine::Vector2Int AtlasTopLeftCorner() const { return m_AtlasTopLeftCorner; }
        Engine::Vector2Int AtlasTerrainSize() const { return m_AtlasTerrainSize; }
        const std::vector<WeightedDecorationAsset>& DecorationAssets() const { return m_DecorationAssets; }
        static void DescribeFields(Engine::FieldTable<TerrainIDToTerrain>& f);
    };

    std::vector<TerrainIDToTerrain> m_TerrainIDToTerrains;
    std::vector<std::shared_ptr<Engine::Mesh>> m_SixteenthQuads;  // row by row, 4 per row

    /// The quad of the column and row; the first quad (and a warning) off the atlas.
    std::shared_ptr<Engine::Mesh> GetQuad(int column, int row) const;
    /// The first entry of the type, or null.
    const TerrainIDToTerrain* Find(eTerrainPieceType terrainType) const;

    static void DescribeFields(Engine::FieldTable<TerrainPoolData>& f);
};

class TerrainPoolSettings : public Engine::DataAsset {
public:
    static constexpr std::string_view RESOURCE_PATH = "DataAssets/Services/TerrainPoolSettings";
    std::shared_ptr<TerrainPoolData> m_TerrainPoolData;
    static void DescribeFields(Engine::FieldTable<TerrainPoolSettings>& f);
};

class TerrainPool : public IRacingService {
public:
    static constexpr std::string_view RETURN_UNKNOWN_VISUAL_TYPE_WARNING =
        "You are returning a visual for terrain type {0}, which has no visual!";
    static constexpr std::string_view RETURN_VISUAL_NO_POOL_WARNING =
        "Returning a visual for terrain type {0}, but it has no pool! Impossible!";
    static constexpr std::string_view POOL_ANCHOR_NAME = "TerrainPool";

    TerrainPool() = default;
    /// A pool on given settings (tests; Initialize loads the built-in ones).
    explicit TerrainPool(std::shared_ptr<TerrainPoolSettings> settings) : m_Settings(std::move(settings)) {}

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::TerrainPool;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::TerrainPool; }
    /// Loads the settings (unless given) and makes the parking object.
    void Initialize() override;
    /// Destroys the parking object with the parked copies.
    void CleanUp() override;

    AssetVisual* GetBlueprint(eTerrainPieceType terrainType) const;
    bool HasDifferentVisuals(eTerrainPieceType terrainTypeA, eTerrainPieceType terrainTypeB) const;
    /// A copy of the type's template (a parked one when there is), or null.
    AssetVisual* GetClonedVisual(eTerrainPieceType terrainType);
    /// A copy of a weighted random decoration of the type, or null.
    AssetVisual* GetRandomClonedDecoration(eTerrainPieceType terrainType);
    void ReturnAssetVisual(eTerrainPieceType terrainType, AssetVisual* visual);
    /// Parks a decoration under the template it was copied from.
    void ReturnDecoration(eTerrainPieceType terrainType, AssetVisual* visual);
    /// The weighted random decoration template of the type, or null.
    AssetVisual* GetRandomDecoration(eTerrainPieceType terrainType) const;
    std::shared_ptr<Engine::Mesh> GetQuad(int column, int row) const;
    Engine::Vector2Int GetAtlasTopLeftCorner(eTerrainPieceType terrainType) const;
    Engine::Vector2Int GetAtlasTerrainSize(eTerrainPieceType terrainType) const;

    /// The weighted choice: the first entry whose running weight reaches
    /// u times the total, the last when none does; -1 for an empty list.
    static int ChooseWeighted(const std::vector<TerrainPoolData::WeightedDecorationAsset>& decorations, float u);

    Engine::GameObject* PoolAnchor() const { return m_PoolAnchor.get(); }
    /// The parked copies of a template.
    std::size_t ParkedCount(const AssetVisual* blueprint) const;

private:
    const TerrainPoolData* Data() const;
    AssetVisual* TakeCopy(AssetVisual* blueprint);
    /// Parks the copy under the template's list; without either it is destroyed with a warning.
    void Park(eTerrainPieceType terrainType, const AssetVisual* blueprint, AssetVisual* visual);

    std::unordered_map<const AssetVisual*, std::vector<Engine::Ref<AssetVisual>>> m_AssetPool;
    std::unordered_map<const Engine::ObjectAnchor*, std::pair<Engine::Ref<AssetVisual>, const AssetVisual*>>
        m_DecorationBlueprints;  // copy -> its template, for parking
    std::shared_ptr<TerrainPoolSettings> m_Settings;
    Engine::Ref<Engine::GameObject> m_PoolAnchor;
};

}  // namespace Tamsel::Racing
