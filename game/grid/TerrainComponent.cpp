#include "game/grid/TerrainComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/Tile.h"
#include "game/rendering/AssetVisual.h"

namespace Tamsel::Racing {

namespace {

/// The mesh renderer on the visual's child of that name, or null.
Engine::MeshRenderer* ChildRenderer(const AssetVisual* visual, std::string_view name) {
    if (visual == nullptr) return nullptr;
    for (Engine::MeshRenderer* renderer : visual->GetComponentsInChildren<Engine::MeshRenderer>(true))
        if (renderer->gameObject()->name() == name) return renderer;
    return nullptr;
}

int Remainder(int dividend, int divisor) { return dividend % divisor; }  // keeps the dividend's sign

}  // namespace

// --- MeshToggleContext

eMeshToggleContext MeshToggleContext::GetToggleContext() {
    const GameSceneContext* context = GameSceneContextWrapperService::SceneContext();
    if (context == nullptr) return eToggleContext::NONE;
    if (context->IsBuilderMode() || context->IsBenchmarkMode()) return eToggleContext::BUILDER;
    if (context->IsRacingMode()) return eToggleContext::RACE;
    return eToggleContext::NONE;
}

void MeshToggleContext::DescribeFields(Engine::FieldTable<MeshToggleContext>& f) {
    f.Field("m_ToggleContext", &MeshToggleContext::m_ToggleContext);
    f.Field("m_HideMeshOnSolidTerrain", &MeshToggleContext::m_HideMeshOnSolidTerrain);
    f.Field("m_HideMeshOnLiquidTerrain", &MeshToggleContext::m_HideMeshOnLiquidTerrain);
}

void ToggleableMeshData::DescribeFields(Engine::FieldTable<ToggleableMeshData>& f) {
    f.Field("m_MeshName", &ToggleableMeshData::m_MeshName);
    f.Field("m_ContextsToHideMesh", &ToggleableMeshData::m_ContextsToHideMesh);
}

// --- TerrainComponent

bool TerrainComponent::IsLiquidTerrain(eTerrainType terrainType) {
    return std::find(std::begin(LIQUID_TERRAINS), std::end(LIQUID_TERRAINS), terrainType) != std::end(LIQUID_TERRAINS);
}

void TerrainComponent::Initialize(GridObject* gridObject) {
    if (m_TerrainType == eTerrainType::NONE) m_TerrainType = eTerrainType::DERBY_GROUND;
    m_CurrentToggleContext = MeshToggleContext::GetToggleContext();
    GridObjectComponent::Initialize(gridObject);
}

void TerrainComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    ReturnVisual(m_TerrainType);
}

void TerrainComponent::OnObjectPlacedOnGrid() {
    GridObjectComponent::OnObjectPlacedOnGrid();
    if (m_FirstTimeDroppedOnGrid) GetQuad();
    m_FirstTimeDroppedOnGrid = false;
}

void TerrainComponent::OnPostObjectRemovedFromGrid() {
    GridObjectComponent::OnPostObjectRemovedFromGrid();
    if (m_TerrainType == eTerrainType::DERBY_GROUND) return;
    const GridObject* owner = OwnerGridObject();
    if (owner == nullptr || !owner->IsSelected()) return;
    const Engine::Vector3 previous = owner->PreviousPlacedPosition();
    if (!(std::isnan(previous.x) || std::isnan(previous.y) || std::isnan(previous.z))) return;
    SwapTerrain(m_TerrainType, true);
}

float TerrainComponent::TerrainHeight() const {
    const Engine::Transform* t = transform();
    return (t->position() + t->up() * m_TerrainHeight).y;
}

void TerrainComponent::SetVisuals(AssetVisual* visual, AssetVisual* decoration) {
    m_CurrentVisual = visual;
    m_CurrentDecorationVisual = decoration;
}

