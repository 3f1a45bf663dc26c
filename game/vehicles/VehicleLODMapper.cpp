/*
 * Sorts the meshes under a car's visual into low, mid and high lists and hangs them on the detail
 * levels of the running scene. Initialize gathers the renderers once and stores them per tier;
 * UpdateLODRenderers then picks the level definitions for the scene and copies the stored lists
 * into the base class's working lists. Because the stored lists survive a refresh, the levels can
 * be rebuilt without walking the visual again. They hold plain pointers that own nothing, and
 * CleanUp drops them.
 */
#include "game/vehicles/VehicleLODMapper.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleLowPolyMeshesHandler.h"

namespace Tamsel::Racing {

void VehicleLODMapper::DescribeFields(Engine::FieldTable<VehicleLODMapper>& fields) {
    fields.Field("m_LODSetting", &VehicleLODMapper::m_LODSetting);
    fields.Field("m_BuilderModeLODTierDefinitions", &VehicleLODMapper::m_BuilderModeLODTierDefinitions);
    fields.Field("m_RacingModeLODTierDefinitions", &VehicleLODMapper::m_RacingModeLODTierDefinitions);
}

void VehicleLODMapper::InitializeLODSettings(GridObject* /*gridObject*/) {}

void VehicleLODMapper::Initialize(GridObject* gridObject) {
    LODMapper::Initialize(gridObject);
    const VehicleComponent* car = GetComponent<VehicleComponent>();
    const Engine::GameObject* visual = car != nullptr ? car->Visual() : nullptr;
    if (visual == nullptr) return;
    // The skin is looked up by the name of the car's id, so it must equal an entry's m_SkinID
    // exactly.
    const std::string skin(Engine::EnumName(car->VehicleID()));
    const std::vector<VehicleLowPolyMeshesHandler*> lowPolys =
        visual->GetComponentsInChildren<VehicleLowPolyMeshesHandler>(true);
    std::vector<Engine::MeshRenderer*> lowPolyRenderers;
    std::vector<Engine::MeshRenderer*> current;
    for (VehicleLowPolyMeshesHandler* lowPoly : lowPolys) {
        // The renderers of every skin are collected, not only the current one's; otherwise another
        // skin's low-polygon meshes would pass for detailed ones below.
        for (const auto& data : lowPoly->m_LowPolySkinMeshDatas)
            for (const auto& renderer : data.m_Renderers) lowPolyRenderers.push_back(renderer.get());
        lowPoly->Initialize(false);
        lowPoly->UpdateCurrentSkinMeshData(skin);
        if (const auto* renderers = lowPoly->CurrentLowPolyRenderers())
            for (const auto& renderer : *renderers)
                if (renderer.get() != nullptr) current.push_back(renderer.get());
    }
    std::vector<Engine::MeshRenderer*> detailed;
    for (Engine::MeshRenderer* renderer : visual->GetComponentsInChildren<Engine::MeshRenderer>(true))
        if (std::find(lowPolyRenderers.begin(), lowPolyRenderers.end(), renderer) == lowPolyRenderers.end())
            detailed.push_back(renderer);
    // A car with no low-polygon meshes for its skin uses its detailed ones at the low levels too,
    // so those levels are not left without meshes.
    SetTierRenderers(TrackDefinition::Low, current.empty() ? detailed : current);
    SetTierRenderers(TrackDefinition::Mid, detailed);
    SetTierRenderers(TrackDefinition::High, std::move(detailed));
    UpdateLODRenderers();
    // Without detail levels (a scene of neither kind) the low-polygon skin stays hidden.
    const bool levelled = !Levels().empty();
    // This has to follow UpdateLODRenderers, since the levels it asks about are set there. The
    // argument true means hide, not show.
    for (VehicleLowPolyMeshesHandler* lowPoly : lowPolys) {
        if (levelled)
            lowPoly->AssignNewSkin(skin);
        else
            lowPoly->UpdateLowPolyMeshesVisibility(true);
    }
}

void VehicleLODMapper::CleanUp() {
    LODMapper::CleanUp();
    for (auto& tier : m_TierRenderers) tier.clear();
    const VehicleComponent* car = GetComponent<VehicleComponent>();
    if (const Engine::GameObject* visual = car != nullptr ? car->Visual() : nullptr)
        for (VehicleLowPolyMeshesHandler* lowPoly : visual->GetComponentsInChildren<VehicleLowPolyMeshesHandler>(true))
            lowPoly->CleanUp();
}

bool VehicleLODMapper::UpdateCurrentLODSettings() {
    const GameSceneContext* context = GameSceneContextWrapperService::SceneContext();
    if (context == nullptr) return false;
    const std::vector<sTierDefinition>* definitions = nullptr;
    // Racing is asked first, so it wins if a context should answer yes to both questions.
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
    // Emptied before the scene is checked, so an early return leaves no renderers of an earlier
    // scene in the working lists.
    for (TrackDefinition tier : {TrackDefinition::Low, TrackDefinition::Mid, TrackDefinition::High})
        GetTempRenderers(tier).clear();
    if (!UpdateCurrentLODSettings()) return;
    // Copied rather than moved: the next refresh reads m_TierRenderers again.
    for (TrackDefinition tier : {TrackDefinition::Low, TrackDefinition::Mid, TrackDefinition::High})
        GetTempRenderers(tier) = m_TierRenderers[static_cast<std::size_t>(tier)];
    AddCachedRenderers(false);
}

void VehicleLODMapper::SetTierRenderers(TrackDefinition tier, std::vector<Engine::MeshRenderer*> renderers) {
    const auto index = static_cast<std::size_t>(tier);
    // A tier value beyond High has no slot and is ignored; a negative one turns into a huge index
    // and is ignored as well.
    if (index < m_TierRenderers.size()) m_TierRenderers[index] = std::move(renderers);
}

}  // namespace Tamsel::Racing
