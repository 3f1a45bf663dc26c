// A pooled lane prop of the endless runner (a coin, a power-up, an
// obstacle): an ObjectData that also knows the prop's pickup collider, so a
// reused coin shows and collides again.
#pragma once

#include "game/endless/ObjectData.h"

namespace Tamsel::Racing {

class EndlessPickupCollider;

class InteractableObjectData : public ObjectData {
public:
    /// Stores the scene object and takes its pickup collider (none when it has none).
    void Initialize(Engine::GameObject* spawnedObject) override;
    /// A pickup shows again, collides again and is no longer being collected.
    void Reset() override;
    /// A pickup's clean-up runs and the pickup is forgotten.
    void CleanUp() override;

    EndlessPickupCollider* Pickup() const { return m_Pickup.get(); }

private:
    Engine::Ref<EndlessPickupCollider> m_Pickup;  // the prop's pickup collider, or none
};

}  // namespace Tamsel::Racing
