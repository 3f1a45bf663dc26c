/*
 * Fits the island's scenery to the grid and brings in its shore props asynchronously. Initialize
 * places the sides and quads at once, then starts two loads; each finished load leads to an
 * instantiation, whose callback hangs the props under their anchor and collects their renderers.
 * Because that last step can come after CleanUp, both share the m_IsCleanedUp flag, which decides
 * whether late props are kept or destroyed.
 */
#include "game/grid/Island.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Renderer.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/Grid.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/TierManager.h"

namespace Tamsel::Racing {

void Island::Initialize() {
    SerializedRacingService::Initialize();
    // Cleared before the loads start, so that after an earlier clean-up the new props are not
    // taken for late ones and destroyed.
    m_IsCleanedUp = false;
    FitToGrid();
    LoadExtraProps();
    RefreshWaterEdgeGlows();
}

void Island::FitToGrid() {
    const Grid* grid = RacingServices::Get<Grid>();
    // Without a grid service the sides and quads stay where the scene put them.
    if (grid == nullptr) return;
    const Engine::Vector3 center = grid->GetGridCenter();
    const Engine::Vector3 size = grid->GetGridSize();
    // Moves a side in x and z only and keeps its height; a side that is not set is skipped.
    const auto place = [](const Engine::Ref<Engine::Transform>& side, float x, float z) {
        if (Engine::Transform* t = side.get()) t->setPosition({x, t->position().y, z});
    };
    // The sides lie half the grid's size from its centre: with centre x 10 and size x 20, left
    // goes to 0 and right to 20.
    place(m_LeftSide, center.x - size.x / 2.0f, center.z);
    place(m_RightSide, center.x + size.x / 2.0f, center.z);
    place(m_BottomSide, center.x, center.z - size.z / 2.0f);
    place(m_TopSide, center.x, center.z + size.z / 2.0f);
    for (const auto& ref : m_ScaleQuads)
        if (Engine::Transform* quad = ref.get()) {
            const Engine::Vector3 scale = quad->localScale();
            // Only the local x scale changes. It becomes the grid's width itself, so the quad
            // matches the grid when it is one unit wide and its parents are unscaled.
            quad->setLocalScale({size.x, scale.y, scale.z});
        }
}

void Island::LoadExtraProps() {
    if (Tiers::TierManager::IsLowMemoryDevice()) return;
    // One callback serves both sides. It recognises the side by comparing the loaded handle's
    // address with the two members, so the handle must be stored in its member by the time the
    // callback runs.
    const AssetLoader::HandleCallback onLoaded(this, [this](Tamsel::Assets::IAssetHandle<Engine::GameObject>& loaded) {
        for (const AssetLoader::HandlePtr& handle : {m_LeftSideExtraPropsLoader, m_RightSideExtraPropsLoader})
            if (handle.get() == &loaded) OnExtraPropsLoaded(handle);
    });
    m_LeftSideExtraPropsLoader = AssetLoaderExtension::Load(this, LEFT_SIDE_EXTRA_PROPS_KEY, onLoaded);
    m_RightSideExtraPropsLoader = AssetLoaderExtension::Load(this, RIGHT_SIDE_EXTRA_PROPS_KEY, onLoaded);
}

void Island::OnExtraPropsLoaded(const AssetLoader::HandlePtr& handle) {
    // The side is settled here and captured as a bool, so the later instantiation callback does
    // not depend on the handle members.
    const bool left = handle == m_LeftSideExtraPropsLoader;
    AssetLoaderExtension::InstantiateAssetAsync(
        this, handle, [this, left](Engine::GameObject* node, const auto&) { OnExtraPropsInstantiated(node, left); });
}

void Island::OnExtraPropsInstantiated(Engine::GameObject* node, bool left) {
    if (node == nullptr) return;
    if (m_IsCleanedUp) {
        // The island is gone: nothing would ever destroy the late props.
        Engine::Object::Destroy(node);
        return;
    }
    Engine::Transform* anchor = (left ? m_LeftSideExtraPropsAnchor : m_RightSideExtraPropsAnchor).get();
    node->transform()->SetParent(anchor, false);
    (left ? m_LeftSideExtraPropsNode : m_RightSideExtraPropsNode) = node;
    // The node is stored before this check, so props without an AssetVisual are still destroyed by
    // CleanUp; they just add no renderers.
    AssetVisual* visual = node->GetComponent<AssetVisual>();
    (left ? m_LeftSideExtraProps : m_RightSideExtraProps) = visual;
    if (visual == nullptr) return;
    for (Engine::Renderer* renderer : visual->GetAllAssetsOfBaseType<Engine::Renderer>())
        m_AboveGroundRenderers.emplace_back(renderer);
}

// Only ever switches glows off. Without a scene context, outside racing mode or with high-end
// transparent renderers enabled, they keep the state they have.
void Island::RefreshWaterEdgeGlows() {
    const GameSceneContext* context = GameSceneContextWrapperService::SceneContext();
    if (context == nullptr || !context->IsRacingMode() || Tiers::TierManager::GetEnableHighEndTransparentRenderers())
        return;
    for (const auto& ref : m_WaterEdgeGlows)
        if (Engine::GameObject* glow = ref.get()) glow->SetActive(false);
}

void Island::CleanUp() {
    SerializedRacingService::CleanUp();
    // Set before the props are destroyed, so an instantiation that completes from here on destroys
    // its node instead of storing it.
    m_IsCleanedUp = true;
    for (auto* node : {&m_LeftSideExtraPropsNode, &m_RightSideExtraPropsNode}) {
        if (Engine::GameObject* props = node->get()) Engine::Object::Destroy(props);
        *node = nullptr;
    }
    m_LeftSideExtraProps = nullptr;
    m_RightSideExtraProps = nullptr;
    // The handles are given back after the props made from them have been destroyed; a side that
    // never loaded has no handle to unload.
    for (auto* handle : {&m_LeftSideExtraPropsLoader, &m_RightSideExtraPropsLoader})
        if (*handle) AssetLoaderExtension::Unload(this, *handle);
    m_AboveGroundRenderers.clear();
}

void Island::SetSides(Engine::Transform* left, Engine::Transform* right, Engine::Transform* top,
                      Engine::Transform* bottom) {
    m_LeftSide = left;
    m_RightSide = right;
    m_TopSide = top;
    m_BottomSide = bottom;
}

void Island::SetScaleQuads(const std::vector<Engine::Transform*>& quads) {
    m_ScaleQuads.assign(quads.begin(), quads.end());
}

void Island::SetExtraPropsAnchors(Engine::Transform* left, Engine::Transform* right) {
    m_LeftSideExtraPropsAnchor = left;
    m_RightSideExtraPropsAnchor = right;
}

void Island::SetWaterEdgeGlows(const std::vector<Engine::GameObject*>& glows) {
    m_WaterEdgeGlows.assign(glows.begin(), glows.end());
}

// Lists only what a scene can set. Handles, prop nodes and the clean-up flag are run-time state
// and stay out.
void Island::DescribeFields(Engine::FieldTable<Island>& f) {
    f.Field("m_LeftSide", &Island::m_LeftSide);
    f.Field("m_RightSide", &Island::m_RightSide);
    f.Field("m_TopSide", &Island::m_TopSide);
    f.Field("m_BottomSide", &Island::m_BottomSide);
    f.Field("m_ScaleQuads", &Island::m_ScaleQuads);
    f.Field("m_LeftSideExtraPropsAnchor", &Island::m_LeftSideExtraPropsAnchor);
    f.Field("m_RightSideExtraPropsAnchor", &Island::m_RightSideExtraPropsAnchor);
    // The renderers of the loaded shore props are appended to whatever the scene lists here.
    f.Field("m_AboveGroundRenderers", &Island::m_AboveGroundRenderers);
    f.Field("m_WaterEdgeGlows", &Island::m_WaterEdgeGlows);
}

}  // namespace Tamsel::Racing
