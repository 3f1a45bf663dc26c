// The base of the hazards that send objects down the road: it places copies
// of a template at the piece's spawn point for the way the piece is laid
// (forward or backward), keeps them, and clears them all on a reset.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/hazards/HazardSupport.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {
class TrackPieceComponent;
}  // namespace Tamsel::Racing

namespace Tamsel::Rallux {

/// Copies of a template object placed at the piece's spawn anchor for the race direction.
class BaseSpawnObjectTrackAttachedComponent : public HazardEventComponent {
public:
    /// A copy of the template under this object at the anchor for the piece's
    /// direction, kept in the list; its component of type T (none when it has none).
    template <typename T>
    T* SpawnObject() {
        Engine::GameObject* copy = SpawnObjectCopy();
        return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }
    /// Destroys every live copy.
    void CleanAll();
    void Reset() override { CleanAll(); }
    void OnDestroy() override;

    Racing::TrackPieceComponent* TrackPiece() const;
    /// The copies still alive.
    std::size_t SpawnedCount() const;
    void SetToSpawn(Engine::GameObject* toSpawn) { _toSpawn = toSpawn; }
    void SetSpawnAnchors(Engine::Transform* forward, Engine::Transform* backward) {
        _spawnAnchorForward = forward;
        _spawnAnchorBackward = backward;
    }

    static void DescribeFields(Engine::FieldTable<BaseSpawnObjectTrackAttachedComponent>& f);

private:
    Engine::GameObject* SpawnObjectCopy();

    Engine::Ref<Engine::GameObject> _toSpawn;  // inactive template
    Engine::Ref<Engine::Transform> _spawnAnchorForward;
    Engine::Ref<Engine::Transform> _spawnAnchorBackward;
    std::vector<Engine::Ref<Engine::GameObject>> _spawnedObjects;
};

}  // namespace Tamsel::Rallux
