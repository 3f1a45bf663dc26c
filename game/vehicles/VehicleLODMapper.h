// The car's level-of-detail mapper: its group's levels come from its own
// tier lists, one for the builder and one for races, instead of the stage's
// setting, and it never adds a group of its own.
#pragma once

#include <array>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/grid/components/LODMapper.h"
#include "game/rendering/LODSetting.h"
#include "game/rendering/TierSetting.h"

namespace Tamsel::Racing {

class VehicleLODMapper : public Grids::Component::LODMapper {
public:
    using sTierDefinition = Tiers::MeshSetting::sTierDefinition;

    /// The car's low-polygon skin (the one of its own id) becomes its low tier and the rest of
    /// its visual's meshes its mid and high tiers, hung on the levels of the scene's kind; in a
    /// scene without levels the low-polygon skin is hidden.
    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    /// A car neither looks for nor adds a group, and ignores the stage's setting.
    void InitializeLODSettings(GridObject* gridObject) override;
    /// In a race the racing list, in the free-play builder the builder list, becomes the car's
    /// setting and is applied to its group; any other scene changes nothing and answers false.
    bool UpdateCurrentLODSettings();
    /// Empties the tier lists being filled, then, when a setting was applied, hangs the car's
    /// renderers of each tier on the matching levels without enabling them.
    void UpdateLODRenderers();
    /// The car's renderers shown at levels of that tier (kept until replaced).
    void SetTierRenderers(TrackDefinition tier, std::vector<Engine::MeshRenderer*> renderers);

    /// The group the levels are hung on (set on the visual).
    void SetLODGroup(Engine::LODGroup* group) { SetGroup(group); }

    static void DescribeFields(Engine::FieldTable<VehicleLODMapper>& fields);

    Engine::Ref<LODSetting> m_LODSetting;
    std::vector<sTierDefinition> m_BuilderModeLODTierDefinitions;
    std::vector<sTierDefinition> m_RacingModeLODTierDefinitions;

private:
    // Low, Mid and High, by the tier's value.
    std::array<std::vector<Engine::MeshRenderer*>, 3> m_TierRenderers;
};

}  // namespace Tamsel::Racing
