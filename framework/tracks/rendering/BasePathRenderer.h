// Common base of every renderer that builds a mesh along a track path: the
// path swept, the ring density and a per-vertex offset and scale applied to
// the cross-section before it is placed on the path.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/tracks/track/TrackPath.h"

namespace Tamsel::Gameplay::Tracks::TrackRendering {

class BasePathRenderer : public Engine::Behaviour {
public:
    using TrackPath = Track::TrackPath;

    static constexpr float DefaultUnitSize = 1.0f;
    static constexpr float DefaultEditorTrackDefinition = 0.1f;
    static constexpr float DefaultRunTimeTrackDefiniton = 0.5f;
    static constexpr float HdTrackDefinition = 0.1f;
    static constexpr float SdTrackDefinition = 0.05f;

    /// Ring density: quads per unit of V length along the path.
    float TrackDefinition = DefaultRunTimeTrackDefiniton;
    Engine::Vector3 VertexOffset = Engine::Vector3::zero;
    Engine::Vector3 VertexScale = Engine::Vector3::one;

    TrackPath* Path() const { return m_Path.get(); }

    virtual void Initialize() {}
    virtual void UpdateMesh() {}
    virtual void SetPath(TrackPath* path) { m_Path = Engine::Ref<TrackPath>(path); }
    virtual void SetVertexOffset(Engine::Vector3 offset) { VertexOffset = offset; }
    virtual void SetVertexScale(Engine::Vector3 scale) { VertexScale = scale; }
    virtual void SetTrackDefinition(float trackDefinition) { TrackDefinition = trackDefinition; }

    static void DescribeFields(Engine::FieldTable<BasePathRenderer>& f);

protected:
    Engine::Ref<TrackPath> m_Path;
};

}  // namespace Tamsel::Gameplay::Tracks::TrackRendering
