#include "game/racing/PickupManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/grid/components/PickupComponent.h"
#include "game/racing/mode/PickupCollider.h"
#include "game/rendering/TierManager.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

using PickupComponent = Rallux::GameModes::RaceMode::Pickups::PickupComponent;
using IAIPickupTargets = Rallux::GameScene::AI::IAIPickupTargets;

const PickupManager::TrackPickups::SaveData PickupManager::ONLY_LINEAR_PATTERN{1, "AcrossHalf"};

namespace {

float PieceLength(const TrackPieceComponent* piece) {
    const auto* path = piece != nullptr ? piece->OriginalTrackPath() : nullptr;
    return path != nullptr ? path->Length() : 0.0f;
}

}  // namespace

void PickupManager::DescribeFields(Engine::FieldTable<PickupManager>& f) {
    f.Field("m_Pickup", &PickupManager::m_Pickup);
    f.Field("m_TrackPickups", &PickupManager::m_TrackPickups);
}

void PickupManager::Initialize() {
    RacingServices::Set<IAIPickupTargets>(this);
    PickupCollider* source = m_Pickup.get();
    if (source == nullptr) {
        TRDetamsel::LogError(LOG_TAG, "[PickupManager] No pickup template: the race has no pickups.");
        return;
    }
    if (TierManager::GetEnableHighEndTransparentRenderers() || m_PrefabInstantiated) return;
    Engine::GameObject* copy = Engine::Instantiate(source->gameObject(), transform());
    auto* pickup = copy != nullptr ? copy->GetComponent<PickupCollider>() : nullptr;
    if (pickup == nullptr) return;
    pickup->DisbleParticleTrails();
    copy->SetActive(false);
    m_Pickup = pickup;
    m_PrefabInstantiated = true;
}

RacePath* PickupManager::ValidRacePath() {
    const auto* races = RacingServices::Get<RaceConfigurationManager>();
    return races != nullptr ? races->ValidRacePath() : nullptr;
}

const PickupManager::TrackPickups* PickupManager::PatternsOf(const TrackPieceComponent* piece) const {
    if (const TrackPickups* own = piece->CustomPickupPatterns()) return own;
    return m_TrackPickups.get();
}

bool PickupManager::CanPlaceAnchors(int trackIndex, const RacePath& validRacePath) const {
    const RacePath::PieceList& pieces = validRacePath.TracksInPath();
    if (trackIndex < 0 || trackIndex >= static_cast<int>(pieces.size())) return false;
    const TrackPieceComponent* piece = pieces[static_cast<std::size_t>(trackIndex)].get();
    if (piece == nullptr || !piece->CanSpawnPickups()) return false;
    return std::none_of(validRacePath.CachedConnections().begin(), validRacePath.CachedConnections().end(),
                        [piece](const auto& jump) { return jump != nullptr && jump->EndTrack() == piece; });
}

void PickupManager::PlaceAnchors() {
    const RacePath* path = ValidRacePath();
    if (path == nullptr) return;
    const RacePath::PieceList& pieces = path->TracksInPath();
    // The last 25 units carry none: walk back to the piece that completes them.
    int lastAdded = static_cast<int>(pieces.size()) - 1;
    for (float tail = 0.0f; lastAdded >= 0; --lastAdded) {
        tail += PieceLength(pieces[static_cast<std::size_t>(lastAdded)].get());
        if (tail >= LAST_PICKUP_DISTANCE) break;
    }
    if (lastAdded <= 0) return;  // the whole path is that short
    float next = FIRST_PICKUP_DISTANCE;
    float start = 0.0f;
    for (int index = 0; index < lastAdded; ++index) {
        if (!CanPlaceAnchors(index, *path)) continue;
        TrackPieceComponent* piece = pieces[static_cast<std::size_t>(index)].get();
        const float end = start + PieceLength(piece);
        if (start <= next && next < end) {
            GridObject* gridObject = piece->OwnerGridObject();
            auto* anchor = gridObject != nullptr ? gridObject->GetGridObjectComponent<PickupComponent>() : nullptr;
            if (anchor == nullptr && gridObject != nullptr) {
                Engine::GameObject* node = Engine::GameObject::Create("PickupComponent", gridObject->transform());
                anchor = node->AddComponent<PickupComponent>();
                gridObject->AddGridObjectComponent(anchor, gridObject->IsInitialized(), false);
            }
            const TrackPickups* patterns = PatternsOf(piece);
            if (anchor != nullptr)
                anchor->SetPickupData(patterns != nullptr ? patterns->GetRandomData() : std::nullopt);
            next += NEXT_PICKUP_DISTANCE;
        }
        start = end;
    }
}