void TerrainComponent::GetQuad() {
    AssetVisual* visual = m_CurrentVisual.get();
    const GridObject* owner = OwnerGridObject();
    if (visual == nullptr || (owner != nullptr && owner->IsSelected())) return;
    const TerrainPool* pool = RacingServices::Get<TerrainPool>();
    if (pool == nullptr) return;
    Engine::Vector2Int corner = pool->GetAtlasTopLeftCorner(m_TerrainType);
    const Engine::Vector2Int size = pool->GetAtlasTerrainSize(m_TerrainType);
    const GridHandler* handler = RacingServices::Get<GridHandler>();
    if (IsLiquidTerrain(m_TerrainType) && handler != nullptr) {
        const Engine::Transform* anchor = owner != nullptr ? owner->GridAnchor() : nullptr;
        const auto [x, y] =
            handler->GetTileCoordinates(anchor != nullptr ? anchor->position() : transform()->position());
        const Grid* grid = handler->GetGrid();
        const int depth = grid != nullptr ? grid->Attributes().m_GridDepth : 0;
        corner.y += Remainder(depth - 1 - y, 2);
        corner.x += Remainder(x, 2);
    } else {
        if (size.x > 1) corner.x += Engine::Random::Range(0, size.x);
        if (size.y > 1) corner.y += Engine::Random::Range(0, size.y);
    }
    RefreshTerrainTopVisibility(visual, false);
    if (Engine::MeshRenderer* quad = ChildRenderer(visual, QUAD_RENDERER_NAME))
        if (auto* filter = quad->GetComponent<Engine::MeshFilter>())
            filter->setSharedMesh(pool->GetQuad(corner.x, corner.y));
}

void TerrainComponent::RefreshTerrainTopVisibility(AssetVisual* assetVisual, bool revert) {
    const bool liquid = IsLiquidTerrain(m_TerrainType);
    for (const ToggleableMeshData& data : m_ToggleableMeshDatas) {
        const auto context =
            std::find_if(data.m_ContextsToHideMesh.begin(), data.m_ContextsToHideMesh.end(),
                         [&](const MeshToggleContext& c) { return c.m_ToggleContext == m_CurrentToggleContext; });
        if (context == data.m_ContextsToHideMesh.end()) continue;
        Engine::MeshRenderer* renderer = ChildRenderer(assetVisual, data.m_MeshName);
        if (renderer == nullptr) continue;
        const bool hidden =
            (context->m_HideMeshOnLiquidTerrain && liquid) || (context->m_HideMeshOnSolidTerrain && !liquid);
        renderer->setEnabled(!hidden || revert);
    }
}

Engine::MeshRenderer* TerrainComponent::GetQuadRenderer() const {
    return ChildRenderer(m_CurrentVisual.get(), QUAD_RENDERER_NAME);
}

void TerrainComponent::SetVisualEnabled(bool isEnabled) { gameObject()->SetActive(isEnabled); }

void TerrainComponent::ReturnVisual(eTerrainType terrainType) {
    RefreshTerrainTopVisibility(m_CurrentVisual.get(), true);
    m_OnReturnVisual.Invoke(this);
    if (GridObject* owner = OwnerGridObject()) {
        // The pooled visual leaves the object: its renderers go back to their shared materials.
        if (const AssetVisual* visual = m_CurrentVisual.get()) {
            std::vector<Engine::Renderer*> renderers;
            for (Engine::MeshRenderer* renderer : visual->GetAllAssetsOfType<Engine::MeshRenderer>())
                renderers.push_back(renderer);
            owner->RemoveVisualRenderers(renderers);
        }
        if (TerrainPool* pool = RacingServices::Get<TerrainPool>()) {
            pool->ReturnAssetVisual(terrainType, m_CurrentVisual.get());
            pool->ReturnDecoration(terrainType, m_CurrentDecorationVisual.get());
        }
    }
    m_CurrentVisual = nullptr;
    m_CurrentDecorationVisual = nullptr;
}

