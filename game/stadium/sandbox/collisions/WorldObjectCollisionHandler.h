// A world object's collision handler: it binds the object's cast receivers,
// gathers the hits they receive during one sweep of a character and hands
// them, once, to the object's context when the sweep completes, so an object
// with several receivers hit by one sweep hears of it in one call.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBaseController.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectCollisionData.h"

namespace KOVA::WorldObjects {

class WorldObjectCastReceiver;
class WorldObjectContext;

class WorldObjectCollisionHandler : public WorldObjectBaseController {
public:
    using sCollisionData = sWorldObjectCollisionData;
    /// At most one sweep's hits (the collision controller's buffer).
    static constexpr int MAX_COLLISIONS_PER_SWEEP = 16;

    void AddCastReceiver(WorldObjectCastReceiver* receiver) { m_CastReceivers.emplace_back(receiver); }
    const std::vector<Engine::Ref<WorldObjectCastReceiver>>& CastReceivers() const { return m_CastReceivers; }
    const CollisionDatas& CollisionsThisFrame() const { return m_CollisionsThisFrame; }

    /// Takes the object's context and binds every receiver.
    void Initialize(WorldObject* worldObject) override;
    /// Drops the context, unbinds every receiver and forgets the gathered hits.
    void CleanUp() override;
    void OnCastReceived(WorldObjectCastReceiver* receiver, Characters::Character* character,
                        const Engine::RaycastHit& hit);
    /// Hands the gathered hits to the context (nothing when there are none or no context).
    void OnCastingComplete();

    static void DescribeFields(Engine::FieldTable<WorldObjectCollisionHandler>& fields);

private:
    std::vector<Engine::Ref<WorldObjectCastReceiver>> m_CastReceivers;
    Engine::Ref<WorldObjectContext> m_Context;
    CollisionDatas m_CollisionsThisFrame;
};

}  // namespace KOVA::WorldObjects
