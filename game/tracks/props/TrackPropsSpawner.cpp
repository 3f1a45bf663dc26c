/*
 * Fills a spawner's anchors with props and gives them up again, to the pool or for good.
 * LoadPropVisual serves the first anchors from the pool, then loads one asset;
 * OnAssetVisualHandleLoaded leads on to SpawnPropsOnTrack, and each arriving instance goes through
 * OnTrackPropInstantiated to the next free anchor. The generation in m_Fill ties instances to the
 * fill that asked for them, so a release in between makes them stale. m_AssetHandle stays with the
 * spawner until the last instance is placed, then passes to that prop.
 */
#include "game/tracks/props/TrackPropsSpawner.h"

#include <algorithm>
#include <utility>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/tracks/props/PropsAnimation.h"
#include "game/tracks/props/TrackPropsAssetLoader.h"
#include "game/tracks/props/TrackPropsManager.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Racing {

namespace {
constexpr std::string_view kTrackPropsSpawnerLogTag = "[TrackPropsSpawner]";
}

// --- TrackProps ------------------------------------------------------------------------

void TrackProps::Initialize(std::string assetName, Engine::GameObject* assetVisual,
                            TrackPropsSpawner::ePropType propType) {
    m_AssetName = std::move(assetName);
    m_PropAssetVisual = assetVisual;
    m_PropType = propType;
}

void TrackProps::CleanUp() {
    m_AssetName.clear();
    TrackPropsAssetLoader::DestroyInstance(m_PropAssetVisual.get());
    m_PropAssetVisual = nullptr;
    // Of the props a fill loads, only the one placed last is given a handle; for the others there
    // is nothing to dispose here.
    if (Assets::AssetHandlePtr handle = std::exchange(m_AssetHandle, nullptr); handle && !handle->IsDisposed())
        handle->Dispose();
}

void TrackProps::TransferAssetHandlerReference(Assets::AssetHandlePtr& handle) {
    // The caller's handle is left null, so one owner remains to dispose it.
    m_AssetHandle = std::exchange(handle, nullptr);
}

std::vector<PropsAnimation*> TrackProps::GetAnimations() const {
    Engine::GameObject* visual = m_PropAssetVisual.get();
    return visual != nullptr ? visual->GetComponentsInChildren<PropsAnimation>(true) : std::vector<PropsAnimation*>{};
}

// --- TrackPropsSpawner -----------------------------------------------------------------

TrackPropsSpawner::TrackPropsSpawner() = default;
TrackPropsSpawner::~TrackPropsSpawner() = default;

void TrackPropsSpawner::DescribeFields(Engine::FieldTable<TrackPropsSpawner>& f) {
    // Each string stands beside its member pointer, so renaming a member in C++ does not change
    // the name the field is registered under.
    f.Field("m_PropType", &TrackPropsSpawner::m_PropType);
    f.Field("m_PropAnchors", &TrackPropsSpawner::m_PropAnchors);
    f.Field("m_AssetNames", &TrackPropsSpawner::m_AssetNames);
    f.Field("m_WeightChance", &TrackPropsSpawner::m_WeightChance);
}

void TrackPropsSpawner::Initialize(GridObject* gridObject) { m_GridObject = gridObject; }

void TrackPropsSpawner::CleanUp() {
    m_GridObject = nullptr;
    DestroyPropsVisuals();
    ReleaseAssetHandle();
}

void TrackPropsSpawner::OnDestroy() {
    // Released first, so that instances still on their way find no anchor to take.
    m_Fill.Release();
    CleanUpPropsAnimations();
    ReleaseAssetHandle();
}

std::vector<PropsAnimation*> TrackPropsSpawner::PropsAnimations() const {
    std::vector<PropsAnimation*> animations;
    for (const auto& animation : m_PropsAnimations)
        if (PropsAnimation* alive = animation.get()) animations.push_back(alive);
    return animations;
}

std::string TrackPropsSpawner::GetRandomAssetName() const {
    if (m_AssetNames.empty()) return {};
    if (m_AssetNames.size() == 1) return m_AssetNames.front();
    // The result is used as an index directly, which relies on Range leaving out its upper bound.
    return m_AssetNames[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(m_AssetNames.size())))];
}

