// The mesh side of one track path: several extrusion layers (each with its
// own silhouette, offset, scale and ring densities) built for a level of
// definition, welded at their ends to the meshes of the paths that connect to
// this one, and props laid along the path and combined in batches.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/tracks/rendering/BasePathRenderer.h"
#include "framework/tracks/rendering/MeshExtrusionRenderer.h"

namespace Engine {
class Material;
class Transform;
}  // namespace Engine

namespace Tamsel::Gameplay::Tracks::Track {
class TrackAnchor;
}

namespace Tamsel::Gameplay::Tracks::TrackRendering {

enum class TrackDefinition { Low = 0, Mid = 1, High = 2, None = 3 };
/// "Low", "Mid", "High" or "None".
std::string_view TrackDefinitionName(TrackDefinition definition);

}  // namespace Tamsel::Gameplay::Tracks::TrackRendering

namespace Tamsel::Gameplay::Tracks::TrackProps {

/// A repeated decoration laid along a path; its length is measured between its two end markers.
class TrackProp : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> LenghtAnchorA;
    Engine::Ref<Engine::Transform> LenghtAnchorB;
    float Lenght = 0.0f;

    float Length() const { return Lenght; }
    bool OverrideTrackOffset() const { return m_OverrideTrackOffset; }
    Engine::Vector3 TrackOffsetOverride() const { return m_TrackOffsetOverride; }
    void SetTrackOffsetOverride(bool overrides, Engine::Vector3 offset) {
        m_OverrideTrackOffset = overrides;
        m_TrackOffsetOverride = offset;
    }

    /// With both end markers set, the length becomes the distance between them.
    void Initialize();

    static void DescribeFields(Engine::FieldTable<TrackProp>& f);

private:
    bool m_OverrideTrackOffset = false;
    Engine::Vector3 m_TrackOffsetOverride = Engine::Vector3::zero;
};

}  // namespace Tamsel::Gameplay::Tracks::TrackProps

namespace Tamsel::Gameplay::Tracks::TrackRendering::Data {

/// One layer of a dynamic mesh: an extrusion renderer with its settings.
class TrackMeshData : public Engine::Behaviour {
public:
    Track::ExtrusionUvMapping MuvMapping = Track::ExtrusionUvMapping::Distance;

    Track::MeshExtrusionRenderer* MeshExtrusionRenderer() const { return m_MeshExtrusionRenderer.get(); }
    void SetMeshExtrusionRenderer(Track::MeshExtrusionRenderer* renderer) { m_MeshExtrusionRenderer = renderer; }
    Engine::Vector3 TrackOffset() const { return m_TrackOffset; }
    Engine::Vector3 MeshScale() const { return m_MeshScale; }
    float LowDefinition() const { return m_LowDefinition; }
    float MiddleDefinition() const { return m_MiddleDefinition; }
    float HighDefinition() const { return m_HighDefinition; }
    TrackDefinition CurrentDefinition() const { return m_CurrentDefinition; }

    void SetPath(Track::TrackPath* path);
    /// The ring density of a definition: Mid, High, and Low for the others.
    float GetTrackDefinition(TrackDefinition definition) const;

    virtual void UpdateMeshExtrusionRenderer(TrackDefinition definition);
    /// Hands the renderer this layer's settings for the path and definition.
    virtual void UpdateMeshExtrusionRenderer(Track::TrackPath* path, TrackDefinition definition);
    virtual void UpdateMesh();
    /// Builds the renderer's mesh anew and names it after the definition
    /// ("TrackMesh123_Mid"); a name that already ends in a definition's name
    /// has it replaced, so rebuilding never lengthens the name.
    virtual void RegenerateMesh(TrackDefinition definition);

