/*
 * Shows a see-through copy of the piece a puzzle hint proposes, standing on a grid as large as the
 * piece's footprint. SetVisual takes the placement and loads the piece; once it has loaded,
 * InitializeVisual clears the tiles, builds the copy, swaps its materials and plays the appear
 * sequence. UpdateVisual advances the timelines by hand, and after HideVisual it switches the
 * object off when the hide sequence ends. A generation counter guards against late or repeated
 * load completions. DisposeVisual gives back what one placement took, CleanUp also what Initialize
 * took.
 */
#include "game/puzzles/PuzzleHintVisual.h"

#include <string>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/motion/AnimatedProperties.h"
#include "engine/motion/Director.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/utilities/TRUtilities.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/Tile.h"
#include "game/grid/TrackGrid.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/VisualOptimizer.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kLogTag = "PuzzleHintVisual";
constexpr int kTrackMeshLODGroup = -1;

using Sound = Audio::BuilderModeAudioEvents;

// The text of this id names the grid's material group on its own and ends the group id of each
// piece material.
std::string InstanceIdText(const Engine::Object& object) { return std::to_string(object.GetInstanceID()); }

}  // namespace

const std::vector<PuzzleHintVisual::TrackDefinition>& PuzzleHintVisual::VISUAL_ADDITIVE_TIER() {
    static const std::vector<TrackDefinition> s_Tiers{TrackDefinition::Low};
    return s_Tiers;
}

// Runs before the first SetVisual. The grid gets its own material copy because InitializeVisual
// later changes that material's texture scale to suit the footprint.
void PuzzleHintVisual::Initialize() {
    m_HintGridMaterialGroupID = InstanceIdText(*this);
    Engine::MeshRenderer* grid = m_HintGrid.get();
    if (auto* duplicator = RacingServices::Get<MaterialDuplicator>(); duplicator != nullptr && grid != nullptr)
        grid->setSharedMaterial(duplicator->DuplicateMaterial(grid->sharedMaterial(), m_HintGridMaterialGroupID));
    m_Grid = RacingServices::Get<Grid>();
    m_GridHandler = RacingServices::Get<GridHandler>();
}

// May be called again while an earlier hologram still stands; its copy, materials and load are
// given back before the new load starts.
void PuzzleHintVisual::SetVisual(const GridObjectPlacement& placement) {
    m_GridObjectPlacement = placement;
    m_IsActive = true;
    // Before the appear sequence plays (once the piece has loaded) the jet has not entered; a
    // reused hologram would otherwise hand the jet the ratio its last appearance ended with.
    m_JetRatio = -1.0f;

    Engine::Transform* crate = m_Crate.get();
    // The crate's world angles are saved and put back around the move, so that it does not turn
    // with the placement.
    const Engine::Vector3 crateAngles = crate != nullptr ? crate->eulerAngles() : Engine::Vector3::zero;
    transform()->setPosition(placement.Position());
    transform()->setEulerAngles(placement.Rotation());
    if (crate != nullptr) crate->setEulerAngles(crateAngles);

    DisposeVisual();

    // The callback carries the generation it was started with, so a later SetVisual or
    // DisposeVisual makes it stale.
    const unsigned generation = ++m_LoadGeneration;
    Engine::Ref<PuzzleHintVisual> self(this);
    m_GridObjectHandle = AssetLoaderExtension::Load(
        this, placement.GridObjectID(),
        AssetLoader::HandleCallback(this, [self, generation](Assets::IAssetHandle<Engine::GameObject>& handle) {
            if (PuzzleHintVisual* visual = self.get())
                visual->OnGridObjectLoaded(
                    std::static_pointer_cast<Assets::IAssetHandle<Engine::GameObject>>(handle.shared_from_this()),
                    generation);
        }));
    // A piece that is already loaded is handled here directly. A callback that came from inside
    // Load itself was ignored, as the handle member was still null then.
    if (m_GridObjectHandle == nullptr)
        TRDetamsel::LogWarning(kLogTag, fmt::format("No piece answers the item id {0}; the hint shows no piece.",
                                                    placement.GridObjectID().substr(0, 128)));
    else if (m_GridObjectHandle->IsLoaded())
        OnGridObjectLoaded(m_GridObjectHandle, generation);
}

