#include "game/vehicles/VehicleLODMapper.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"

namespace Tamsel::Racing {

void VehicleLODMapper::DescribeFields(Engine::FieldTable<VehicleLODMapper>& fields) {
    fields.Field("m_LODSetting", &VehicleLODMapper::m_LODSetting);
    fields.Field("m_BuilderModeLODTierDefinitions", &VehicleLODMapper::m_BuilderModeLODTierDefinitions);
    fields.Field("m_RacingModeLODTierDefinitions", &VehicleLODMapper::m_RacingModeLODTierDefinitions);
}

void VehicleLODMapper::InitializeLODSettings(GridObject* /*gridObject*/) {}

bool VehicleLODMapper::UpdateCurrentLODSettings() {
    const GameSceneContext* context = GameSceneContextWrapperService::SceneContext();
    if (context == nullptr) return false;
    const std::vector<sTierDefinition>* definitions = nullptr;
    if (context->IsRacingMode())
        definitions = &m_RacingModeLODTierDefinitions;
    else if (context->IsFreePlayBuilderMode())  // a puzzle runs on the builder's context too
        definitions = &m_BuilderModeLODTierDefinitions;
    else
        return false;
    if (LODSetting* setting = m_LODSetting.get()) setting->SetLevels(definitions);
    ApplyLODSetting(m_LODSetting.get());
    return true;
}

void VehicleLODMapper::UpdateLODRenderers() {
    for (TrackDefinition tier : {TrackDefinition::Low, TrackDefinition::Mid, TrackDefinition::High})
        GetTempRenderers(tier).clear();
    if (!UpdateCurrentLODSettings()) return;
    for (TrackDefinition tier : {TrackDefinition::Low, TrackDefinition::Mid, TrackDefinition::High})
        GetTempRenderers(tier) = m_TierRenderers[static_cast<std::size_t>(tier)];
    AddCachedRenderers(false);
}

void VehicleLODMapper::SetTierRenderers(TrackDefinition tier, std::vector<Engine::MeshRenderer*> renderers) {
    const auto index = static_cast<std::size_t>(tier);
    if (index < m_TierRenderers.size()) m_TierRenderers[index] = std::move(renderers);
}

}  // namespace Tamsel::Racing
