// A stage's template level-of-detail group (a scene component beside the
// engine's group on the same object): the group's levels, and the mesh tier
// each level shows. The scene's view fills it from the device tier
// (SetLevels with the tier's mesh definitions); every grid object's mapper
// copies the levels and the cross-fade setting into its own group.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/render/LODGroup.h"
#include "framework/tracks/rendering/DynamicTrackMesh.h"
#include "game/rendering/TierSetting.h"

namespace Tamsel::Racing {

class LODSetting : public Engine::Behaviour {
public:
    using TrackDefinition = Gameplay::Tracks::TrackRendering::TrackDefinition;

    /// Takes the group of its own object when none is set.
    void Awake() override;

    /// One level per definition, in order, at the definition's bounds and
    /// showing its tier (no renderers, no fade width); nothing for none or an empty list.
    void SetLevels(const std::vector<Tiers::MeshSetting::sTierDefinition>* definitions);
    void SetLevels(const std::vector<Tiers::MeshSetting::sTierDefinition>& definitions) { SetLevels(&definitions); }

    Engine::LODGroup* LODGroup() const { return m_LODGroup.get(); }
    void SetLODGroup(Engine::LODGroup* group) { m_LODGroup = group; }
    /// The tier shown at each level, in level order.
    const std::vector<TrackDefinition>& LODLevels() const { return m_LODLevels; }
    /// Whether the group cross-fades its levels.
    bool CrossFade() const;
    /// The group's transition heights, in level order.
    std::vector<float> Levels() const;

    static void DescribeFields(Engine::FieldTable<LODSetting>& fields);

private:
    Engine::Ref<Engine::LODGroup> m_LODGroup;
    std::vector<TrackDefinition> m_LODLevels;
};

}  // namespace Tamsel::Racing