// Reached from the load callback or straight from SetVisual, and acts on whichever comes first.
void PuzzleHintVisual::OnGridObjectLoaded(const AssetLoader::HandlePtr& handle, unsigned generation) {
    // A completion for a placement shown before, or for a handle given back since, is stale.
    if (generation != m_LoadGeneration || handle == nullptr || handle != m_GridObjectHandle) return;
    // If the load began as generation 6, this makes it 7, and a second completion carrying 6
    // returns above.
    ++m_LoadGeneration;  // heard once
    const Engine::GameObject* asset = handle->Asset();
    const GridObject* gridObject = asset != nullptr ? asset->GetComponent<GridObject>() : nullptr;
    if (gridObject == nullptr) {
        TRDetamsel::LogWarning(
            kLogTag, fmt::format("The piece {0} holds no grid object; the hint shows no piece.", handle->Key()));
        // The appear sequence and its sound are skipped as well, since InitializeVisual is what
        // starts them.
        return;
    }
    InitializeVisual(*gridObject);
}

// Visits the centre of each tile under the footprint in this object's local space, so SetVisual
// must have placed and turned the object already.
void PuzzleHintVisual::ClearFootprint(int x, int z) const {
    if (m_Grid == nullptr || m_GridHandler == nullptr) return;
    const float s = m_Grid->ReferenceTileSize().x;
    for (int i = 0; i < x; ++i)
        for (int j = 0; j < z; ++j) {
            // The tile centres lie evenly about the pivot, x rising and z falling. For 3 by 2
            // tiles of size 2, x takes -2, 0, 2 and z takes 1, -1.
            const Engine::Vector3 local(-(x * s / 2.0f - s / 2.0f) + s * i, 0.0f, (z * s / 2.0f - s / 2.0f) - s * j);
            const Tile* tile = m_GridHandler->GetTileFromWorldPosition(transform()->TransformPoint(local));
            GridObject* occupant = tile != nullptr ? tile->SnappingGridObject() : nullptr;
            if (occupant == nullptr) continue;
            // Only a destructible piece goes; the grid puts any other back.
            Grids::GridObjectPlacement::TryDestroyGridObject(occupant->GetContainerGridObject(), false);
        }
}

// Builds the hologram from the loaded template. A piece without a track grid counts as one tile of
// unit 1.
void PuzzleHintVisual::InitializeVisual(const GridObject& gridObjectTemplate) {
    const TrackGrid* footprint = gridObjectTemplate.GetTrackGrid();
    const int x = footprint != nullptr ? footprint->GridSizeX() : 1;
    const int z = footprint != nullptr ? footprint->GridSizeZ() : 1;
    const float unit = footprint != nullptr ? static_cast<float>(footprint->GridUnit()) : 1.0f;

    ClearFootprint(x, z);

    if (Engine::MeshRenderer* grid = m_HintGrid.get()) {
        Engine::Transform* frame = grid->transform();
        // The footprint's depth goes into the local y scale, and the local z scale is kept. The
        // texture scale below repeats the pattern once per tile, so 3 by 2 tiles give a scale of
        // (3, 2).
        frame->setLocalScale(Engine::Vector3(x * unit, z * unit, frame->localScale().z));
        if (const auto& material = grid->sharedMaterial())
            material->setMainTextureScale(Engine::Vector2(static_cast<float>(x), static_cast<float>(z)));
    }
    // Offsets are fractions of the footprint: 0.5 along x, with 3 tiles of unit 2, puts the anchor
    // at x 3. The height is always 0.
    for (sAnchorVisualPair& corner : m_Corners)
        if (Engine::Transform* anchor = corner.Anchor.get())
            anchor->setLocalPosition(Engine::Vector3(x * unit * corner.Offset.x, 0.0f, z * unit * corner.Offset.z));

    // A template is never awake: its visual may not be linked yet.
    const AssetVisual* templateVisual = gridObjectTemplate.Visual();
    if (templateVisual == nullptr) templateVisual = gridObjectTemplate.GetComponentInChildren<AssetVisual>(true);
    if (templateVisual != nullptr) {
        Engine::GameObject* visual = Engine::Instantiate(templateVisual->gameObject(), m_VisualAnchor.get());
        m_VisualInstance = visual;
        Utilities::TRUtilities::ResetLocal(visual->transform());
        if (auto* optimizer = visual->GetComponentInChildren<VisualOptimizer>(true)) {
            // The copy's tier switches of grid-object components point at the template's pieces:
            // a hologram has none of its own to switch.
            optimizer->Components().clear();
            optimizer->Initialize(VISUAL_ADDITIVE_TIER());
            std::vector<Engine::MeshRenderer*> renderers;
            // The optimizer was started with the low tier only; the renderers it lists for the
            // middle tier are switched on by hand.
            optimizer->GetLODRenderers(renderers, TrackDefinition::Mid, kTrackMeshLODGroup);
            for (Engine::MeshRenderer* renderer : renderers) renderer->setEnabled(true);
        }
        SetHologramMaterials(visual);
    } else {
        TRDetamsel::LogWarning(kLogTag, "The piece's template has no visual; the hint shows its grid only.");
    }

    // Played even when the template has no visual, so the grid still appears. This sequence can
    // drive m_JetRatio through the property registered at the end of this code.
    if (Engine::Director* timeline = m_Timeline.get())
        timeline->Play(m_AppearAnimation, Engine::DirectorWrapMode::None);
    Sound::TriggerEvent(Sound::eEventType::HOLO_JET);
}

