// A pickup box that stands on its own in a track piece's template: it
// hovers on the engine's clock, and a car that drives through it gets a
// pickup drawn by the weights asset (a car holding one keeps its own); the
// box then hides for 0.5 s, during which no other car gets anything from it.
// A box given no weights draws by the weights asset's defaults.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "game/racing/HoveringPickup.h"
#include "game/tracks/collision/CollisionCastReceiver.h"

namespace Tamsel::Racing {

class AIManager;
class PickupWeightDataAsset;

class CustomPickupCollider : public CollisionCastReceiver {
public:
    static constexpr float RESPAWN_TIME = HoveringPickup::RESPAWN_TIME;
    static constexpr float HOVER_DISTANCE = HoveringPickup::HOVER_DISTANCE;
    static constexpr float HOVER_SPEED = HoveringPickup::HOVER_SPEED;  // hover cycles a second

    static void DescribeFields(Engine::FieldTable<CustomPickupCollider>& f);

    void Initialize(GridObject* associatedGridObject = nullptr) override;
    void CleanUp() override;
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;
    /// The engine's frame: the box's own step on the engine's frame time.
    void Update() override;
    /// The respawn timer and the hover, by `deltaTime` seconds.
    void UpdateBox(float deltaTime);
    void OnRespawn();

    /// Hidden until the respawn.
    bool IsWaitingForRespawn() const { return m_Hover.IsWaitingForRespawn(); }
    float HoverOffset() const { return m_Hover.HoverOffset(); }

    std::shared_ptr<PickupWeightDataAsset> _pickupWeightData;
    Engine::Ref<Engine::Transform> _visualContainer;

private:
    void TriggerEffect(CollisionCasterData* casterData);

    HoveringPickup m_Hover;  // the respawn timer, the rest position and the hover phase
    AIManager* m_AIManager = nullptr;
};

}  // namespace Tamsel::Racing