void TrackPropsSpawner::LoadPropVisual() {
    if (!m_TrackProps.empty()) return;  // the anchors are served already
    const std::string assetName = GetRandomAssetName();
    TrackPropsManager* manager = RacingServices::Get<TrackPropsManager>();

    int pooled = 0;
    if (manager != nullptr && !assetName.empty()) {
        // Stopping at the first miss keeps the pooled props in an unbroken run from anchor 0, so
        // their count alone tells where loading has to start. With 4 anchors and 1 match in the
        // pool, pooled is 1 and instances are requested for anchors 1 to 3.
        for (const auto& anchor : m_PropAnchors) {
            std::shared_ptr<TrackProps> prop = manager->TryGetPropInPool(m_PropType, assetName);
            if (!prop) break;
            AppendProp(std::move(prop), anchor.get());
            ++pooled;
        }
    }
    const uint32_t generation = m_Fill.Begin(static_cast<int>(m_PropAnchors.size()), pooled);
    (void)generation;
    // The animations of pooled props are initialized now, without waiting for a load. The mark set
    // next separates them from those of loaded props: if the pooled props brought 2 animations,
    // the completed fill initializes from index 2 on and leaves the first two alone.
    InitPropsAnimations(0);
    m_FillAnimationsStart = m_PropsAnimations.size();
    if (!m_Fill.NeedsInstances()) return;

    if (assetName.empty()) {
        Detamsel::LogWarningFormat(kTrackPropsSpawnerLogTag, "{0} has no asset name to load its props from.",
                                   gameObject() != nullptr ? gameObject()->name() : std::string());
        return;
    }
    // A handle kept from an earlier fill serves again when it is of the asset drawn now.
    if (m_AssetHandle && m_AssetHandle->Key() != assetName) ReleaseAssetHandle();
    // A handle is still here when the earlier fill was released before its last instance arrived.
    // If loaded, it can be instantiated at once.
    if (m_AssetHandle) {
        if (m_AssetHandleLoaded) SpawnPropsOnTrack(m_Fill.SpawnStartIndex());
        return;  // otherwise the load under way spawns them
    }
    if (manager == nullptr) {
        Detamsel::LogWarning(kTrackPropsSpawnerLogTag, "No track-props manager in the scene: no props are loaded.");
        return;
    }
    // The callback runs on a later frame, when the spawner may be gone, so it holds a Ref and not
    // a bare pointer. By then m_AssetHandle is assigned, which the comparison in
    // OnAssetVisualHandleLoaded depends on.
    Engine::Ref<TrackPropsSpawner> self = this;
    m_AssetHandleLoaded = false;
    m_AssetHandle = manager->AssetLoader().Load(assetName, [self](const Assets::AssetHandlePtr& loaded) {
        if (TrackPropsSpawner* spawner = self.get()) spawner->OnAssetVisualHandleLoaded(loaded);
    });
    if (!m_AssetHandle)
        Detamsel::LogWarningFormat(kTrackPropsSpawnerLogTag, "No asset {0} for the props of {1}.", assetName,
                                   gameObject() != nullptr ? gameObject()->name() : std::string());
}

void TrackPropsSpawner::OnAssetVisualHandleLoaded(const Assets::AssetHandlePtr& loadedAsset) {
    // A completion of a handle the spawner let go is dropped; the handle it holds stays.
    if (!loadedAsset || loadedAsset != m_AssetHandle) return;
    m_AssetHandleLoaded = true;
    // If the fill was released while the asset loaded, NeedsInstances is false and nothing is
    // spawned, but the loaded handle stays ready for the next LoadPropVisual.
    if (m_Fill.NeedsInstances() && !m_Fill.IsComplete()) SpawnPropsOnTrack(m_Fill.SpawnStartIndex());
}

void TrackPropsSpawner::SpawnPropsOnTrack(int startIndex) {
    TrackPropsManager* manager = RacingServices::Get<TrackPropsManager>();
    if (!m_AssetHandle || manager == nullptr) return;
    // Captured by every request below, so that an instance arriving after a release or a new fill
    // can be told apart.
    const uint32_t generation = m_Fill.Generation();
    Engine::Ref<TrackPropsSpawner> self = this;
    for (int anchor = std::max(startIndex, 0); anchor < static_cast<int>(m_PropAnchors.size()); ++anchor) {
        // The anchor index is not handed to the callback: the loop only settles how many instances
        // are requested, and each takes the next free anchor when it arrives, in whatever order
        // that is.
        manager->AssetLoader().InstantiateAssetAsync(
            m_AssetHandle, [self, generation](Engine::GameObject* instance, const Assets::AssetHandlePtr& handle) {
                if (TrackPropsSpawner* spawner = self.get())
                    spawner->OnTrackPropInstantiated(instance, handle, generation);
                else
                    TrackPropsAssetLoader::DestroyInstance(instance);
            });
    }
}

void TrackPropsSpawner::OnTrackPropInstantiated(Engine::GameObject* trackProp, const Assets::AssetHandlePtr& handle,
                                                uint32_t generation) {
    // A failed instance takes no anchor, so the fill stays incomplete and the spawner keeps its
    // handle.
    if (trackProp == nullptr) return;
    const int anchor = handle != nullptr ? m_Fill.TakeAnchor(generation) : -1;
    if (anchor < 0) {
        // Of an earlier fill, of props given back since, or one too many: not used.
        TrackPropsAssetLoader::DestroyInstance(trackProp);
        return;
    }
    auto prop = std::make_shared<TrackProps>();
    prop->Initialize(handle->Key(), trackProp, m_PropType);
    AppendProp(prop, m_PropAnchors[static_cast<std::size_t>(anchor)].get());
    if (!m_Fill.IsComplete()) return;
    // The last prop takes over the handle, which leaves m_AssetHandle null and lets a later fill
    // load afresh. The handle is then disposed when that prop is cleaned up, even if it has passed
    // through the pool to another spawner.
    prop->TransferAssetHandlerReference(m_AssetHandle);
    m_AssetHandleLoaded = false;
    InitPropsAnimations(m_FillAnimationsStart);
    m_FillAnimationsStart = m_PropsAnimations.size();
}

