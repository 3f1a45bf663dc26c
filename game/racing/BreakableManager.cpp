/*
 * Rolls the spots of the race path, starts an asynchronous load for each spot that wins, and takes
 * the props into one list as the loads finish. A round number ties each load to the roll that
 * started it: ClearPickups raises the number, and a completion with an older one gives its
 * instance back. Only props in the list are ticked by UpdateBreakableManager and destroyed by
 * ClearPickups.
 */
#include "game/racing/BreakableManager.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/assets/Catalogs.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/framework/services/RacingServices.h"
#include "game/racing/mode/BreakableCollider.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

// Only forgets the references; it destroys nothing and leaves the round as it is, so it belongs
// before the first SpawnBreakables.
void BreakableManager::Initialize() { m_SpawnedBreakables.clear(); }

void BreakableManager::SpawnBreakables() {
    // Runs before the path check, so without a valid race path the old props still go and no new
    // ones come.
    ClearPickups();
    const auto* races = RacingServices::Get<RaceConfigurationManager>();
    const RacePath* path = races != nullptr ? races->ValidRacePath() : nullptr;
    if (path == nullptr) return;
    for (const Engine::Ref<TrackPieceComponent>& ref : path->TracksInPath()) {
        TrackPieceComponent* piece = ref.get();
        const TrackBreakables* breakables = piece != nullptr ? piece->TrackBreakables() : nullptr;
        if (breakables == nullptr || !piece->CanSpawnBreakables()) continue;
        for (int index = 0; index < breakables->BreakableAmount(); ++index) {
            const TrackBreakables::BreakableData& data = breakables->GetBreakableData(index);
            // The spot is skipped when the draw exceeds its chance: at 0.3 a draw of 0.42 skips it
            // and 0.1 keeps it, while a chance of 1 is never skipped.
            if (Engine::Random::Range(0.0f, 1.0f) > data.WeightChance) continue;
            if (std::optional<AssetReference> asset = breakables->GetRandomAsset()) SpawnBreakable(piece, data, *asset);
        }
    }
}

void BreakableManager::SpawnBreakable(TrackPieceComponent* trackPiece,
                                      const TrackBreakables::BreakableData& breakableData,
                                      const AssetReference& assetReference) {
    if (trackPiece == nullptr) return;
    Engine::Vector3 position, up, forward;
    trackPiece->GetTrackPlacement(breakableData.TrackRatio, breakableData.WidthRatio, position, up, forward,
                                  !breakableData.IgnoreBackwards);
    // The load outlives this call, so the callback holds checked references to the manager and the
    // piece, and a copy of the round, instead of raw pointers.
    InstantiateBreakable(assetReference, position, Engine::Quaternion::LookRotation(forward, up),
                         [self = Engine::Ref<BreakableManager>(this), round = m_SpawnRound,
                          piece = Engine::Ref<TrackPieceComponent>(trackPiece)](BreakableCollider* breakable) {
                             if (breakable == nullptr) return;
                             BreakableManager* manager = self.get();
                             // The manager is tested first because its round is read next. A load
                             // started in round 4 that completes after a clear sees round 5 and is
                             // turned away, as is one whose piece is gone.
                             if (manager == nullptr || manager->m_SpawnRound != round || !piece) {
                                 // The instance isn't in the list yet, so ClearPickups could never
                                 // reach it; it has to be released here.
                                 Engine::AssetCatalog::Catalogs::ReleaseInstance(breakable->gameObject());
                                 return;
                             }
                             // InstantiateBreakable set the pose without a parent, so the
                             // parenting must keep the world pose.
                             breakable->transform()->SetParent(piece->transform(), true);
                             breakable->gameObject()->SetActive(true);
                             breakable->Initialize(piece->OwnerGridObject());
                             // Listed last, so only initialised props are ticked.
                             manager->m_SpawnedBreakables.emplace_back(breakable);
                         });
}

void BreakableManager::InstantiateBreakable(const AssetReference& assetReference, Engine::Vector3 position,
                                            Engine::Quaternion rotation,
                                            std::function<void(BreakableCollider*)> onDone) {
    using namespace Engine::AssetCatalog;
    // Copied into the callback, since the caller's asset reference may be gone when the load
    // completes.
    const std::string key = assetReference.RuntimeKey();
    AsyncOperationHandle<Engine::GameObject> handle = Catalogs::InstantiateAsync(key, nullptr, false, true);
    handle.Completed() +=
        [key, position, rotation, onDone = std::move(onDone)](AsyncOperationHandle<Engine::GameObject> done) {
            Engine::GameObject* instance = done.Result();
            if (instance == nullptr) {
                TRDetamsel::LogErrorFormat(LOG_TAG, "[BreakableManager] The breakable {0} did not load: {1}", key,
                                           done.OperationException());
                // Each failure path reports null, so a given `onDone` runs once per completed load
                // whatever the result.
                if (onDone) onDone(nullptr);
                return;
            }
            auto* breakable = instance->GetComponent<BreakableCollider>();
            if (breakable == nullptr) {
                TRDetamsel::LogErrorFormat(LOG_TAG, "[BreakableManager] The asset {0} holds no breakable.", key);
                Catalogs::ReleaseInstance(instance);
                if (onDone) onDone(nullptr);
                return;
            }
            instance->transform()->SetPositionAndRotation(position, rotation);
            if (onDone) onDone(breakable);
        };
}

void BreakableManager::UpdateBreakableManager(float deltaTime) {
    // Props destroyed elsewhere are skipped; their empty references stay until the next clear.
    for (const Engine::Ref<BreakableCollider>& breakable : m_SpawnedBreakables)
        if (BreakableCollider* live = breakable.get()) live->UpdateCollisionCastReceiver(deltaTime);
}

void BreakableManager::ClearPickups() {
    // Invalidates the loads still running, which the loop below can't see because they aren't
    // listed.
    ++m_SpawnRound;
    for (const Engine::Ref<BreakableCollider>& breakable : m_SpawnedBreakables)
        if (BreakableCollider* live = breakable.get()) {
            live->CleanUp();
            Engine::Object::Destroy(live->gameObject());
        }
    m_SpawnedBreakables.clear();
}

void BreakableManager::CleanUp() { ClearPickups(); }

}  // namespace Tamsel::Racing
