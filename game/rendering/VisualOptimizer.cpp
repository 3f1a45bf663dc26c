/*
 * Decides which renderers of a visual are switched on, from lists that pair each one with a tier
 * and a group. ListTiers derives the lists from node names; Initialize or InitializeForTray then
 * walks them and sets the enabled flags. Initialize also rebuilds the list of active renderers,
 * first with those shown by tier, then with one tier of car meshes. The other groups stay off
 * there: a caller reads them through GetLODGroups and GetLODRenderers, and
 * OnLODRenderersInitialized adds those enabled since, so it belongs after Initialize.
 */
#include "game/rendering/VisualOptimizer.h"

#include <algorithm>
#include <utility>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/rendering/TierManager.h"

namespace Tamsel::Racing {

namespace {

using TrackDefinition = VisualOptimizer::TrackDefinition;

bool Requested(const std::vector<TrackDefinition>& tiers, TrackDefinition tier) {
    return std::find(tiers.begin(), tiers.end(), tier) != tiers.end();
}

// The track mesh's group, -1, passes this test as well as 1, 2 and so on.
bool InLODGroup(int lod) { return lod != VisualOptimizer::NO_LOD_GROUP && lod != VisualOptimizer::CAR_MESH_LOD_GROUP; }

bool Lower(char c) { return c >= 'a' && c <= 'z'; }
bool Upper(char c) { return c >= 'A' && c <= 'Z'; }

constexpr std::pair<std::string_view, TrackDefinition> kTierWords[] = {
    {"Low", TrackDefinition::Low}, {"Mid", TrackDefinition::Mid}, {"High", TrackDefinition::High}};

}  // namespace

void VisualOptimizer::RendererVisibility::DescribeFields(Engine::FieldTable<RendererVisibility>& fields) {
    fields.Field("Tier", &RendererVisibility::Tier);
    fields.Field("LOD", &RendererVisibility::LOD);
    fields.Field("IncludeInTray", &RendererVisibility::IncludeInTray);
    fields.Field("Renderer", &RendererVisibility::Renderer);
}

void VisualOptimizer::ComponentInclusion::DescribeFields(Engine::FieldTable<ComponentInclusion>& fields) {
    fields.Field("Tier", &ComponentInclusion::Tier);
    fields.Field("GridObjectComponent", &ComponentInclusion::GridObjectComponent);
}

void VisualOptimizer::DescribeFields(Engine::FieldTable<VisualOptimizer>& fields) {
    fields.Field("m_Renderers", &VisualOptimizer::m_Renderers);
    fields.Field("m_Components", &VisualOptimizer::m_Components);
    fields.Field("m_IsShowingSingleTier", &VisualOptimizer::m_IsShowingSingleTier);
    fields.Field("m_Definition", &VisualOptimizer::m_Definition);
}

const std::map<TrackDefinition, VisualOptimizer::FallbackOrder>& VisualOptimizer::FALLBACK_ORDERS() {
    static const std::map<TrackDefinition, FallbackOrder> s_FallbackOrders{
        {TrackDefinition::High, {TrackDefinition::High, TrackDefinition::Mid, TrackDefinition::Low}},
        {TrackDefinition::Mid, {TrackDefinition::Mid, TrackDefinition::High, TrackDefinition::Low}},
        {TrackDefinition::Low, {TrackDefinition::Low, TrackDefinition::Mid, TrackDefinition::High}},
    };
    return s_FallbackOrders;
}

// Tiers are compared by their enum numbers, and starting from Low makes an empty list or one of
// only None give Low's order. Requesting Low and Mid gives Mid, High, Low, so a visual with car
// meshes for Low and High alone shows High, although High was not requested.
VisualOptimizer::FallbackOrder VisualOptimizer::GetTierFallbacks(const std::vector<TrackDefinition>& requestedTiers) {
    TrackDefinition highest = TrackDefinition::Low;
    for (TrackDefinition tier : requestedTiers)
        if (tier != TrackDefinition::None && static_cast<int>(tier) > static_cast<int>(highest)) highest = tier;
    return FALLBACK_ORDERS().at(highest);
}

std::vector<TrackDefinition> VisualOptimizer::GetAdditiveTiers() {
    const GameSceneContext* context = GameSceneContextWrapperService::SceneContext();
    // Without a scene context this test is passed over and the device's setting decides.
    if (context != nullptr && (context->IsBuilderMode() || context->IsBenchmarkMode())) return {TrackDefinition::Low};
    if (Tiers::TierManager::HighEndDecorationDetailsOn())
        return {TrackDefinition::Low, TrackDefinition::Mid, TrackDefinition::High};
    return {TrackDefinition::Low, TrackDefinition::Mid};
}

// The match is case-sensitive, and the start of the name is tried before its end. "Mid_High" is
// therefore Mid, and "Highlight" is None because a lower-case l follows the word. The size test
// comes first so that a name equal to the word never reads a character outside it.
TrackDefinition VisualOptimizer::TierOfName(std::string_view name) {
    for (const auto& [word, tier] : kTierWords)
        if (name.starts_with(word) && (name.size() == word.size() || !Lower(name[word.size()]))) return tier;
    for (const auto& [word, tier] : kTierWords)
        if (name.ends_with(word) && (name.size() == word.size() || !Upper(name[name.size() - word.size() - 1])))
            return tier;
    return TrackDefinition::None;
}

void VisualOptimizer::ListTiers(int lod) {
    // The lambda receives itself as an argument because it cannot name itself to recurse. Entries
    // are appended to whatever the lists already hold.
    const auto visit = [this, lod](const auto& self, const Engine::GameObject& node, TrackDefinition tier) -> void {
        if (tier != TrackDefinition::None)
            for (Engine::Component* component : node.GetComponents<Engine::Component>()) {
                if (auto* renderer = dynamic_cast<Engine::MeshRenderer*>(component))
                    m_Renderers.push_back({tier, lod, tier == DEFAULT_TRACK_TRAY_TIER, renderer});
                else if (auto* behaviour = dynamic_cast<Engine::Behaviour*>(component);
                         behaviour != nullptr && dynamic_cast<ITierExcludable*>(behaviour) != nullptr)
                    m_Components.push_back({tier, behaviour});
            }
        const Engine::Transform* transform = node.transform();
        for (int i = 0; i < transform->childCount(); ++i) {
            const Engine::GameObject& child = *transform->GetChild(i)->gameObject();
            const TrackDefinition own = TierOfName(child.name());
            // A child's own mark replaces the inherited tier for its whole subtree: under a node
            // "High", a child "LowMesh" counts as Low, while an unmarked child "Bolt" stays High.
            self(self, child, own != TrackDefinition::None ? own : tier);
        }
    };
    if (gameObject() != nullptr) visit(visit, *gameObject(), TrackDefinition::None);
}

void VisualOptimizer::LogNeedsRefresh() {
    Engine::Debug::LogError(Format("{0} needs its AssetVisual refreshed", name()), gameObject());
}

// Starts from everything off, so a repeated call with other tiers leaves nothing on from the
// previous one. Entries whose renderer is gone are skipped, and one error is logged however many
// there are.
void VisualOptimizer::Initialize(const std::vector<TrackDefinition>& tiers) {
    bool missing = false;
    for (const RendererVisibility& entry : m_Renderers) {
        if (entry.Renderer.get() == nullptr) {
            missing = true;
            continue;
        }
        entry.Renderer->setEnabled(false);
    }
    m_ActiveRenderers.clear();
    if (missing) LogNeedsRefresh();

    for (const RendererVisibility& entry : m_Renderers) {
        Engine::MeshRenderer* renderer = entry.Renderer.get();
        if (renderer == nullptr) continue;
        // Only group 0 is settled by tier here; renderers of the other groups stay disabled and
        // out of the active list in this pass.
        const bool shown = entry.LOD == NO_LOD_GROUP && Requested(tiers, entry.Tier);
        renderer->setEnabled(shown);
        if (shown) m_ActiveRenderers.emplace_back(renderer);
    }
    // Components are told in both directions, so one left out by an earlier call is brought back
    // when its tier is requested again.
    for (const ComponentInclusion& entry : m_Components)
        if (auto* component = dynamic_cast<ITierExcludable*>(entry.GridObjectComponent.get()))
            component->SetExcludeInTier(!Requested(tiers, entry.Tier));

    const bool hasCarMeshes = std::any_of(m_Renderers.begin(), m_Renderers.end(), [](const RendererVisibility& entry) {
        return entry.LOD == CAR_MESH_LOD_GROUP;
    });
    if (!hasCarMeshes) return;
    TrackDefinition chosen = TrackDefinition::None;
    // The first tier in fallback order that has a car mesh entry wins, and the later ones are not
    // looked at. This keeps car meshes of two tiers from showing at once, even when both tiers
    // were requested.
    for (TrackDefinition tier : GetTierFallbacks(tiers)) {
        const bool present = std::any_of(m_Renderers.begin(), m_Renderers.end(), [tier](const RendererVisibility& e) {
            return e.LOD == CAR_MESH_LOD_GROUP && e.Tier == tier;
        });
        if (present) {
            chosen = tier;
            break;
        }
    }
    for (const RendererVisibility& entry : m_Renderers) {
        if (entry.LOD != CAR_MESH_LOD_GROUP || entry.Tier != chosen || entry.Renderer.get() == nullptr) continue;
        entry.Renderer->setEnabled(true);
        m_ActiveRenderers.push_back(entry.Renderer);
    }
}

// Goes by the tray flag alone, whatever the group or tier. The active renderer list and the
// components' exclusion stay as they were.
void VisualOptimizer::InitializeForTray() {
    bool missing = false;
    for (const RendererVisibility& entry : m_Renderers) {
        if (entry.Renderer.get() == nullptr) {
            missing = true;
            continue;
        }
        entry.Renderer->setEnabled(entry.IncludeInTray);
    }
    if (missing) LogNeedsRefresh();
}

void VisualOptimizer::GetLODRenderers(std::vector<Engine::MeshRenderer*>& renderers, TrackDefinition tier,
                                      int lod) const {
    for (const RendererVisibility& entry : m_Renderers)
        if (entry.LOD == lod && entry.Tier == tier && entry.Renderer.get() != nullptr)
            renderers.push_back(entry.Renderer.get());
}

// The returned reference is to a member that the next call empties and refills, so a caller that
// needs the groups for longer should copy them.
const std::set<int>& VisualOptimizer::GetLODGroups() {
    m_ReusableLODHashSet.clear();
    for (const RendererVisibility& entry : m_Renderers)
        if (InLODGroup(entry.LOD)) m_ReusableLODHashSet.insert(entry.LOD);
    return m_ReusableLODHashSet;
}

void VisualOptimizer::OnLODRenderersInitialized() {
    m_LODRenderersInitialized = true;
    for (const RendererVisibility& entry : m_Renderers) {
        Engine::MeshRenderer* renderer = entry.Renderer.get();
        // Enabled is the test because Initialize left these groups off: one that is on now was
        // switched on afterwards.
        if (renderer == nullptr || !InLODGroup(entry.LOD) || !renderer->enabled()) continue;
        // The search by pointer keeps a renderer from being added twice, so calling this again
        // adds only what has been enabled in the meantime. Renderers disabled since are not
        // removed.
        const bool listed = std::any_of(m_ActiveRenderers.begin(), m_ActiveRenderers.end(),
                                        [renderer](const auto& active) { return active.get() == renderer; });
        if (!listed) m_ActiveRenderers.emplace_back(renderer);
    }
}

}  // namespace Tamsel::Racing