void TrackPropsSpawner::AppendProp(std::shared_ptr<TrackProps> prop, Engine::Transform* anchor) {
    SetupTrackPropVisual(*prop, anchor);
    // Animations are appended in the same order as their props, pooled ones first, which is what
    // lets a single start index mark off those of the loaded props.
    for (PropsAnimation* animation : prop->GetAnimations()) m_PropsAnimations.emplace_back(animation);
    m_TrackProps.push_back(std::move(prop));
}

void TrackPropsSpawner::SetupTrackPropVisual(TrackProps& trackProp, Engine::Transform* anchor) {
    Engine::GameObject* visual = trackProp.PropAssetVisual();
    if (visual == nullptr) return;
    // An anchor that is missing or destroyed falls back to the spawner's own transform.
    Engine::Transform* parent = anchor != nullptr ? anchor : transform();
    visual->transform()->SetParent(parent, false);
    visual->transform()->setLocalPosition(Engine::Vector3::zero);
    const bool flipped = m_PropType == ePropType::ARCH && IsConnectedBackwards();
    // Both cases set the angles, so a reused prop does not depend on the rotation it had before.
    visual->transform()->setLocalEulerAngles(flipped ? FLIPPED_ROTATION : Engine::Vector3::zero);
    visual->SetActive(true);
}

bool TrackPropsSpawner::IsConnectedBackwards() const {
    GridObject* gridObject = m_GridObject.get();
    if (gridObject == nullptr) return false;
    // One piece component connected backwards is enough to turn the arch.
    for (GridObjectComponent* component : gridObject->GetTrackPieceComponents(false, false))
        if (auto* piece = dynamic_cast<TrackPieceComponent*>(component); piece && piece->IsConnectedBackwards())
            return true;
    return false;
}

void TrackPropsSpawner::InitPropsAnimations(std::size_t startIndex) {
    for (std::size_t i = startIndex; i < m_PropsAnimations.size(); ++i)
        if (PropsAnimation* animation = m_PropsAnimations[i].get()) animation->Initialize(m_GridObject.get());
}

void TrackPropsSpawner::ReleaseToPropsPool() {
    // The fill and the animations are wound up while the props still belong to this spawner; once
    // pooled, another spawner may take them. The asset handle is not touched, so an unfinished
    // load can serve the next fill.
    m_Fill.Release();
    CleanUpPropsAnimations();
    if (TrackPropsManager* manager = RacingServices::Get<TrackPropsManager>())
        manager->AddToPropsPool(m_TrackProps);
    else
        for (const auto& prop : m_TrackProps) prop->CleanUp();  // nobody to keep them
    // Without this, the next LoadPropVisual would take the anchors as served and return, and the
    // spawner would share props with whoever draws them from the pool.
    m_TrackProps.clear();
}

void TrackPropsSpawner::DestroyPropsVisuals() {
    m_Fill.Release();
    CleanUpPropsAnimations();
    CleanUpTrackProps();
}

void TrackPropsSpawner::CleanUpPropsAnimations() {
    for (const auto& animation : m_PropsAnimations)
        if (PropsAnimation* alive = animation.get()) alive->CleanUp();
    m_PropsAnimations.clear();
    // The mark indexes the list just emptied, so it goes back to the start with it.
    m_FillAnimationsStart = 0;
}

void TrackPropsSpawner::CleanUpTrackProps() {
    for (const auto& prop : m_TrackProps) prop->CleanUp();
    m_TrackProps.clear();
}

void TrackPropsSpawner::ReleaseAssetHandle() {
    // Reset before the early return, so the flag does not stay set when there is no handle.
    m_AssetHandleLoaded = false;
    if (!m_AssetHandle) return;
    // Unload clears m_AssetHandle through the reference; without a manager the exchange does the
    // same before the handle is disposed.
    if (TrackPropsManager* manager = RacingServices::Get<TrackPropsManager>())
        manager->AssetLoader().Unload(m_AssetHandle);
    else if (Assets::AssetHandlePtr handle = std::exchange(m_AssetHandle, nullptr); !handle->IsDisposed())
        handle->Dispose();
}

// --- DirectionArrowsTrackPropsSpawner --------------------------------------------------

void DirectionArrowsTrackPropsSpawner::DescribeFields(Engine::FieldTable<DirectionArrowsTrackPropsSpawner>& f) {
    // Only these two members are registered here; the fields described for TrackPropsSpawner are
    // not repeated.
    f.Field("m_ArrowDirection", &DirectionArrowsTrackPropsSpawner::m_ArrowDirection);
    f.Field("m_OppositeDirectionArrowTrackPropsSpawner",
            &DirectionArrowsTrackPropsSpawner::m_OppositeDirectionArrowTrackPropsSpawner);
}

}  // namespace Tamsel::Racing
