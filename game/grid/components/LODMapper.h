// Hangs a grid object's loaded visual tiers on the levels of its
// level-of-detail group: the stage's level-of-detail setting says which tier
// (Low, Mid, High) each level shows, and a level whose tier has no renderers
// shows the nearest tier that has some (FALLBACK_ORDERS). The car's mapper
// derives from it and replaces how the settings are chosen.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/render/LODGroup.h"
#include "framework/tracks/rendering/DynamicTrackMesh.h"
#include "game/grid/GridObjectComponent.h"

namespace Engine {
class MeshRenderer;
class Renderer;
}  // namespace Engine

namespace Tamsel::Racing {
class LODSetting;
class VisualOptimizer;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Grids::Component {

class LODMapper : public GridObjectComponent {
public:
    using TrackDefinition = Gameplay::Tracks::TrackRendering::TrackDefinition;
    using FallbackOrder = std::array<TrackDefinition, 3>;

    static constexpr std::string_view LOG_TAG = "Assets";
    /// The tiers a level of each tier falls back to, in order (the visual optimizer's table).
    static const std::map<TrackDefinition, FallbackOrder>& FALLBACK_ORDERS();

    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;

    /// Finds or adds the group and applies the stage's setting.
    virtual void InitializeLODSettings(GridObject* gridObject);
    /// Fills the tier lists from each of the optimizer's groups and hangs them on the levels.
    void OnOptimizedVisualsLoaded(VisualOptimizer* visualOptimizer);
    /// Appends to each level the renderers of the first tier of its fallback
    /// order that has any (enabled on request); bounds are recalculated a frame later.
    void AddCachedRenderers(bool enableRenderers);
    /// Copies the setting's cross-fade flag, levels and tier list; nothing for none.
    void ApplyLODSetting(const LODSetting* setting);
    /// Appends every mesh renderer of the visual.
    static void CacheRenderersFromVisuals(AssetVisual* visual, std::vector<Engine::MeshRenderer*>& renderers);
    /// The renderers of the first tier in the fallback order of `definition` that has any.
    const std::vector<Engine::MeshRenderer*>& GetCachedRenderers(TrackDefinition definition);
    /// The list being filled for a tier (the Low list for None).
    std::vector<Engine::MeshRenderer*>& GetTempRenderers(TrackDefinition definition);
    /// The object's group, added when it has none.
    static Engine::LODGroup* AddLODGroupComponent(GridObject* gridObject);

    Engine::LODGroup* Group() const { return m_LODGroup.get(); }
    const std::vector<Engine::LOD>& LODs() const { return m_LODs; }
    const std::vector<TrackDefinition>& Levels() const { return m_Levels; }
    int PendingBoundsRecalculation() const { return m_DelayedCallId; }

    static void DescribeFields(Engine::FieldTable<LODMapper>& fields);

protected:
    void SetGroup(Engine::LODGroup* group) { m_LODGroup = group; }

private:
    void CancelBoundsRecalculation();

    Engine::Ref<Engine::LODGroup> m_LODGroup;
    std::vector<Engine::LOD> m_LODs;
    std::vector<TrackDefinition> m_Levels;
    std::vector<Engine::MeshRenderer*> m_TempLowRenderers;
    std::vector<Engine::MeshRenderer*> m_TempMidRenderers;
    std::vector<Engine::MeshRenderer*> m_TempHighRenderers;
    int m_DelayedCallId = -1;  // the pending bounds recalculation
};

}  // namespace Tamsel::Racing::Grids::Component
