// The game's side of baked track meshes: each road-piece template carries
// meshes built and saved ahead of time, one set per level of definition.
// While the game runs the mesh owner and its layers stay idle (building
// waits for the owner's editor-initialisation flag, which only the authoring
// tools set); the owner names the saved meshes and visuals from the piece's
// id and index. Also the per-silhouette optimisation settings of the bake.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/tracks/rendering/DynamicTrackMesh.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Tamsel::Racing {

/// The piece generator's silhouettes (the authoring tools fill them).
struct TrackPieceGenerator {
    struct sSilhouetteSetting {
        std::shared_ptr<Engine::Mesh> Silhouette;
        Engine::Vector3 TrackOffset = Engine::Vector3::zero;
        Engine::Vector3 MeshScale = Engine::Vector3::one;
    };
};

class BakedTrackMeshData : public Gameplay::Tracks::TrackRendering::Data::TrackMeshData {
public:
    using TrackDefinition = Gameplay::Tracks::TrackRendering::TrackDefinition;

    bool m_IsInitializedForEditor = false;

    // A baked layer never rebuilds its renderer by itself.
    void UpdateMeshExtrusionRenderer(TrackDefinition) override {}
    void UpdateMeshExtrusionRenderer(Gameplay::Tracks::Track::TrackPath*, TrackDefinition) override {}
    void UpdateMesh() override {}

    void SetTrackOffsetScale(Engine::Vector3 offset, Engine::Vector3 scale) {
        m_TrackOffset = offset;
        m_MeshScale = scale;
    }
    /// The renderer's shared material when it is the game's extrusion renderer.
    std::shared_ptr<Engine::Material> Material() const;
    void InitializeForEditor() {}

    static void DescribeFields(Engine::FieldTable<BakedTrackMeshData>& f);
};

class BakedDynamicTrackMesh : public Gameplay::Tracks::TrackRendering::DynamicTrackMesh {
public:
    static const std::string RESOURCES_PATH;
    static const std::string MESH_PATH;
    static const std::string ASSET_VISUALS_PATH;
    /// The object-template files' extension.
    static constexpr const char* TemplateExtension = ".json";

    const std::string& PieceID() const { return m_PieceID; }
    void SetPieceID(std::string id) { m_PieceID = std::move(id); }
    const std::string& TrackPieceIndex() const { return m_TrackPieceIndex; }
    void SetTrackPieceIndex(std::string index) { m_TrackPieceIndex = std::move(index); }
    bool IsInitializedForEditor() const { return m_IsInitializedForEditor; }
    std::vector<Engine::Ref<Engine::GameObject>>& ToBeDestroyed() { return m_ToBeDestroyed; }

    /// MESH_PATH / piece id / sub-folder.
    std::string MeshPath() const;
    /// ASSET_VISUALS_PATH / sub-folder / piece id.
    std::string AssetVisualPath() const;

    void UpdateMesh() override;
    void UpdateTrackData(Gameplay::Tracks::TrackRendering::Data::TrackMeshData* data,
                         Gameplay::Tracks::TrackRendering::TrackDefinition definition) override;

    /// Layer i takes the setting at silhouetteOffset + i (clamped to the list);
    /// enables building. Returns the number of layers.
    int InitializeForAutoGeneration(const std::string& prefix,
                                    const std::vector<TrackPieceGenerator::sSilhouetteSetting>& silhouetteSettings,
                                    int silhouetteOffset);
    void InitializeForUpdateBaking() { m_IsInitializedForEditor = true; }
    /// Destroys the objects left for destruction, last first (the list keeps them).
    void ClearExtraMeshes();
    /// Piece id, piece index, definition, and "_" with the layer index when there are several layers.
    std::string GetFilename(Gameplay::Tracks::TrackRendering::TrackDefinition definition, int index) const;
    std::string GetMeshFilename(Gameplay::Tracks::TrackRendering::TrackDefinition definition, int index) const;
    std::string GetAssetVisualFilename(Gameplay::Tracks::TrackRendering::TrackDefinition definition, int index) const;
    void CleanUpBaking();

    // The saving steps belong to the authoring tools; they do nothing in the game.
    virtual void BakeTrackMesh(Engine::Object* /*gridObjectVisualOptimizer*/) {}
    void SaveTrackDataMeshes(Gameplay::Tracks::TrackRendering::TrackDefinition) {}
    void SaveAssetVisuals(Gameplay::Tracks::TrackRendering::TrackDefinition, Engine::Object*) {}

    static void DescribeFields(Engine::FieldTable<BakedDynamicTrackMesh>& f);

protected:
    std::string m_MeshPath;
    std::string m_PieceID;
    std::string m_TrackPieceIndex;
    std::vector<Engine::Ref<Engine::GameObject>> m_ToBeDestroyed;
    bool m_IsBaking = false;
    bool m_IsInitializedForEditor = false;
};

/// The bake's optimisation settings per silhouette.
class SilhouetteOptimizeLevels : public Engine::DataAsset {
public:
    static constexpr const char* RAL_LUX_SILHOUETTE_LEVELS_PATH =
        "Assets/Editor/ProjectSettings/SilhouetteOptimizeLevels.json";

    /// A group of silhouette vertices tied to a reference vertex.
    struct sVGroup {
        int ReferenceIndex = 0;
        std::vector<int> Indeces;
    };

    class SilhouetteOptimizeLevel {
    public:
        explicit SilhouetteOptimizeLevel(std::shared_ptr<Engine::Mesh> mesh) : Mesh(std::move(mesh)) {}
        std::shared_ptr<Engine::Mesh> Mesh;
        float OptimizeLevel = 1.0f;
        bool ReverseNormals = false;
        std::vector<sVGroup> VGroups;
    };

    std::vector<SilhouetteOptimizeLevel> m_Levels;

    /// The authoring tools' look-up; the game has no such settings, so nothing is found.
    static const SilhouetteOptimizeLevel* GetSilhouetteData(const Engine::Mesh* silhouette);
};

}  // namespace Tamsel::Racing
