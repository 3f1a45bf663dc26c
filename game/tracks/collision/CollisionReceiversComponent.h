// The collision receivers of a piece, as its grid object knows them: the
// component initialises each with the grid object when the object is
// initialised (so each registers with the race's CollisionManager itself),
// cleans them up with it, and every frame hands them the time the stage
// gives the grid object; the piece's avalanche stretches roll their balls on
// that time too.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/grid/GridObjectComponent.h"

namespace Tamsel::Rallux {
class AvalancheSpawnObjectTrackAttachedComponent;
}

namespace Tamsel::Racing {

class CollisionCastReceiver;

class CollisionReceiversComponent : public GridObjectComponent {
public:
    /// The base, then every receiver in order with the grid object.
    void Initialize(GridObject* gridObject) override;
    /// Every receiver cleaned up, then the base.
    void CleanUp() override;
    /// The receivers' update, then the avalanche stretches', with the stage's time.
    void UpdateComponent(float deltaTime) override;

    std::vector<Engine::Ref<CollisionCastReceiver>>& CollisionReceivers() { return m_CollisionReceivers; }
    std::vector<Engine::Ref<Rallux::AvalancheSpawnObjectTrackAttachedComponent>>& AvalancheSpawns() {
        return m_AvalancheSpawns;
    }

    static void DescribeFields(Engine::FieldTable<CollisionReceiversComponent>& f);

private:
    std::vector<Engine::Ref<CollisionCastReceiver>> m_CollisionReceivers;
    std::vector<Engine::Ref<Rallux::AvalancheSpawnObjectTrackAttachedComponent>> m_AvalancheSpawns;
};

}  // namespace Tamsel::Racing
