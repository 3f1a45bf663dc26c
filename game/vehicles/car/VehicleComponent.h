// The car on the grid: the grid-object component that drives a car along the road.
// Stand-in: the car's player, follower, controller, states, simulation, stats and visuals (only its collision set-up and post-movement cast).
// What it holds: at its set-up it takes the first capsule caster of its visual,
// puts the capsule on the collision layer, initialises the caster with its
// grid object and keeps the scene's CollisionManager; each track-based step
// remembers where its grid anchor was, lets the controller move the car and
// sweeps the caster over the step, so a car reversing or pushed sideways
// meets what lies in its way.
#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectComponent.h"
#include "game/tracks/CollisionCaster.h"
#include "game/tracks/CollisionCasterData.h"
#include "game/tracks/CollisionManager.h"

namespace Tamsel::Racing {

class VehicleComponent : public GridObjectComponent {
public:
    bool IsVehicleComponent() const override { return true; }

    /// The object whose first capsule caster the car sweeps with (its loaded visual).
    void SetVisual(Engine::GameObject* visual) { m_Visual = visual; }

    void Initialize(GridObject* gridObject) override {
        GridObjectComponent::Initialize(gridObject);
        SetUpCollision();
    }

    void CleanUp() override {
        if (m_CollisionCapsuleCaster) m_CollisionCapsuleCaster->CleanUp();
        m_CollisionCapsuleCaster = nullptr;
        m_CollisionManager = nullptr;
        GridObjectComponent::CleanUp();
    }

    /// One track-based step: the controller's update moves the car; the caster then sweeps from
    /// where the grid anchor was to where it is.
    void MoveOnTrack(const std::function<void()>& updateController) {
        const Engine::Transform* anchor = GridAnchorTransform();
        if (anchor != nullptr) m_PreviousGridAnchorPosition = anchor->position();
        if (updateController) updateController();
        if (anchor != nullptr && m_CollisionCapsuleCaster)
            m_CollisionCapsuleCaster->CastPostMovement(anchor->position() - m_PreviousGridAnchorPosition,
                                                       m_CollisionManager);
    }

    CollisionCapsuleCaster* GetCollisionCapsuleCaster() const { return m_CollisionCapsuleCaster.get(); }
    CollisionManager* GetCollisionManager() const { return m_CollisionManager; }
    /// The grid anchor's position before the last step; NaN before the first.
    Engine::Vector3 PreviousGridAnchorPosition() const { return m_PreviousGridAnchorPosition; }

private:
    Engine::Transform* GridAnchorTransform() const {
        GridObject* owner = OwnerGridObject();
        return owner != nullptr ? owner->GridAnchor() : nullptr;
    }

    void SetUpCollision() {
        Engine::GameObject* visual = m_Visual ? m_Visual.get() : gameObject();
        m_CollisionCapsuleCaster =
            visual != nullptr ? visual->GetComponentInChildren<CollisionCapsuleCaster>(true) : nullptr;
        m_CollisionManager = RacingServices::Get<CollisionManager>();
        if (!m_CollisionCapsuleCaster) return;
        m_CollisionCapsuleCaster->Initialize(std::make_shared<CollisionCasterData>(OwnerGridObject()));
        // The capsule is also the car's own target for other cars' casts.
        if (Engine::Collider* capsule = m_CollisionCapsuleCaster->GetCollider())
            capsule->gameObject()->setLayer(GameConstants::LayerInfo::Layers::COLLISION_DETECTION());
    }

    Engine::Ref<Engine::GameObject> m_Visual;
    Engine::Ref<CollisionCapsuleCaster> m_CollisionCapsuleCaster;
    CollisionManager* m_CollisionManager = nullptr;
    Engine::Vector3 m_PreviousGridAnchorPosition{std::numeric_limits<float>::quiet_NaN(),
                                                 std::numeric_limits<float>::quiet_NaN(),
                                                 std::numeric_limits<float>::quiet_NaN()};
};

/// The car behind a cast: the VehicleComponent of the caster's grid object, looked up on each read.
inline VehicleComponent* GetVehicleComponent(const CollisionCasterData& casterData) {
    GridObject* owner = casterData.AssociatedGridObject();
    return owner != nullptr ? owner->GetGridObjectComponent<VehicleComponent>() : nullptr;
}

}  // namespace Tamsel::Racing