// Gives each renderer of the copy, inactive ones included, a tinted duplicate of its material,
// leaving the template's own materials as they are. Without a duplicator the copy keeps the
// materials it came with.
void PuzzleHintVisual::SetHologramMaterials(Engine::GameObject* visual) {
    auto* duplicator = RacingServices::Get<MaterialDuplicator>();
    if (duplicator == nullptr) return;
    const std::shared_ptr<Engine::Shader> shader = m_HintShader.empty() ? nullptr : Engine::Shader::Find(m_HintShader);
    const std::string self = InstanceIdText(*this);
    for (Engine::MeshRenderer* renderer : visual->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        const std::shared_ptr<Engine::Material> source = renderer->sharedMaterial();
        if (source == nullptr) continue;
        // Joining the source's id with this object's gives renderers that share a source the same
        // group id, which the set holds once.
        std::string groupId = InstanceIdText(*source).append(self);
        std::shared_ptr<Engine::Material> hologram = duplicator->DuplicateMaterial(source, groupId);
        // Recorded before the null test, so DisposeVisual asks for the group's deletion even when
        // no copy came back.
        m_GridObjectMaterialGroupIDs.insert(std::move(groupId));
        if (hologram == nullptr) continue;
        // With no shader name, or none found, the copy keeps its source's shader and still gets
        // the colour and boosts.
        if (shader != nullptr) hologram->setShader(shader);
        hologram->setColor(m_HintColour);
        hologram->SetFloat("_Boost", m_Boost);
        hologram->SetFloat("_TrackBoost", m_TrackBoost);
        renderer->setSharedMaterial(hologram);
    }
}

// The null test matters: an empty timeline and an unset hide animation would otherwise compare
// equal and pass for hiding.
bool PuzzleHintVisual::IsHiding() const {
    const Engine::Director* timeline = m_Timeline.get();
    return timeline != nullptr && timeline->isPlaying() && timeline->playableAsset() != nullptr &&
           timeline->playableAsset() == m_HideAnimation;
}

void PuzzleHintVisual::UpdateVisual(float deltaTime) {
    Utilities::TRUtilities::AdvanceTimeline(m_IdleTimeline.get(), deltaTime, true, false);
    // Read before the timeline advances, because once the sequence has ended it no longer counts
    // as playing and the end would go unnoticed.
    const bool wasHiding = IsHiding();
    const bool playing = Utilities::TRUtilities::AdvanceTimeline(m_Timeline.get(), deltaTime, false, true);
    // Only the active state and the placement are dropped here. The piece's copy, its materials
    // and its load handle stay until the next SetVisual or CleanUp.
    if (wasHiding && !playing) {
        m_IsActive = false;
        gameObject()->SetActive(false);
        m_GridObjectPlacement.reset();
    }
    // Done after the timelines have advanced, so the corner visuals take this frame's anchor
    // positions.
    for (const sAnchorVisualPair& corner : m_Corners)
        if (corner.Anchor.get() != nullptr && corner.Visual.get() != nullptr)
            corner.Visual->setPosition(corner.Anchor->position());
}

// Only starts the hide sequence. The hologram stays active until UpdateVisual sees that sequence
// end.
void PuzzleHintVisual::HideVisual() {
    if (Engine::Director* timeline = m_Timeline.get()) timeline->Play(m_HideAnimation, Engine::DirectorWrapMode::None);
    Sound::TriggerEvent(Sound::eEventType::HOLO_GUIDE_PIECE_IN_PLACE);
}

void PuzzleHintVisual::PlayGroundTargetAnimation() {
    Engine::Animator* animator = m_GroundTargetAnimator.get();
    if (animator == nullptr) return;
    // The object is activated before the trigger is set, so the animator is on when it receives
    // it.
    animator->gameObject()->SetActive(true);
    animator->SetTrigger(GROUND_TARGET_ANIM_NAME);
}

void PuzzleHintVisual::OnHoloShown() { Sound::TriggerEvent(Sound::eEventType::HOLO_GUIDE_SHOW); }

