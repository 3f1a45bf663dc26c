// A track path that knows the renderer of its mesh, and a track assembled
// from pieces of such paths.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/tracks/rendering/BasePathRenderer.h"
#include "framework/tracks/track/TrackPath.h"
#include "framework/tracks/track/TrackPiece.h"

namespace Tamsel::Gameplay::Tracks::TrackRendering {

class DynamicMeshTrackPath : public Track::TrackPath {
public:
    BasePathRenderer* PathRenderer() const { return m_PathRenderer.get(); }
    /// Authoring: after the path's own checks, it hands itself to its renderer.
    void OnValidate();
    /// Rebuilds the renderer's mesh.
    void RefreshMesh();

    static void DescribeFields(Engine::FieldTable<DynamicMeshTrackPath>& f);

protected:
    void SetPathRenderer(BasePathRenderer* renderer) { m_PathRenderer = renderer; }

    Engine::Ref<BasePathRenderer> m_PathRenderer;
};

class DynamicTrackPiece : public Track::TrackPiece {};

class DynamicTrack : public Engine::Behaviour {
public:
    static constexpr const char* HdMeshSuffix = "HD";
    static constexpr const char* SdMeshSuffix = "SD";

    const std::vector<Engine::Ref<DynamicTrackPiece>>& TrackPieces() const { return m_TrackPieces; }
    /// Every dynamic piece on this object and its active children, in hierarchy order.
    void Populate();

private:
    std::vector<Engine::Ref<DynamicTrackPiece>> m_TrackPieces;
};

}  // namespace Tamsel::Gameplay::Tracks::TrackRendering
