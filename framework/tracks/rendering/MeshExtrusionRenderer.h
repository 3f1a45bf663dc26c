// Sweeps a cross-section mesh (the silhouette) along a track path. The
// silhouette's border edges are found once and chained; one ring of doubled
// vertices is laid at each path sample, and consecutive rings are joined by
// quads along the border edges, so faces meeting at a corner share no vertex.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/tracks/rendering/TrackPathRenderer.h"

namespace Tamsel::Gameplay::Tracks::Track {

enum class ExtrusionUvMapping { Legacy = 0, Distance = 1 };

class MeshExtrusionRenderer : public TrackPathRenderer {
public:
    /// One border edge between two silhouette vertices.
    class Edge {
    public:
        Edge(int a, int b) : m_A(a), m_B(b), m_IsEven(a < b) {}
        int A() const { return m_A; }
        int B() const { return m_B; }
        bool IsEven() const { return m_IsEven; }
        /// "small-large", e.g. "3-7".
        std::string GetKey() const;
        std::string ToString() const { return GetKey(); }
        void FlipEdgePoints() { std::swap(m_A, m_B); }

    private:
        int m_A;
        int m_B;
        bool m_IsEven;
    };

    /// Edges by key, enumerated in slot order: a new key reuses the most
    /// recently freed slot, else takes a new one at the end. This order fixes
    /// where the border chain starts.
    class EdgeMap {
    public:
        bool Contains(const std::string& key) const { return m_Index.contains(key); }
        void Add(const Edge& edge);
        void Remove(const std::string& key);
        void Clear();
        bool Empty() const { return m_Index.empty(); }
        int Count() const { return static_cast<int>(m_Index.size()); }
        /// The entries in slot order.
        std::vector<Edge> InOrder() const;

    private:
        std::vector<std::optional<Edge>> m_Slots;
        std::vector<std::size_t> m_Free;
        std::map<std::string, std::size_t> m_Index;
    };

    std::shared_ptr<Engine::Mesh> SilhouetteShape;

    void Awake() override;
    void UpdateMesh() override;

    static void DescribeFields(Engine::FieldTable<MeshExtrusionRenderer>& f);

    ExtrusionUvMapping UvMapping() const { return m_UvMapping; }
    void SetUvMapping(ExtrusionUvMapping mapping) { m_UvMapping = mapping; }
    bool UsesDistanceUvMapping() const { return m_UvMapping == ExtrusionUvMapping::Distance; }
    void SetDistanceUvMapping(bool distance) {
        m_UvMapping = distance ? ExtrusionUvMapping::Distance : ExtrusionUvMapping::Legacy;
    }
    const std::string& PieceName() const { return m_PieceName; }
    void SetPieceName(std::string name) { m_PieceName = std::move(name); }

    const EdgeMap& Edges() const { return m_Edges; }
    bool IsSilhouetteShapeProcessed() const { return !m_Edges.Empty(); }
    bool IsSilhouetteReversed() const { return m_IsSilhouetteReversed; }
    float UvIncrement() const { return m_UvIncrement; }
    float LastUvPosition() const { return m_LastUvPosition; }

    /// A silhouette with at least one triangle and a non-zero width; anything
    /// less counts as none (no edges, rings add nothing).
    bool HasUsableSilhouette() const;

    /// Rebuilds the border edges from the silhouette.
    virtual void ProcessSilhouetteShape();
    virtual void SortEdges();
    virtual void RemoveInnerEdges();
    virtual std::vector<int> GetSilhouetteDuplicateVerticesIndexes() const;
    virtual std::vector<std::string> GetInnerEdges() const;
    bool AreEdgesEqual(const Edge& e1, const Edge& e2, const std::vector<Engine::Vector3>& vertices) const;

    virtual Engine::Vector3 GetVertex(float ratio, int vertexIndex) const;
    virtual Engine::Vector2 GetUv(float ratio, int vertexIndex) const;
    /// Uniform scale that makes the silhouette span the track width.
    virtual float GetMeshScale() const;
    virtual float UOffset() const { return 0.0f; }
    virtual void SaveMesh(const std::string& /*definitionName*/) {}

    /// The built mesh's vertices at the start or the end of the sweep, by
    /// vertex index; in world space through the filter's transform on request.
    std::map<int, Engine::Vector3> GetBorderVertices(bool worldSpace, bool startBorder) const;
    static Engine::Vector3 GetVertexAverage(const std::vector<Engine::Vector3>& vertices);
    Engine::Vector3 GetMeshLocalPoint(Engine::Vector3 worldPosition) const;

    std::string GetMeshName() const override;
    void AddVertices(int index, float ratio, Engine::Vector3 position, Engine::Vector3 forward, Engine::Vector3 right,
                     Engine::Vector3 up, std::vector<Engine::Vector3>& vertices, std::vector<int>& triangles,
                     std::vector<Engine::Vector2>& uvs, std::vector<Engine::Vector3>& normals) override;

protected:
    /// Lays GetQuadCount(TrackDefinition) + 1 rings evenly from ratio 0 to 1
    /// and stores the result as this renderer's mesh (and the filter's).
    void BuildRings();

    EdgeMap m_Edges;
    ExtrusionUvMapping m_UvMapping = ExtrusionUvMapping::Legacy;
    float m_LastUvPosition = 0.0f;
    float m_UvIncrement = 1.0f;
    bool m_IsSilhouetteReversed = false;
    std::string m_PieceName;
};

}  // namespace Tamsel::Gameplay::Tracks::Track
