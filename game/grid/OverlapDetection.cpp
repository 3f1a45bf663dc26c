/*
 * Tests what lies under a dragged or turned decoration and acts on the answer. A select, move or
 * turn puts the visual on private material copies; a move or turn then runs UpdateHighlightColor,
 * which gathers nearby decorations from the grid, gives each an identifier, has the overlap camera
 * render the capture areas and turns the green values it read back into decorations. The hits stay
 * in m_OverlappedDecorations until the next test or until release, when OnPlacementEnd destroys
 * them. Material copies outlive a drag, so values written to them must be set again or cleared
 * before they are next shown.
 */
#include "game/grid/OverlapDetection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/Tile.h"
#include "game/rendering/VFXHandler.h"

namespace Tamsel::Racing::Grids::Component {

namespace {

constexpr std::string_view kOverlapNotRestored =
    "--- Decoration {0} did not properly restore its original materials ---";
constexpr std::string_view kOverlapRenderersLeft =
    "--- Decoration {0} has {1} renderers that did not have an original material to restore to ---";
// Identifier for the dragged object's own copies. The last nearby decoration also gets 1.0, but
// the two cannot be confused because the camera leaves the parent's renderers out of the picture.
constexpr float kOverlapFirstDecorationID = 1.0f;

// Null when the scene's context holds no overlap camera; the test then reports neither track nor
// decorations.
BuilderMode::OverlapCamera* SceneOverlapCamera() {
    const auto* holder = GameSceneContextWrapperService::SceneContextAs<BuilderMode::IOverlapCameraHolder>();
    return holder != nullptr ? holder->GetOverlapCamera() : nullptr;
}

// Linear search that keeps the order of first meeting. UpdateHighlightColor relies on both
// properties: a decoration's position in the list determines its identifier, so a duplicate would
// use up two of them.
template <typename T>
void OverlapAddOnce(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

OverlapDetection::OverlapDetection() = default;
OverlapDetection::~OverlapDetection() = default;

// --- Hooks

void OverlapDetection::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    RecordMeshFilters();
}

void OverlapDetection::CleanUp() {
    // Must run before m_MeshFilters is cleared, because the restore walks those filters to reset
    // the render bounds.
    RestoreMaterials(true);
    m_MeshFilters.clear();
    m_OverlappedDecorations.clear();
    m_DecorationList.clear();
    m_SurroundingTiles.clear();
    m_SurroundingTilesAndNeighbours.clear();
    GridObjectComponent::CleanUp();
}

void OverlapDetection::OnSelected() {
    // A drag can report selection and rotation repeatedly. Without this guard the second call
    // would find the renderers still on their copies and log the not-restored warning;
    // OnPlacementEnd lifts it again.
    if (m_IsSelected) return;
    m_IsSelected = true;
    SetDuplicateMaterials(kOverlapFirstDecorationID);
}

void OverlapDetection::OnObjectSelected() { OnSelected(); }

void OverlapDetection::OnObjectMoved() {
    // Covers a move that arrives without a selection before it, when no copies have been made yet.
    if (m_ReplacementMaterials.empty() && m_ReplacedRenderers.empty()) SetDuplicateMaterials(kOverlapFirstDecorationID);
    SetHeight(HeightOffset());
    UpdateHighlightColor();
}

void OverlapDetection::OnObjectRotated() {
    OnSelected();
    // Turning drops the attachment height to zero, so the plain -HELD_HEIGHT set on the copies
    // agrees with what HeightOffset() gives the camera during the test.
    if (GridObject* owner = m_GridObject.get()) owner->SetFreeFormAttachmentHeight(0.0f);
    SetHeight(-HELD_HEIGHT);
    UpdateHighlightColor();
}

void OverlapDetection::OnObjectDeselected() {
    GridObjectComponent::OnObjectDeselected();
    if (GridObject* owner = m_GridObject.get()) {
        if (VFXHandler* vfx = RacingServices::Get<VFXHandler>())
            vfx->SetHighlightDefaultColour(VFXHandler::eHighlightRequestType::OVERLAP_DETECTION, owner);
    }
    OnPlacementEnd();
}

void OverlapDetection::OnGridObjectVisualInitialized(AssetVisual* gridObjectVisual) {
    GridObjectComponent::OnGridObjectVisualInitialized(gridObjectVisual);
    RecordMeshFilters();
}

float OverlapDetection::HeightOffset() const {
    const GridObject* owner = m_GridObject.get();
    // An attachment height of 0.5 gives 0.5 - 3 = -2.5. Without an owner the result is -3.
    return (owner != nullptr ? owner->FreeFormAttachmentHeight() : 0.0f) - HELD_HEIGHT;
}

// --- Materials

std::vector<Engine::MeshRenderer*> OverlapDetection::VisualRenderers() const {
    const GridObject* owner = m_GridObject.get();
    const Engine::GameObject* node = owner != nullptr ? owner->gameObject() : gameObject();
    return node != nullptr ? node->GetComponentsInChildren<Engine::MeshRenderer>(true)
                           : std::vector<Engine::MeshRenderer*>{};
}

// Runs at initialization and again when the visual is ready, since meshes may appear in between.
// Filters already recorded are not added twice, and users of the list skip references that have
// become null.
void OverlapDetection::RecordMeshFilters() {
    const GridObject* owner = m_GridObject.get();
    const Engine::GameObject* node = owner != nullptr ? owner->gameObject() : gameObject();
    if (node == nullptr) return;
    for (Engine::MeshFilter* filter : node->GetComponentsInChildren<Engine::MeshFilter>(true))
        OverlapAddOnce(m_MeshFilters, Engine::Ref<Engine::MeshFilter>(filter));
}

void OverlapDetection::SetDuplicateMaterials(float decorationID) {
    const std::vector<Engine::MeshRenderer*> renderers = VisualRenderers();
    // Copies are made once per distinct source material, so renderers that share a source also
    // share a copy. Later calls reuse them and just write the new identifier.
    if (m_ReplacementMaterials.empty()) {
        for (const Engine::MeshRenderer* renderer : renderers) {
            const std::shared_ptr<Engine::Material> source = renderer->sharedMaterial();
            if (!source) continue;
            const bool known = std::any_of(m_ReplacementMaterials.begin(), m_ReplacementMaterials.end(),
                                           [&](const auto& entry) { return entry.first == source; });
            if (!known) m_ReplacementMaterials.emplace_back(source, std::make_shared<Engine::Material>(*source));
        }
    }
    // The renderers must be back on their source materials before the loop below, which finds the
    // copy by comparing the renderer's current material with the sources. The copies themselves
    // are kept.
    if (!m_ReplacedRenderers.empty()) {
        const GridObject* owner = m_GridObject.get();
        Debugging::Detamsel::LogWarningFormat(GameConstants::GRID_DETAMSEL_TAG, kOverlapNotRestored,
                                              owner != nullptr ? owner->ItemID() : std::string());
        RestoreMaterials(false);
    }
    for (Engine::MeshRenderer* renderer : renderers) {
        // Recorded even if no copy matches its material; RestoreMaterials then counts such a
        // renderer in its warning and drops it from the list.
        m_ReplacedRenderers.emplace_back(renderer);
        const std::shared_ptr<Engine::Material> source = renderer->sharedMaterial();
        for (const auto& [original, copy] : m_ReplacementMaterials)
            if (original == source) renderer->setSharedMaterial(copy);
    }
    for (const auto& entry : m_ReplacementMaterials)
        entry.second->SetFloat(BuilderMode::OverlapCamera::DECORATION_ID_PROPERTY, decorationID);
}

void OverlapDetection::SetHeight(float heightOffset) {
    for (const auto& entry : m_ReplacementMaterials)
        entry.second->SetFloat(BuilderMode::OverlapCamera::HEIGHT_OFFSET_PROPERTY, heightOffset);
    // The shifted picture must not be culled: this object's own render bounds
    // reach down by the offset, computed each time from the bounds it has
    // without one (the shared mesh is left alone).
    for (const Engine::Ref<Engine::MeshFilter>& filter : m_MeshFilters) {
        const Engine::MeshFilter* meshFilter = filter.get();
        Engine::MeshRenderer* renderer =
            meshFilter != nullptr ? meshFilter->gameObject()->GetComponent<Engine::MeshRenderer>() : nullptr;
        if (renderer == nullptr) continue;
        renderer->ResetBounds();
        // With a zero offset the reset alone is enough, which is how nearby decorations lose
        // bounds stretched by an earlier drag.
        if (heightOffset == 0.0f) continue;
        Engine::Bounds bounds = renderer->bounds();
        // Bounds from y 0 to 2 with an offset of -2.5 become -2.5 to 2. An attachment height above
        // HELD_HEIGHT makes the offset positive and may lift the lower corner past the upper one,
        // so the minimum and maximum below keep the pair ordered.
        const Engine::Vector3 lowered = bounds.min() + Engine::Vector3::up * heightOffset;
        bounds.SetMinMax(Engine::Vector3::Min(lowered, bounds.max()), Engine::Vector3::Max(lowered, bounds.max()));
        renderer->setBounds(bounds);
    }
}

void OverlapDetection::RestoreMaterials(bool destroyMaterials) {
    for (const auto& [source, copy] : m_ReplacementMaterials) {
        // Named again for the lambda: clang 14, which builds the fuzz targets, captures no structured bindings.
        std::erase_if(m_ReplacedRenderers,
                      [&source = source, &copy = copy](const Engine::Ref<Engine::MeshRenderer>& ref) {
                          Engine::MeshRenderer* renderer = ref.get();
                          // A renderer whose material was changed to something else meanwhile is
                          // not overwritten; it stays in the list and is reported below.
                          if (renderer == nullptr || renderer->sharedMaterial() != copy) return false;
                          renderer->setSharedMaterial(source);
                          return true;
                      });
    }
    // Destroyed renderers are dropped first so that they do not count as unrestored in the
    // warning.
    std::erase_if(m_ReplacedRenderers,
                  [](const Engine::Ref<Engine::MeshRenderer>& ref) { return ref.get() == nullptr; });
    if (!m_ReplacedRenderers.empty()) {
        const GridObject* owner = m_GridObject.get();
        Debugging::Detamsel::LogWarningFormat(GameConstants::GRID_DETAMSEL_TAG, kOverlapRenderersLeft,
                                              owner != nullptr ? owner->ItemID() : std::string(),
                                              m_ReplacedRenderers.size());
        m_ReplacedRenderers.clear();
    }
    for (const Engine::Ref<Engine::MeshFilter>& filter : m_MeshFilters)
        if (const Engine::MeshFilter* meshFilter = filter.get())
            if (auto* renderer = meshFilter->gameObject()->GetComponent<Engine::MeshRenderer>())
                renderer->ResetBounds();
    if (destroyMaterials) m_ReplacementMaterials.clear();
}

// Writes to the copies alone, so the grey shows just while the renderers are on them, as they are
// after SetDuplicateMaterials.
void OverlapDetection::SetDeletionHighLight(bool isOn) {
    for (const auto& entry : m_ReplacementMaterials)
        entry.second->SetFloat(BuilderMode::OverlapCamera::GRAY_SCALE_PROPERTY, isOn ? 1.0f : 0.0f);
}

float OverlapDetection::CopiedMaterialFloat(std::string_view property) const {
    if (m_ReplacementMaterials.empty()) return std::numeric_limits<float>::quiet_NaN();
    // Reading the first copy is enough for the identifier, height offset and grey switch, because
    // their setters write the same value to every copy.
    return m_ReplacementMaterials.front().second->GetFloat(property);
}

// --- The test

void OverlapDetection::ComputeOverlapBounds() {
    const GridObject* owner = m_GridObject.get();
    const Engine::Transform* node = owner != nullptr ? owner->transform() : transform();
    // Starts as a point at the decoration's position, so that position is inside the bounds even
    // when there are no capture areas.
    m_OverlapBounds = Engine::Bounds(node->position(), Engine::Vector3::zero);
    for (const sCameraCapturePoint& area : m_CameraCapturePoints) {
        const Engine::Vector3 centre = node->TransformPoint(area.LocalPosition);
        const Engine::Quaternion turn = Engine::Quaternion::Euler(area.EulerAngles);
        const float w = area.Size.x / 2.0f;
        const float d = area.Size.z / 2.0f;
        // The corners of the flat rectangle are turned by the area's own angles and then by the
        // decoration. With no rotation, a 4 by 2 area centred on (10, 0, 5) spans x 8 to 12 and z
        // 4 to 6. Size.y plays no part here.
        for (const Engine::Vector3 corner : {Engine::Vector3(-w, 0, d), Engine::Vector3(w, 0, d),
                                             Engine::Vector3(w, 0, -d), Engine::Vector3(-w, 0, -d)})
            m_OverlapBounds.Encapsulate(centre + node->TransformDirection(turn * corner));
    }
}

void OverlapDetection::CollectSurroundingTiles() {
    const GridHandler* handler = RacingServices::Get<GridHandler>();
    const Grid* grid = handler != nullptr ? handler->GetGrid() : nullptr;
    // Without a grid the tile lists stay empty and no decoration can be found, but the camera
    // still tests for track.
    if (grid == nullptr) return;
    // The lower limit keeps the divisions below from dividing by zero.
    const float s = std::max(handler->TileSize(), 1e-3f);
    // Whole tiles across the bounds, both partly covered end tiles included.
    const Engine::Vector3 min = m_OverlapBounds.min();
    // With tile edges at multiples of 10 and bounds from x 8 to 22, ceil(14 / 10) + 1 = 3 samples
    // fall at 8, 18 and 28 and reach three tiles. Without the extra one, the tile from 20 to 30
    // would be skipped.
    const int columns = static_cast<int>(std::ceil(m_OverlapBounds.size().x / s)) + 1;
    const int rows = static_cast<int>(std::ceil(m_OverlapBounds.size().z / s)) + 1;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            const Engine::Vector3 point{min.x + static_cast<float>(c) * s, 0.0f, min.z + static_cast<float>(r) * s};
            if (Tile* tile = handler->GetTileFromWorldPosition(point)) OverlapAddOnce(m_SurroundingTiles, tile);
        }
    // Neighbours are included so that a decoration filed under an adjacent tile, but reaching into
    // the capture areas, is tested too.
    for (const Tile* tile : m_SurroundingTiles)
        for (Tile* near : grid->GetProximityTiles(tile->TileIndex(), 1))
            if (near != nullptr) OverlapAddOnce(m_SurroundingTilesAndNeighbours, near);
}

void OverlapDetection::UpdateHighlightColor() {
    // The decorations found last time are reset at the end unless found again.
    for (const Engine::Ref<OverlapDetection>& previous : m_OverlappedDecorations)
        OverlapAddOnce(m_DecorationList, previous);
    m_OverlappedDecorations.clear();
    m_SurroundingTiles.clear();
    m_SurroundingTilesAndNeighbours.clear();

    ComputeOverlapBounds();
    CollectSurroundingTiles();
    std::vector<Engine::Ref<OverlapDetection>> nearby;
    for (const Tile* tile : m_SurroundingTilesAndNeighbours)
        for (const Engine::Ref<GridObject>& object : tile->FreeformGridOjects())
            if (const GridObject* decoration = object.get(); decoration != nullptr && decoration != m_GridObject.get())
                if (OverlapDetection* overlap = decoration->GetGridObjectComponent<OverlapDetection>())
                    OverlapAddOnce(nearby, Engine::Ref<OverlapDetection>(overlap));
    // Identifiers travel through 8 bits of green: beyond 255 they could not be told apart.
    if (static_cast<int>(nearby.size()) > MAX_IDENTIFIED_DECORATIONS) nearby.resize(MAX_IDENTIFIED_DECORATIONS);
    for (const Engine::Ref<OverlapDetection>& decoration : nearby) OverlapAddOnce(m_DecorationList, decoration);

    const std::size_t n = nearby.size();
    // Identifiers must be on the copies before the camera renders. Four decorations get 0.25, 0.5,
    // 0.75 and 1; counting from k + 1 keeps 0 from being an identifier. The height is zeroed
    // because copies may still hold the offset of a decoration's own last drag.
    for (std::size_t k = 0; k < n; ++k) {
        nearby[k]->SetDuplicateMaterials(static_cast<float>(k + 1) / static_cast<float>(n));
        nearby[k]->SetHeight(0.0f);
    }

    // Cleared first, so a test without a camera or owner ends with no track overlap.
    m_HasTrackOverlap = false;
    const GridObject* owner = m_GridObject.get();
    BuilderMode::OverlapCamera* camera = SceneOverlapCamera();
    if (camera != nullptr && owner != nullptr) {
        const BuilderMode::OverlapHits& hits =
            camera->HasOverlap(*owner->transform(), HeightOffset(), m_CameraCapturePoints);
        m_HasTrackOverlap = hits.TrackHit;
        // Track ends the camera's test early, so the green values are ignored. The overlapped list
        // then stays empty, and releasing the decoration destroys none of its neighbours.
        if (!m_HasTrackOverlap && n > 0) {
            for (const float value : hits.DecorationValues) {
                const int index = GetClosestDecorationIndex(nearby, value, 0.5f / static_cast<float>(n));
                if (index < 0) continue;
                OverlapAddOnce(m_OverlappedDecorations, nearby[static_cast<std::size_t>(index)]);
                nearby[static_cast<std::size_t>(index)]->SetDeletionHighLight(true);
            }
        }
    }
    // What remains is every decoration that was tested or previously greyed but is not covered
    // now; those go back to their normal look below.
    std::erase_if(m_DecorationList, [this](const Engine::Ref<OverlapDetection>& decoration) {
        return std::find(m_OverlappedDecorations.begin(), m_OverlappedDecorations.end(), decoration) !=
               m_OverlappedDecorations.end();
    });
    m_HasDecorationOverlap = !m_OverlappedDecorations.empty();

    if (VFXHandler* vfx = RacingServices::Get<VFXHandler>()) {
        if (m_HasTrackOverlap)
            vfx->SetHighlightInvalidColour(VFXHandler::eHighlightRequestType::OVERLAP_DETECTION);
        else
            vfx->SetHighlightDefaultColour(VFXHandler::eHighlightRequestType::OVERLAP_DETECTION, owner);
    }
    for (const Engine::Ref<OverlapDetection>& left : m_DecorationList) {
        if (OverlapDetection* decoration = left.get()) {
            // The grey switch lives on the copies, which survive the restore, so it must be
            // cleared or the decoration would start out grey the next time they are used.
            decoration->SetDeletionHighLight(false);
            decoration->RestoreMaterials(false);
        }
    }
    m_DecorationList.clear();
}

// The margin is half the step between identifiers, so at most one can match. With four decorations
// and a green byte of 128, the value is about 0.502; it misses 0.25 by more than 0.125 but lies
// within 0.002 of 0.5, giving index 1. A value of 0 matches none.
int OverlapDetection::GetClosestDecorationIndex(const std::vector<Engine::Ref<OverlapDetection>>& decorations,
                                                float targetValue, float marginOfError) {
    const float size = static_cast<float>(decorations.size());
    for (std::size_t k = 0; k < decorations.size(); ++k)
        if (std::fabs(targetValue - static_cast<float>(k + 1) / size) < marginOfError) return static_cast<int>(k);
    return -1;
}

void OverlapDetection::OnPlacementEnd() {
    RestoreMaterials(false);
    // The list is moved to a local first, so the loop does not depend on the member while grid
    // objects are being destroyed.
    const std::vector<Engine::Ref<OverlapDetection>> overlapped = std::move(m_OverlappedDecorations);
    m_OverlappedDecorations.clear();
    for (const Engine::Ref<OverlapDetection>& ref : overlapped) {
        OverlapDetection* decoration = ref.get();
        if (decoration == nullptr) continue;
        // Comes before the destruction because the explosion takes its position from the
        // decoration's grid object.
        decoration->PlayDestructionParticles();
        GridObjectPlacement::TryDestroyGridObject(decoration->OwnerGridObject(), false);
    }
    // The track flag is left as the last test set it, so HasOverlap() can still be true after
    // this.
    m_HasDecorationOverlap = false;
    if (m_HasTrackOverlap) PlayDestructionParticles();
    m_IsSelected = false;
}

void OverlapDetection::PlayDestructionParticles() {
    const GridObject* owner = m_GridObject.get();
    VFXHandler* vfx = RacingServices::Get<VFXHandler>();
    if (owner == nullptr || vfx == nullptr) return;
    vfx->GetParticleProvider()->PlayParticle(EXPLOSION_PARTICLE, owner->transform()->position());
}

// Shows the copies with the given identifier and no height offset; OnTrackPieceResolved puts the
// source materials back.
void OverlapDetection::OnTrackPiecePlaced(float decorationID) {
    SetDuplicateMaterials(decorationID);
    SetHeight(0.0f);
}

// Lists just the authored settings; materials, tiles and test results are built up at run time.
void OverlapDetection::DescribeFields(Engine::FieldTable<OverlapDetection>& f) {
    f.Field("m_CameraCapturePoints", &OverlapDetection::m_CameraCapturePoints);
    f.Field("m_DrawGizmos", &OverlapDetection::m_DrawGizmos);
}

}  // namespace Tamsel::Racing::Grids::Component
