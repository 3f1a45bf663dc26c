// The tier lists of a loaded visual: every renderer with the mesh tier and
// the level-of-detail group it belongs to (group 0: shown by tier alone;
// -1: the track mesh; -2: a car mesh, one tier of which is shown by
// fallback; 1, 2, ...: the visual's groups, switched by the level-of-detail
// mapper), and every grid-object component with its tier. Initialize shows
// the visual for the requested tiers; InitializeForTray shows what the
// builder's tray shows. A template's optimizer stores no lists: ListTiers
// makes them from the hierarchy when the template loads (see
// AssetVisual::PrepareTemplate). Documents name it
// "Tamsel.Racing.Assets.VisualOptimizer".
#pragma once

#include <array>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/tracks/rendering/DynamicTrackMesh.h"
#include "game/rendering/ITierExcludable.h"

namespace Engine {
class MeshRenderer;
}  // namespace Engine

namespace Tamsel::Racing {

class VisualOptimizer : public Engine::Behaviour {
public:
    using TrackDefinition = Gameplay::Tracks::TrackRendering::TrackDefinition;
    using FallbackOrder = std::array<TrackDefinition, 3>;

    static constexpr int NO_LOD_GROUP = 0;
    static constexpr int TRACK_MESH_LOD_GROUP = -1;
    static constexpr int CAR_MESH_LOD_GROUP = -2;
    static constexpr int FIRST_LOD_GROUP = 1;  // a template's renderers under a level-of-detail group
    static constexpr TrackDefinition DEFAULT_TRACK_TRAY_TIER = TrackDefinition::Mid;

    enum class eTrayVisualsState { SHOW_TAGGED = 0, SIMULATE_TRAY = 1 };

    /// One renderer of the visual with its tier and group.
    struct RendererVisibility {
        TrackDefinition Tier = TrackDefinition::Low;
        int LOD = NO_LOD_GROUP;
        bool IncludeInTray = true;
        Engine::Ref<Engine::MeshRenderer> Renderer;

        static void DescribeFields(Engine::FieldTable<RendererVisibility>& fields);
    };

    /// One grid-object component of the visual with its tier.
    struct ComponentInclusion {
        TrackDefinition Tier = TrackDefinition::Low;
        Engine::Ref<Engine::Behaviour> GridObjectComponent;

        static void DescribeFields(Engine::FieldTable<ComponentInclusion>& fields);
    };

    /// The tiers a level of each tier falls back to, in order (High: High,
    /// Mid, Low; Mid: Mid, High, Low; Low: Low, Mid, High).
    static const std::map<TrackDefinition, FallbackOrder>& FALLBACK_ORDERS();
    /// The fallback order of the highest requested tier other than None (Low when none).
    static FallbackOrder GetTierFallbacks(const std::vector<TrackDefinition>& requestedTiers);
    /// The tiers the scene loads: Low alone in the builder and the benchmark
    /// scenes; elsewhere Low and Mid, and High when the device shows
    /// high-end decoration details.
    static std::vector<TrackDefinition> GetAdditiveTiers();

    /// The tier a node's name marks: it begins with the word Low, Mid or High
    /// (not followed by a lower-case letter: "LowMesh") or ends with one (not
    /// after an upper-case letter: "TowerHigh"); None for other names.
    static TrackDefinition TierOfName(std::string_view name);
    /// Makes the lists from the hierarchy under the optimizer's node (which
    /// is of no tier itself): every renderer of a tier-marked node or of a
    /// descendant of one, with the nearest marked node's tier, in group
    /// `lod` and shown in the tray at the tray's tier (Mid), and every
    /// tier-excludable component of such a node with its tier. Nodes of no
    /// tier are not listed. In hierarchy order, each node's components in order.
    void ListTiers(int lod);

    /// Shows exactly the renderers of the requested tiers (group 0), leaves
    /// out the components of other tiers and shows one tier of car meshes.
    void Initialize(const std::vector<TrackDefinition>& tiers);
    /// Shows exactly the renderers flagged for the tray.
    void InitializeForTray();

    /// Appends every listed renderer of that group and tier, in list order.
    void GetLODRenderers(std::vector<Engine::MeshRenderer*>& renderers, TrackDefinition tier, int lod) const;
    /// The distinct groups of the list other than 0 and -2, in ascending order.
    const std::set<int>& GetLODGroups();
    /// Adds to the active renderers every enabled renderer of a level-of-detail group not listed yet.
    void OnLODRenderersInitialized();
    /// The renderers the visual shows.
    const std::vector<Engine::Ref<Engine::MeshRenderer>>& AllRenderers() const { return m_ActiveRenderers; }

    std::vector<RendererVisibility>& Renderers() { return m_Renderers; }
    std::vector<ComponentInclusion>& Components() { return m_Components; }
    bool LODRenderersInitialized() const { return m_LODRenderersInitialized; }

    static void DescribeFields(Engine::FieldTable<VisualOptimizer>& fields);

private:
    void LogNeedsRefresh();

    std::vector<RendererVisibility> m_Renderers;
    std::vector<ComponentInclusion> m_Components;
    bool m_IsShowingSingleTier = true;
    eTrayVisualsState m_TrayVisualsState = eTrayVisualsState::SHOW_TAGGED;
    TrackDefinition m_Definition = TrackDefinition::None;
    std::set<int> m_ReusableLODHashSet;  // answered by GetLODGroups, refilled by each call
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_ActiveRenderers;  // switched on by the last Initialize
    bool m_LODRenderersInitialized = false;
};

}  // namespace Tamsel::Racing