void PickupManager::SpawnPickups() {
    ClearPickups();
    const RacePath* path = ValidRacePath();
    if (path == nullptr || !m_Pickup) return;
    for (const Engine::Ref<TrackPieceComponent>& ref : path->TracksInPath()) {
        TrackPieceComponent* piece = ref.get();
        GridObject* gridObject = piece != nullptr ? piece->OwnerGridObject() : nullptr;
        auto* anchor = gridObject != nullptr ? gridObject->GetGridObjectComponent<PickupComponent>() : nullptr;
        if (anchor == nullptr || !anchor->PickupData()) continue;
        // A looping path ends on its first piece again: its pickups stand once.
        if (std::any_of(m_PickupSpots.begin(), m_PickupSpots.end(),
                        [piece](const auto& spots) { return spots.first == piece; }))
            continue;
        const TrackPickups* patterns = PatternsOf(piece);
        const TrackPickups::PickupPattern* pattern =
            patterns != nullptr ? patterns->GetPickupPattern(ONLY_LINEAR_PATTERN) : nullptr;
        if (pattern == nullptr) continue;
        anchor->SpawnedPickups().clear();
        m_PickupSpots.emplace_back(piece, std::vector<PickupSpot>{});
        for (const TrackPickups::PickupData& data : pattern->PickupDatas)
            if (PickupCollider* pickup = SpawnPickup(piece, data)) anchor->SpawnedPickups().emplace_back(pickup);
    }
}

PickupCollider* PickupManager::SpawnPickup(TrackPieceComponent* piece, const TrackPickups::PickupData& data) {
    const bool inValidPathDirection = !data.IgnoreBackwards;
    Engine::Vector3 position, up, forward;
    piece->GetTrackPlacement(data.TrackRatio, data.WidthRatio, position, up, forward, inValidPathDirection);
    Engine::GameObject* made = Engine::Instantiate(m_Pickup->gameObject(), position,
                                                   Engine::Quaternion::LookRotation(forward, up), piece->transform());
    auto* pickup = made != nullptr ? made->GetComponent<PickupCollider>() : nullptr;
    if (pickup == nullptr) return nullptr;
    made->SetActive(true);
    pickup->Initialize(piece->OwnerGridObject());
    pickup->TrackPiece = piece;
    pickup->TrackRatio = data.TrackRatio;
    pickup->WidthRatio = data.WidthRatio;
    m_SpawnedPickups.emplace_back(pickup);
    // The drivers measure along the piece's own path: a mirrored spot lies at the other end.
    const bool mirrored = inValidPathDirection && piece->IsConnectedBackwards();
    m_PickupSpots.back().second.push_back(
        {pickup, mirrored ? 1.0f - data.TrackRatio : data.TrackRatio, data.WidthRatio, position});
    return pickup;
}

void PickupManager::UpdatePickupManager(float deltaTime) {
    for (const Engine::Ref<PickupCollider>& pickup : m_SpawnedPickups)
        if (PickupCollider* live = pickup.get()) live->UpdateCollisionCastReceiver(deltaTime);
}

void PickupManager::ClearPickups() {
    for (const Engine::Ref<PickupCollider>& pickup : m_SpawnedPickups)
        if (PickupCollider* live = pickup.get()) {
            live->CleanUp();
            Engine::Object::Destroy(live->gameObject());
        }
    m_SpawnedPickups.clear();
    m_PickupSpots.clear();
}

void PickupManager::CleanUp() {
    ClearPickups();
    if (m_PrefabInstantiated) {
        if (PickupCollider* copy = m_Pickup.get()) Engine::Object::Destroy(copy->gameObject());
        m_Pickup = nullptr;
        m_PrefabInstantiated = false;
    }
    if (RacingServices::Get<IAIPickupTargets>() == this) RacingServices::Set<IAIPickupTargets>(nullptr);
}

std::span<const IAIPickupTargets::PickupSpot> PickupManager::PickupsOnPiece(const TrackPieceComponent* piece) const {
    for (const auto& [anchor, spots] : m_PickupSpots)
        if (anchor == piece) return spots;
    return {};
}

}  // namespace Tamsel::Racing
