/*
 * Distributes mesh renderers over the levels of an engine LOD group in two stages. Initialize
 * first makes sure that there is a group and copies the stage's setting into empty levels plus a
 * parallel list of tiers. When the optimized visuals arrive, each optimizer group is sorted into
 * three temporary tier lists, from which AddCachedRenderers fills the levels. The setting must be
 * applied before that, since without levels there is nothing to fill.
 */
#include "game/grid/components/LODMapper.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/utilities/DelayCall.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/grid/files/IGridStage.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/LODSetting.h"
#include "game/rendering/VisualOptimizer.h"

namespace Tamsel::Racing::Grids::Component {

void LODMapper::DescribeFields(Engine::FieldTable<LODMapper>& fields) {
    fields.Field("m_LODGroup", &LODMapper::m_LODGroup);
}

const std::map<LODMapper::TrackDefinition, LODMapper::FallbackOrder>& LODMapper::FALLBACK_ORDERS() {
    return VisualOptimizer::FALLBACK_ORDERS();
}

void LODMapper::Initialize(GridObject* gridObject) {
    // Virtual, so a derived mapper can supply its own settings. It runs before the base class is
    // initialized and therefore works from the parameter, not from m_GridObject.
    InitializeLODSettings(gridObject);
    GridObjectComponent::Initialize(gridObject);
}

void LODMapper::InitializeLODSettings(GridObject* gridObject) {
    if (gridObject == nullptr) return;
    if (m_LODGroup.get() == nullptr) {
        ::Tamsel::Debugging::Detamsel::LogWarning(
            LOG_TAG,
            "The asset of " + gridObject->ItemID() + " has no level-of-detail group; one is added at run time.",
            gridObject);
        m_LODGroup = AddLODGroupComponent(gridObject);
    }
    const Grids::IGridStage* stage = RacingServices::Get<Grids::IGridStage>();
    // Without a stage, null is passed and ApplyLODSetting leaves the group and the level lists as
    // they are.
    ApplyLODSetting(stage != nullptr ? stage->GridLODSetting() : nullptr);
}

void LODMapper::ApplyLODSetting(const LODSetting* setting) {
    if (setting == nullptr || m_LODGroup.get() == nullptr) return;
    m_LODGroup->animateCrossFading = setting->CrossFade();
    m_LODGroup->fadeMode = Engine::LODFadeMode::None;
    // Each level starts with its height and no renderers, which also drops those hung on it under
    // an earlier setting. m_LODs and m_Levels are matched by index, so they are replaced together.
    m_LODs.clear();
    for (float height : setting->Levels()) m_LODs.emplace_back(height, std::vector<Engine::Ref<Engine::Renderer>>{});
    m_LODGroup->SetLODs(m_LODs);
    m_Levels = setting->LODLevels();
}

Engine::LODGroup* LODMapper::AddLODGroupComponent(GridObject* gridObject) {
    if (gridObject == nullptr || gridObject->gameObject() == nullptr) return nullptr;
    return gridObject->gameObject()->GetOrAddComponent<Engine::LODGroup>();
}

void LODMapper::OnOptimizedVisualsLoaded(VisualOptimizer* visualOptimizer) {
    if (visualOptimizer == nullptr) return;
    const std::set<int> groups = visualOptimizer->GetLODGroups();  // a copy: the optimizer reuses its set
    for (int group : groups) {
        for (TrackDefinition tier : {TrackDefinition::High, TrackDefinition::Mid, TrackDefinition::Low}) {
            std::vector<Engine::MeshRenderer*>& list = GetTempRenderers(tier);
            // The lists are reused for each group. Left uncleared, they would hang the renderers
            // of the previous group on the levels a second time.
            list.clear();
            visualOptimizer->GetLODRenderers(list, tier, group);
        }
        // Called once per group, so that the fallback is chosen for each group separately: one
        // that has only Mid renderers shows them even where another group has High ones.
        AddCachedRenderers(true);
    }
    // Tells the optimizer that its renderers have been handed over, after the last group has been
    // read.
    visualOptimizer->OnLODRenderersInitialized();
}

std::vector<Engine::MeshRenderer*>& LODMapper::GetTempRenderers(TrackDefinition definition) {
    switch (definition) {
        case TrackDefinition::High:
            return m_TempHighRenderers;
        case TrackDefinition::Mid:
            return m_TempMidRenderers;
        default:
            return m_TempLowRenderers;
    }
}

// Returns a reference to one of the temporary lists, or to a shared empty one, so the result is
// good only until that list is next cleared or refilled.
const std::vector<Engine::MeshRenderer*>& LODMapper::GetCachedRenderers(TrackDefinition definition) {
    static const std::vector<Engine::MeshRenderer*> s_NoLODRenderers;
    auto order = FALLBACK_ORDERS().find(definition);
    if (order == FALLBACK_ORDERS().end()) return s_NoLODRenderers;  // a level that shows no tier
    for (TrackDefinition tier : order->second) {
        const std::vector<Engine::MeshRenderer*>& renderers = GetTempRenderers(tier);
        if (!renderers.empty()) return renderers;
    }
    const std::string itemId = m_GridObject.get() != nullptr ? m_GridObject->ItemID() : gameObject()->name();
    ::Tamsel::Debugging::Detamsel::LogWarning(LOG_TAG, "No LOD assets found for GridObject " + itemId + "!!!", this);
    return s_NoLODRenderers;
}

void LODMapper::AddCachedRenderers(bool enableRenderers) {
    if (m_LODGroup.get() == nullptr) return;
    bool appended = false;
    // Guards the indexing when the two lists differ in length: with three levels and two tiers,
    // the third level gets no renderers.
    const std::size_t count = std::min(m_LODs.size(), m_Levels.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::vector<Engine::MeshRenderer*>& renderers = GetCachedRenderers(m_Levels[i]);
        for (Engine::MeshRenderer* renderer : renderers) {
            if (enableRenderers) renderer->setEnabled(true);
            // Appends, so the groups add up in a level. One renderer can also land in several
            // levels: if only Mid is filled, each level whose fallback order reaches Mid gets the
            // same renderers.
            m_LODs[i].renderers.emplace_back(renderer);
            appended = true;
        }
    }
    if (!appended) return;
    // The group is given the whole updated list again, as the changes above were made to this
    // component's copy.
    m_LODGroup->SetLODs(m_LODs);
    // At most one recalculation is pending. Three groups added in a row cancel the first two
    // calls, and the bounds are computed once.
    CancelBoundsRecalculation();
    Engine::Ref<Engine::LODGroup> group = m_LODGroup;
    m_DelayedCallId = ::Tamsel::Utilities::DelayCall::BySeconds(Engine::Time::deltaTime(), [this, group]() {
        // Writes to this component, so the call has to be cancelled before the component goes
        // away. The group is held in a reference of its own and tested, as it may be destroyed
        // during the delay.
        m_DelayedCallId = -1;
        if (group.get() != nullptr) group->RecalculateBounds();
    });
}

void LODMapper::CacheRenderersFromVisuals(AssetVisual* visual, std::vector<Engine::MeshRenderer*>& renderers) {
    if (visual == nullptr) return;
    for (Engine::MeshRenderer* renderer : visual->GetAllAssetsOfType<Engine::MeshRenderer>())
        renderers.push_back(renderer);
}

void LODMapper::CancelBoundsRecalculation() {
    if (m_DelayedCallId != -1) ::Tamsel::Utilities::DelayCall::CancelWithID(m_DelayedCallId);
    // -1 stands for no pending call, which lets this method be called at any time.
    m_DelayedCallId = -1;
}

void LODMapper::CleanUp() {
    GridObjectComponent::CleanUp();
    m_TempLowRenderers.clear();
    m_TempMidRenderers.clear();
    m_TempHighRenderers.clear();
    CancelBoundsRecalculation();
}

}  // namespace Tamsel::Racing::Grids::Component
