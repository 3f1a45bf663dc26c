/*
 * Turns each validated race path into pool, re-bind and spawn steps on its pieces, with instance
 * ids as the common key. ValidPathPieceIds records the live pieces in m_Pieces, m_Plan compares
 * their ids with the pieces already decorated, and the step methods resolve the ids back to props
 * components. Spawners call back into the manager for pooled props and for the shared asset
 * loader, so props given up early in a pass can serve pieces decorated later in the same pass.
 */
#include "game/tracks/props/TrackPropsManager.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/grid/ITrackPropsSpawner.h"
#include "game/grid/TrackPropsComponent.h"
#include "game/rendering/TierManager.h"
#include "game/tracks/props/PropsAnimation.h"
#include "game/tracks/props/SponsorBannersAnimation.h"
#include "game/tracks/props/TrackPropsAssetLoader.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

TrackPropsManager::TrackPropsManager() = default;
TrackPropsManager::~TrackPropsManager() = default;

void TrackPropsManager::Initialize() {
    // Without a tier setting m_IsEnabled keeps whatever value it had.
    if (const std::optional<bool> tierSetting = TierManager::TrackPropsOn()) m_IsEnabled = *tierSetting;
    SponsorBannersAnimation::ResetSharedState();
}

void TrackPropsManager::CleanUp() {
    // The plan and m_Pieces are cleared only after this loop, since it takes the ids from the one
    // and resolves them through the other.
    for (int id : m_Plan.PiecesWithProps())
        if (Grids::TrackPropsComponent* props = PropsComponentOf(PieceById(id))) props->DestroyPropsOnTrackPiece();
    m_Plan.Clear();
    m_Pieces.clear();
    for (const auto& prop : m_TrackPropsPool) prop->CleanUp();
    m_TrackPropsPool.clear();
    SponsorBannersAnimation::ResetSharedState();
}

void TrackPropsManager::OnRaceValidated() {
    // While disabled, a validation changes nothing: props already out stay, and the plan keeps its
    // state.
    if (!m_IsEnabled) return;
    // Must run before Refresh, whose callback resolves ids through the m_Pieces entries made here.
    // An empty path, as when there is no valid race path, puts every piece with props on the
    // removed list.
    const std::vector<int> path = ValidPathPieceIds();
    const TrackPropsPathPlan::Changes changes = m_Plan.Refresh(path, [this](int id) {
        const Grids::TrackPropsComponent* props = PropsComponentOf(PieceById(id));
        return props != nullptr && !props->PropsLoaded();
    });
    // Removal comes first so that the spawners of the last step can find the freed props in the
    // pool instead of loading new ones.
    RemovePropsOnTrackNotOnValidPath(changes.m_Removed);
    UpdateTrackPropsCallbacks(changes.m_Kept);
    AddPropsToTrackOnValidPath(changes.m_Spawned);
    // Only the pieces that hold props, or may still get them, stay known.
    std::erase_if(m_Pieces, [&path, this](const auto& entry) {
        const auto& held = m_Plan.PiecesWithProps();
        return std::find(path.begin(), path.end(), entry.first) == path.end() &&
               std::find(held.begin(), held.end(), entry.first) == held.end();
    });
}

void TrackPropsManager::RemovePropsOnTrackNotOnValidPath(const std::vector<int>& removed) {
    for (int id : removed) RemovePropsOnTrackPiece(PieceById(id));
}

void TrackPropsManager::UpdateTrackPropsCallbacks(const std::vector<int>& kept) {
    for (int id : kept) {
        const Grids::TrackPropsComponent* props = PropsComponentOf(PieceById(id));
        // The cast gives null both when no spawner is loaded and when it is of another type;
        // either way the piece is skipped.
        auto* spawner = props != nullptr ? dynamic_cast<TrackPropsSpawner*>(props->LoadedTrackPropsSpawner()) : nullptr;
        if (spawner == nullptr) continue;
        for (PropsAnimation* animation : spawner->PropsAnimations()) {
            // Detaching first keeps an animation that is already bound from being attached twice.
            animation->DetachCallbacks();
            animation->AttachCallbacks();
        }
    }
}

void TrackPropsManager::AddPropsToTrackOnValidPath(const std::vector<int>& spawned) {
    for (int id : spawned) {
        TrackPieceComponent* piece = PieceById(id);
        SpawnPropsOnTrack(PropsComponentOf(piece), piece);
    }
}

