/*
 * Switches renderers of one grid object's visual on and off, working from two lists that
 * Initialize fills by object name. UpdateTrackConnectorShadows picks the race or the builder rule
 * from the scene context. A third list records what a finish line hid, and the builder update
 * reads it so that showing the holes does not undo that. The lists are snapshots, so Initialize
 * has to run again after the visual changes.
 */
#include "game/grid/GridObjectTrackConnectorsVisualHandler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Renderer.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectComponent.h"
#include "game/rendering/AssetVisual.h"

namespace Tamsel::Racing {

namespace {

float SquaredDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
    const Engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// A reference whose renderer is gone yields null and is left out, so callers use the pointers
// unchecked. They are meant for immediate use, not for keeping.
std::vector<Engine::Renderer*> Live(const std::vector<Engine::Ref<Engine::Renderer>>& list) {
    std::vector<Engine::Renderer*> result;
    for (const auto& ref : list)
        if (Engine::Renderer* renderer = ref.get()) result.push_back(renderer);
    return result;
}

}  // namespace

GridObjectTrackConnectorsVisualHandler::GridObjectTrackConnectorsVisualHandler(GridObject* gridObject)
    : m_GridObject(gridObject) {
    Initialize();
}

void GridObjectTrackConnectorsVisualHandler::Initialize() {
    FindRenderers(m_AllTrackConnectorClasps, TRACK_CONNECTOR_CLASP_NAME);
    FindRenderers(m_AllTrackConnectorShadows, TRACK_CONNECTOR_SHADOW_NAME);
}

void GridObjectTrackConnectorsVisualHandler::FindRenderers(Renderers& list, std::string_view namePart) const {
    const GridObject* gridObject = m_GridObject.get();
    const AssetVisual* visual = gridObject != nullptr ? gridObject->Visual() : nullptr;
    // Returning before the clear keeps the earlier list when there is no visual.
    if (visual == nullptr) return;
    list.clear();
    for (Engine::Renderer* renderer : visual->GetAllAssetsOfBaseType<Engine::Renderer>())
        if (renderer->gameObject()->name().find(namePart) != std::string::npos) list.emplace_back(renderer);
}

void GridObjectTrackConnectorsVisualHandler::UpdateTrackConnectorShadows() {
    const GameSceneContext* context = GameSceneContextWrapperService::SceneContext();
    if (context != nullptr && context->IsRacingMode())
        UpdateVisualsForRaceMode();
    else
        UpdateForBuilder();
}

void GridObjectTrackConnectorsVisualHandler::UpdateVisualsForRaceMode() {
    for (Engine::Renderer* renderer : Live(m_AllTrackConnectorClasps)) renderer->setEnabled(false);
    for (Engine::Renderer* renderer : Live(m_AllTrackConnectorShadows)) renderer->setEnabled(false);
}

void GridObjectTrackConnectorsVisualHandler::UpdateForBuilder() {
    const std::vector<Engine::Renderer*> holes = Live(m_AllTrackConnectorShadows);
    // Showing first resets what an earlier neighbour hid; the pass below then hides what the
    // present neighbours cover. Holes recorded for the finish line are skipped, or they would
    // reappear while it stands there.
    for (Engine::Renderer* hole : holes)
        if (std::none_of(m_FinishLineDisabledRenderers.begin(), m_FinishLineDisabledRenderers.end(),
                         [hole](const auto& hidden) { return hidden.get() == hole; }))
            hole->setEnabled(true);

    GridObject* gridObject = m_GridObject.get();
    if (gridObject == nullptr || holes.empty()) return;
    std::vector<Engine::Vector3> connectors;
    for (const GridObjectComponent* piece : gridObject->GetTrackPieceComponents(true, true))
        piece->AppendConnectedPiecesConnectorPositions(connectors);
    for (const Engine::Vector3& connector : connectors) {
        Engine::Renderer* nearest = nullptr;
        float nearestDistance = NEIGHBOUR_CONNECTOR_SQUARED_DISTANCE;
        for (Engine::Renderer* hole : holes) {
            const float d = SquaredDistance(hole->transform()->position(), connector);
            // The second test lets a first candidate sit exactly on the limit; later ones must be
            // strictly nearer. With holes at squared distances 1.0 and 0.25, the first is taken
            // through that test and the second then replaces it.
            if (d < nearestDistance || (nearest == nullptr && d <= nearestDistance)) {
                nearest = hole;
                nearestDistance = d;
            }
        }
        if (nearest != nullptr) nearest->setEnabled(false);
    }
}

void GridObjectTrackConnectorsVisualHandler::DisableRenderersNearFinishLine(
    const GridObjectComponent* finishLineComponent) {
    // Forgets the earlier record without showing those renderers, so EnableFinishLineRenderers has
    // to run first when a finish line moves.
    m_FinishLineDisabledRenderers.clear();
    if (finishLineComponent == nullptr) return;
    const Engine::Vector3 position = finishLineComponent->transform()->position();
    DisableNearest(m_AllTrackConnectorClasps, position);
    DisableNearest(m_AllTrackConnectorShadows, position);
}

void GridObjectTrackConnectorsVisualHandler::DisableNearest(const Renderers& list, const Engine::Vector3& position) {
    Engine::Renderer* nearest = nullptr;
    // Starting at the limit with a strict comparison leaves out a joint exactly on it: an offset
    // of (3, 0, 3) gives 18 and qualifies, (3, 0, 4) gives 25 and does not.
    float nearestDistance = FINISH_LINE_SQUARED_DISTANCE;
    for (Engine::Renderer* renderer : Live(list)) {
        const float d = SquaredDistance(renderer->transform()->position(), position);
        if (d < nearestDistance) {
            nearest = renderer;
            nearestDistance = d;
        }
    }
    if (nearest == nullptr) return;
    m_FinishLineDisabledRenderers.emplace_back(nearest);
    nearest->setEnabled(false);
}

void GridObjectTrackConnectorsVisualHandler::EnableFinishLineRenderers() {
    // Enables them without regard to neighbours or race mode, so UpdateTrackConnectorShadows has
    // to follow to hide a hole that a neighbour's connector covers.
    for (Engine::Renderer* renderer : Live(m_FinishLineDisabledRenderers)) renderer->setEnabled(true);
    m_FinishLineDisabledRenderers.clear();
}

// Drops the references only; the renderers keep the enabled state they had last.
void GridObjectTrackConnectorsVisualHandler::CleanUp() {
    m_GridObject = nullptr;
    m_AllTrackConnectorClasps.clear();
    m_AllTrackConnectorShadows.clear();
    m_FinishLineDisabledRenderers.clear();
}

std::vector<Engine::Renderer*> GridObjectTrackConnectorsVisualHandler::Clasps() const {
    return Live(m_AllTrackConnectorClasps);
}

std::vector<Engine::Renderer*> GridObjectTrackConnectorsVisualHandler::Shadows() const {
    return Live(m_AllTrackConnectorShadows);
}

}  // namespace Tamsel::Racing
