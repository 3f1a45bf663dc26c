/*
 * Builds the engine group's transition heights and the matching list of mesh tiers from one list
 * of definitions. Awake can supply the group that the other methods write to and read from.
 */
#include "game/rendering/LODSetting.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void LODSetting::DescribeFields(Engine::FieldTable<LODSetting>& fields) {
    fields.Field("m_LODGroup", &LODSetting::m_LODGroup);
    fields.Field("m_LODLevels", &LODSetting::m_LODLevels);
}

void LODSetting::Awake() {
    if (m_LODGroup.get() == nullptr && gameObject() != nullptr)
        m_LODGroup = gameObject()->GetComponent<Engine::LODGroup>();
}

void LODSetting::SetLevels(const std::vector<Tiers::MeshSetting::sTierDefinition>* definitions) {
    // Returning before the clear keeps the earlier levels when there is nothing to replace them.
    if (definitions == nullptr || definitions->empty()) return;
    m_LODLevels.clear();
    std::vector<Engine::LOD> lods;
    for (const auto& definition : *definitions) {
        m_LODLevels.push_back(definition.Definition);
        // The same index means the same level in both lists, so each definition must add to both.
        lods.emplace_back(definition.LowerBounds, std::vector<Engine::Ref<Engine::Renderer>>{});
    }
    // Without a group the tiers are still stored but the heights are dropped, and Levels returns
    // an empty list.
    if (m_LODGroup.get() != nullptr) m_LODGroup->SetLODs(std::move(lods));
}

bool LODSetting::CrossFade() const { return m_LODGroup.get() != nullptr && m_LODGroup->animateCrossFading; }

std::vector<float> LODSetting::Levels() const {
    std::vector<float> heights;
    if (m_LODGroup.get() == nullptr) return heights;
    for (const Engine::LOD& lod : m_LODGroup->GetLODs()) heights.push_back(lod.screenRelativeTransitionHeight);
    return heights;
}

}  // namespace Tamsel::Racing