void TrackPropsManager::RemovePropsOnTrackPiece(TrackPieceComponent* trackPieceComponent) {
    if (Grids::TrackPropsComponent* props = PropsComponentOf(trackPieceComponent)) props->RemovePropsOnTrackPiece();
}

void TrackPropsManager::SpawnPropsOnTrack(Grids::TrackPropsComponent* trackPropsComponent,
                                          TrackPieceComponent* /*trackPieceComponent*/) {
    if (trackPropsComponent != nullptr) trackPropsComponent->TrySpawnPropsOnTrackPiece();
}

std::shared_ptr<TrackProps> TrackPropsManager::TryGetPropInPool(TrackPropsSpawner::ePropType requestedPropType,
                                                                const std::string& assetName) {
    // A pooled prop whose instance went with its scene's objects serves no one.
    std::erase_if(m_TrackPropsPool, [](const auto& prop) { return prop->PropAssetVisual() == nullptr; });
    // The search runs from the front and new props are appended at the back, so among equal
    // matches the one waiting longest goes first.
    const auto found = std::find_if(m_TrackPropsPool.begin(), m_TrackPropsPool.end(), [&](const auto& prop) {
        return prop->PropType() == requestedPropType && prop->AssetName() == assetName;
    });
    if (found == m_TrackPropsPool.end()) return nullptr;
    // Copied before the erase, which invalidates the iterator and drops the pool's own reference.
    std::shared_ptr<TrackProps> prop = *found;
    m_TrackPropsPool.erase(found);
    return prop;
}

void TrackPropsManager::AddToPropsPool(const std::vector<std::shared_ptr<TrackProps>>& props) {
    Engine::Transform* pool = m_PoolTransformSource ? m_PoolTransformSource() : nullptr;
    for (const auto& prop : props) {
        if (!prop) continue;
        if (Engine::GameObject* visual = prop->PropAssetVisual()) {
            visual->transform()->SetParent(pool, false);
            visual->transform()->setLocalPosition(Engine::Vector3::zero);
            visual->transform()->setLocalEulerAngles(Engine::Vector3::zero);
            visual->SetActive(false);
        }
        // A prop without a visual is appended too; the next TryGetPropInPool sweeps it out.
        m_TrackPropsPool.push_back(prop);
    }
}

std::vector<TrackPieceComponent*> TrackPropsManager::TrackPiecesWithProps() const {
    std::vector<TrackPieceComponent*> pieces;
    for (int id : m_Plan.PiecesWithProps())
        if (TrackPieceComponent* piece = PieceById(id)) pieces.push_back(piece);
    return pieces;
}

TrackPropsAssetLoader& TrackPropsManager::AssetLoader() {
    // Built on first use, so a loader set beforehand means the default is not created. Setting a
    // null loader brings the default back on the next call.
    if (!m_AssetLoader) m_AssetLoader = std::make_shared<TrackPropsAssetLoader>();
    return *m_AssetLoader;
}

void TrackPropsManager::SetAssetLoader(std::shared_ptr<TrackPropsAssetLoader> loader) {
    m_AssetLoader = std::move(loader);
}

std::vector<int> TrackPropsManager::ValidPathPieceIds() {
    std::vector<int> ids;
    const auto* race = RacingServices::Get<RaceConfigurationManager>();
    const RacePath* path = race != nullptr ? race->ValidRacePath() : nullptr;
    if (path == nullptr) return ids;
    for (const Engine::Ref<TrackPieceComponent>& piece : path->TracksInPath()) {
        TrackPieceComponent* alive = piece.get();
        // A destroyed piece is left out, and the pieces after it move up one place, which changes
        // which of them count as every second one.
        if (alive == nullptr) continue;
        ids.push_back(alive->GetInstanceID());
        m_Pieces[alive->GetInstanceID()] = alive;
    }
    return ids;
}

TrackPieceComponent* TrackPropsManager::PieceById(int id) const {
    // Null stands for an unknown id as well as for a piece destroyed since it was recorded;
    // PropsComponentOf passes that null on to its callers.
    const auto found = m_Pieces.find(id);
    return found != m_Pieces.end() ? found->second.get() : nullptr;
}

Grids::TrackPropsComponent* TrackPropsManager::PropsComponentOf(const TrackPieceComponent* piece) {
    const GridObject* owner = piece != nullptr ? piece->OwnerGridObject() : nullptr;
    return owner != nullptr ? owner->GetGridObjectComponent<Grids::TrackPropsComponent>() : nullptr;
}

}  // namespace Tamsel::Racing