// The sender is not looked at: a marker counts by its name alone, and other names are ignored.
void PuzzleHintVisual::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                                const Engine::Marker& marker) {
    if (marker.name == PLAY_GROUND_TARGET_SIGNAL)
        PlayGroundTargetAnimation();
    else if (marker.name == HOLO_SHOWN_SIGNAL)
        OnHoloShown();
}

// Takes down in reverse order of use: first the copy, then the materials it wore, then the loaded
// piece it was made from. Calling it with nothing shown does no more than raise the generation.
void PuzzleHintVisual::DisposeVisual() {
    if (Engine::GameObject* visual = m_VisualInstance.get()) Engine::Object::Destroy(visual);
    m_VisualInstance = nullptr;
    if (auto* duplicator = RacingServices::Get<MaterialDuplicator>()) {
        // The ids are cleared only when a duplicator was there to delete the groups; otherwise
        // they wait for a later call.
        for (const std::string& groupId : m_GridObjectMaterialGroupIDs) duplicator->DeleteGroupMaterial(groupId);
        m_GridObjectMaterialGroupIDs.clear();
    }
    ++m_LoadGeneration;  // a load still under way is given back below and never heard
    if (m_GridObjectHandle != nullptr) AssetLoaderExtension::Unload(this, m_GridObjectHandle);
    m_GridObjectHandle = nullptr;
}

// Undoes Initialize as well as the current placement. Until Initialize runs again, ClearFootprint
// returns at once for want of a grid.
void PuzzleHintVisual::CleanUp() {
    auto* duplicator = RacingServices::Get<MaterialDuplicator>();
    if (!m_HintGridMaterialGroupID.empty() && duplicator != nullptr) {
        // The original is looked up through the group id, so it is put back before that group is
        // deleted.
        if (Engine::MeshRenderer* grid = m_HintGrid.get())
            grid->setSharedMaterial(duplicator->GetOriginalMaterial(m_HintGridMaterialGroupID));
        duplicator->DeleteGroupMaterial(m_HintGridMaterialGroupID);
    }
    DisposeVisual();
    m_Grid = nullptr;
    m_GridHandler = nullptr;
}

void PuzzleHintVisual::sAnchorVisualPair::DescribeFields(Engine::FieldTable<sAnchorVisualPair>& fields) {
    fields.Field("Anchor", &sAnchorVisualPair::Anchor);
    fields.Field("Visual", &sAnchorVisualPair::Visual);
    fields.Field("Offset", &sAnchorVisualPair::Offset);
}

void PuzzleHintVisual::DescribeFields(Engine::FieldTable<PuzzleHintVisual>& fields) {
    fields.Field("m_VisualAnchor", &PuzzleHintVisual::m_VisualAnchor);
    fields.Field("m_HintGrid", &PuzzleHintVisual::m_HintGrid);
    fields.Field("m_Timeline", &PuzzleHintVisual::m_Timeline);
    fields.Field("m_AppearAnimation", &PuzzleHintVisual::m_AppearAnimation);
    fields.Field("m_HideAnimation", &PuzzleHintVisual::m_HideAnimation);
    fields.Field("m_IdleTimeline", &PuzzleHintVisual::m_IdleTimeline);
    fields.Field("m_HintShader", &PuzzleHintVisual::m_HintShader);
    fields.Field("m_HintColour", &PuzzleHintVisual::m_HintColour);
    fields.Field("m_Boost", &PuzzleHintVisual::m_Boost);
    fields.Field("m_TrackBoost", &PuzzleHintVisual::m_TrackBoost);
    fields.Field("m_Corners", &PuzzleHintVisual::m_Corners);
    fields.Field("m_GroundTargetAnimator", &PuzzleHintVisual::m_GroundTargetAnimator);
    fields.Field("m_Crate", &PuzzleHintVisual::m_Crate);
    // The jet ratio is listed under the same name by which the animated property below is
    // registered.
    fields.Field("m_JetRatio", &PuzzleHintVisual::m_JetRatio);
}

// Lets a sequence read and write m_JetRatio by name; the new value arrives while UpdateVisual
// advances the timeline.
void PuzzleHintVisual::RegisterAnimatedProperties() {
    Engine::AnimatedProperties::Register<PuzzleHintVisual>(
        "Tamsel.Racing.PuzzleHintVisual", "m_JetRatio",
        [](PuzzleHintVisual& visual, float value) { visual.m_JetRatio = value; },
        [](const PuzzleHintVisual& visual) { return visual.m_JetRatio; });
}

}  // namespace Tamsel::Racing