void TerrainComponent::SwapTerrain(eTerrainType terrainType, bool refreshVisuals) {
    const eTerrainType previous = m_TerrainType;
    m_TerrainType = terrainType;
    if (refreshVisuals) {
        TerrainPool* pool = RacingServices::Get<TerrainPool>();
        if (m_CurrentVisual.get() != nullptr && pool != nullptr && pool->HasDifferentVisuals(previous, terrainType)) {
            ReturnVisual(previous);
        } else if (previous != terrainType) {
            if (pool != nullptr) pool->ReturnDecoration(terrainType, m_CurrentDecorationVisual.get());
            m_CurrentDecorationVisual = nullptr;
        }
        GetQuad();
    }
    if (GridObject* owner = OwnerGridObject()) owner->OnTerrainSwapped(this);
}

void TerrainComponent::TransferTerrain(TerrainComponent* terrainToOverwrite, Tile* /*tile*/) {
    if (terrainToOverwrite == nullptr) return;
    GridObject* target = terrainToOverwrite->OwnerGridObject();
    if (target == nullptr) return;
    target->RemoveGridObjectComponent(terrainToOverwrite);
    Engine::Object::Destroy(terrainToOverwrite);
    CleanUp();
    if (GridObject* own = OwnerGridObject()) own->RemoveGridObjectComponent(this);
    target->AddGridObjectComponent(this, true, true);
    transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
    target->OnTerrainTransferred(this);
}

void TerrainComponent::DescribeFields(Engine::FieldTable<TerrainComponent>& f) {
    f.Field("m_FreeFormObjectAnchor", &TerrainComponent::m_FreeFormObjectAnchor);
    f.Field("m_TerrainType", &TerrainComponent::m_TerrainType);
    f.Field("m_ToggleableMeshDatas", &TerrainComponent::m_ToggleableMeshDatas);
    f.Field("m_TerrainPoolData", &TerrainComponent::m_TerrainPoolData);
    f.Field("m_TerrainHeight", &TerrainComponent::m_TerrainHeight);
    f.Field("m_EditorVisual", &TerrainComponent::m_EditorVisual);
    f.Field("m_CurrentVisual", &TerrainComponent::m_CurrentVisual);
    f.Field("m_CurrentDecorationVisual", &TerrainComponent::m_CurrentDecorationVisual);
}

// --- DecorationTerrainOverride

void DecorationTerrainOverride::OnObjectPlacedOnGrid() {
    GridObjectComponent::OnObjectPlacedOnGrid();
    const GridObject* owner = OwnerGridObject();
    if (owner == nullptr || owner->AssociatedTiles().empty()) return;
    Tile* tile = owner->AssociatedTiles().front().get();
    if (tile == nullptr) return;
    m_Tile = tile;
    m_PreviousTerrainType = tile->TerrainType();
    tile->SetTerrainType(m_OverrideTerrainType);
    const AssetVisual* objectVisual = owner->Visual();
    Engine::Transform* t = objectVisual != nullptr ? objectVisual->transform() : transform();
    Engine::Vector3 position = t->position();
    position.y = tile->GetTerrainHeight();
    t->setPosition(position);
    tile->SetIsLocked(true);
    if (Racing::TerrainVisual* visual = tile->TerrainVisual()) visual->gameObject()->SetActive(false);
}

void DecorationTerrainOverride::OnObjectRemovedFromGrid() {
    GridObjectComponent::OnObjectRemovedFromGrid();
    Tile* tile = m_Tile.get();
    if (tile == nullptr) return;
    if (Racing::TerrainVisual* visual = tile->TerrainVisual()) visual->gameObject()->SetActive(true);
    tile->SetIsLocked(false);  // a locked tile refuses the restore
    tile->SetTerrainType(m_PreviousTerrainType);
    m_Tile = nullptr;
}

void DecorationTerrainOverride::DescribeFields(Engine::FieldTable<DecorationTerrainOverride>& f) {
    f.Field("m_OverrideTerrainType", &DecorationTerrainOverride::m_OverrideTerrainType);
    f.Field("m_PreviousTerrainType", &DecorationTerrainOverride::m_PreviousTerrainType);
}

}  // namespace Tamsel::Racing