    static void DescribeFields(Engine::FieldTable<TrackMeshData>& f);

protected:
    Engine::Ref<Track::MeshExtrusionRenderer> m_MeshExtrusionRenderer;
    Engine::Vector3 m_TrackOffset = Engine::Vector3::zero;
    Engine::Vector3 m_MeshScale = Engine::Vector3::one;
    float m_LowDefinition = 0.1f;
    float m_MiddleDefinition = 0.25f;
    float m_HighDefinition = 0.5f;
    TrackDefinition m_CurrentDefinition = TrackDefinition::Low;
};

/// How one kind of prop is laid along a path.
class TrackPropsData : public Engine::Behaviour {
public:
    Engine::Ref<TrackProps::TrackProp> PropsPrefab;
    /// Offset of each prop in its own frame: x right, y up, z forward.
    Engine::Vector3 TrackOffset = Engine::Vector3::zero;
    float SpacingOnTrack = 0.0f;
    float StartRatio = 0.0f;
    float EndRatio = 1.0f;

    static void DescribeFields(Engine::FieldTable<TrackPropsData>& f);
};

}  // namespace Tamsel::Gameplay::Tracks::TrackRendering::Data

namespace Tamsel::Gameplay::Tracks::TrackRendering {

class DynamicTrackMesh : public BasePathRenderer {
public:
    using TrackMeshData = Data::TrackMeshData;
    using TrackPropsData = Data::TrackPropsData;
    using TrackProp = TrackProps::TrackProp;

    static constexpr float PropPlacementRatioStep = 0.01f;
    /// Props combined into one mesh at a time.
    static constexpr std::size_t PropBatchSize = 20;
    static constexpr const char* CombinedObjectName = "CombinedTrackPiece_GENERATED";

    std::vector<Engine::Ref<TrackProps::TrackProp>> Props;
    std::vector<Engine::Ref<TrackPropsData>> TrackProps;
    std::vector<Engine::Ref<Engine::GameObject>> PropContainers;
    bool CombineProps = true;
    TrackRendering::TrackDefinition CurrentDefinition = TrackRendering::TrackDefinition::Mid;
    bool IsInitialized = false;

    const std::vector<Engine::Ref<TrackMeshData>>& MeshExtrusionRenderers() const { return m_Layers; }

    void SetPath(Track::TrackPath* path) override;
    /// The first call builds every layer (Reset); later calls rebuild them and weld.
    void UpdateMesh() override;
    void Reset();
    void UpdateTrackDatas(TrackRendering::TrackDefinition definition);
    virtual void UpdateTrackData(TrackMeshData* data, TrackRendering::TrackDefinition definition);
    void UpdateTrackMeshDatas(TrackRendering::TrackDefinition definition);

    /// Welds the ends of every layer to the meshes of the connected paths.
    void ConnectToOtherPathsMeshes();
    /// Pairs of this path's anchor and the other's that stand at one place.
    std::vector<Track::TrackAnchor*> GetConnectingAnchors(Track::TrackPath* otherPath);
    void TryConnectMeshRenderers(Track::TrackPath* trackPath, bool isCurrentPathStartAnchor, bool isOtherStartAnchor);
    static void ConnectMeshRenderers(Track::MeshExtrusionRenderer* current, Track::MeshExtrusionRenderer* other,
                                     const std::map<int, Engine::Vector3>& currentCap,
                                     const std::map<int, Engine::Vector3>& otherCap, bool inversePathDirection);

    /// Lays every kind of prop along the path (earlier props go first). The
    /// map carries, per prop template name, the length left over at the end
    /// of this path, where the next path's props of that kind go on.
    virtual std::map<std::string, float> BakeProps(std::map<std::string, float> ratioDict);
    /// Lays one kind alone (earlier props go first); returns the leftover length.
    float PlaceProps(TrackPropsData* data, float startDistance);
    virtual void ClearProps();
    /// One object holding the props' meshes, combined in world space.
    Engine::GameObject* GenerateCombinedMeshes(const std::vector<TrackProp*>& props,
                                               std::shared_ptr<Engine::Material> material);

    /// Two decimals, halves to the even neighbour.
    static float Round(float value);

    static void DescribeFields(Engine::FieldTable<DynamicTrackMesh>& f);

protected:
    void SetMeshExtrusionRenderers(std::vector<Engine::Ref<TrackMeshData>> layers) { m_Layers = std::move(layers); }
    float LayProps(TrackPropsData* data, float startDistance);

    std::vector<Engine::Ref<TrackMeshData>> m_Layers;
};

}  // namespace Tamsel::Gameplay::Tracks::TrackRendering
