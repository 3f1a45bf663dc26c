/*
 * Makes copies of a template object and keeps track of them until they are cleared. SpawnObject in
 * the header calls SpawnObjectCopy, which picks the anchor, creates the copy under this object and
 * records it. Reset and OnDestroy both end in CleanAll, which destroys what is left.
 */
#include "game/tracks/hazards/BaseSpawnObjectTrackAttachedComponent.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/Instantiate.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Rallux {

Racing::TrackPieceComponent* BaseSpawnObjectTrackAttachedComponent::TrackPiece() const {
    return GetComponentInParent<Racing::TrackPieceComponent>(true);
}

Engine::GameObject* BaseSpawnObjectTrackAttachedComponent::SpawnObjectCopy() {
    if (!_toSpawn) return nullptr;
    const Racing::TrackPieceComponent* piece = TrackPiece();
    // The direction is read at each spawn, and an object with no track piece above it counts as
    // laid forward.
    const bool backwards = piece != nullptr && piece->IsConnectedBackwards();
    Engine::Transform* anchor = (backwards ? _spawnAnchorBackward : _spawnAnchorForward).get();
    if (anchor == nullptr) anchor = transform();
    // The anchor gives just the pose; parenting to this object lets a copy find the track piece by
    // searching its parents, as AvalancheBall::Launch does.
    Engine::GameObject* copy = Engine::Instantiate(_toSpawn.get(), anchor->position(), anchor->rotation(), transform());
    if (copy != nullptr) _spawnedObjects.emplace_back(copy);
    return copy;
}

void BaseSpawnObjectTrackAttachedComponent::CleanAll() {
    // Copies that ended on their own keep their entry until this point, so each reference is
    // tested before it is destroyed.
    for (const auto& spawned : _spawnedObjects)
        if (spawned) Engine::Object::Destroy(spawned.get());
    _spawnedObjects.clear();
}

std::size_t BaseSpawnObjectTrackAttachedComponent::SpawnedCount() const {
    // Counts live objects, not entries: after three spawns and one ball hit, the result is 2.
    return static_cast<std::size_t>(std::count_if(_spawnedObjects.begin(), _spawnedObjects.end(),
                                                  [](const auto& o) { return o && !o->IsDestroyed(); }));
}

void BaseSpawnObjectTrackAttachedComponent::OnDestroy() {
    HazardEventComponent::OnDestroy();
    CleanAll();
}

void BaseSpawnObjectTrackAttachedComponent::DescribeFields(
    Engine::FieldTable<BaseSpawnObjectTrackAttachedComponent>& f) {
    f.Field("_toSpawn", &BaseSpawnObjectTrackAttachedComponent::_toSpawn);
    f.Field("_spawnAnchorForward", &BaseSpawnObjectTrackAttachedComponent::_spawnAnchorForward);
    f.Field("_spawnAnchorBackward", &BaseSpawnObjectTrackAttachedComponent::_spawnAnchorBackward);
}

}  // namespace Tamsel::Rallux
