// The tier lists of a loaded visual.
// Stand-in: showing a visual for its tiers (the tier switch, the tray view, the car-mesh choice, the excluded components).
// Every renderer is listed with the mesh tier and the level-of-detail group
// it belongs to (group 0: shown by tier alone; -1: the track mesh; -2: a car
// mesh; 1, 2, ...: the visual's groups).
// Documents name it "Tamsel.Racing.Assets.VisualOptimizer". It answers
// what the level-of-detail mapper asks so far: the groups, the
// renderers of a tier in a group, and the renderers left on once the mapper
// has switched them.
#pragma once

#include <set>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/tracks/rendering/DynamicTrackMesh.h"

namespace Engine {
class MeshRenderer;
}

namespace Tamsel::Racing {

class VisualOptimizer : public Engine::Behaviour {
public:
    using TrackDefinition = Gameplay::Tracks::TrackRendering::TrackDefinition;

    static constexpr int NO_LOD_GROUP = 0;
    static constexpr int TRACK_MESH_LOD_GROUP = -1;
    static constexpr int CAR_MESH_LOD_GROUP = -2;

    /// One renderer of the visual with its tier and group.
    struct RendererVisibility {
        TrackDefinition Tier = TrackDefinition::Low;
        int LOD = NO_LOD_GROUP;
        bool IncludeInTray = true;
        Engine::Ref<Engine::MeshRenderer> Renderer;

        static void DescribeFields(Engine::FieldTable<RendererVisibility>& fields);
    };

    /// Appends every listed renderer of that group and tier, in list order.
    void GetLODRenderers(std::vector<Engine::MeshRenderer*>& renderers, TrackDefinition tier, int lod) const;
    /// The distinct groups of the list other than 0 and -2, in ascending order.
    const std::set<int>& GetLODGroups();
    /// Adds to the active renderers every enabled renderer of a level-of-detail group not listed yet.
    void OnLODRenderersInitialized();
    /// The renderers the visual shows.
    const std::vector<Engine::Ref<Engine::MeshRenderer>>& AllRenderers() const { return m_ActiveRenderers; }

    std::vector<RendererVisibility>& Renderers() { return m_Renderers; }
    bool LODRenderersInitialized() const { return m_LODRenderersInitialized; }

    static void DescribeFields(Engine::FieldTable<VisualOptimizer>& fields);

private:
    std::vector<RendererVisibility> m_Renderers;
    std::set<int> m_ReusableLODHashSet;  // answered by GetLODGroups, refilled by each call
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_ActiveRenderers;
    bool m_LODRenderersInitialized = false;
};

}  // namespace Tamsel::Racing
