// What a car's contacts mean: on each movement step the car's track
// follower asks what the last contact with another car does (a sideways
// knock-back, a speed drop for a while, a camera shake, a spin-out or a
// crush by a monster truck) and what pressing against the guardrail does.
// The numbers come from a VehicleCollisionProperties asset; the speed drops
// are private copies of one modifier template, one per kind of contact,
// withdrawn from the car's stats before they are destroyed.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/vehicles/VehicleCollisionProperties.h"

namespace Tamsel::Racing {

class StatsModifiers;
class VehicleComponent;

class VehicleCollisionHandler : public Engine::Behaviour {
public:
    using sCollisionData = VehicleCollisionProperties::sCollisionData;
    using ModifierPtr = std::shared_ptr<StatsModifiers>;

    /// The answer to one step's question: take `m_LateralVelocity` as the new sideways velocity
    /// when `m_HandleNewCollision` is set.
    struct CollisionHandlerData {
        float m_LateralVelocity = 0.0f;
        bool m_HandleNewCollision = false;
        void Reset() {
            m_LateralVelocity = 0.0f;
            m_HandleNewCollision = false;
        }
    };

    /// Takes the car and makes the modifier copies.
    void Initialize(VehicleComponent* owner);
    /// Withdraws the copies from the car's stats, destroys them and forgets the car.
    void CleanUp();
    /// What the last contact means for a car at that width ratio (-1..1 across the track).
    CollisionHandlerData HandleCollision(float currentWidthRatio);

    void DoNormalCollision(CollisionHandlerData& data);
    void DoCollidedByMonsterTruck(CollisionHandlerData& data);
    void DoHitByBoostCollision(CollisionHandlerData& data);
    void DoCrushedCollision();
    void DoOutOfEdgeCollision(float currentWidthRatio);
    void ProcessNormalHitByMonsterTruck(CollisionHandlerData& data);
    void ProcessHitBySpeedBoostCar(bool otherVehicleIsMonsterTruck, CollisionHandlerData& data);
    void ProcessHitOnTrackEdge(CollisionHandlerData& data, float currentWidthRatio);

    VehicleComponent* Owner() const { return m_VehicleComponent.get(); }
    const std::shared_ptr<VehicleCollisionProperties>& Properties() const { return m_VehicleCollisionProperties; }
    void SetProperties(std::shared_ptr<VehicleCollisionProperties> properties) {
        m_VehicleCollisionProperties = std::move(properties);
    }
    void SetBaseModifierAsset(ModifierPtr modifier) { m_BaseModifierAsset = std::move(modifier); }
    const ModifierPtr& NormalCollisionStatsModifier() const { return m_NormalCollisionStatsModifier; }
    const ModifierPtr& MonsterTruckCollisionStatsModifier() const { return m_MonsterTruckCollisionStatsModifier; }
    const ModifierPtr& SpinOutCollisionStatsModifier() const { return m_SpinOutCollisionStatsModifier; }
    const ModifierPtr& OutOfBoundsStatsModifier() const { return m_OutOfBoundsStatsModifier; }

    static void DescribeFields(Engine::FieldTable<VehicleCollisionHandler>& fields);

private:
    void ApplyNormalLateralVelocity(CollisionHandlerData& data, float force);
    void TryDoCameraShake(const sCollisionData& collisionData);
    void TryApplyModifier(const ModifierPtr& modifier, const sCollisionData& collisionData);
    void CreateAllModifiers();
    void CleanUpAllModifiers();
    void CreateModifier(ModifierPtr& modifier);
    void CleanUpModifier(ModifierPtr& modifier);
    const sCollisionData& Record(sCollisionData VehicleCollisionProperties::*record) const;

    ModifierPtr m_BaseModifierAsset;
    std::shared_ptr<VehicleCollisionProperties> m_VehicleCollisionProperties;
    Engine::Ref<VehicleComponent> m_VehicleComponent;
    ModifierPtr m_NormalCollisionStatsModifier;
    ModifierPtr m_MonsterTruckCollisionStatsModifier;
    ModifierPtr m_SpinOutCollisionStatsModifier;
    ModifierPtr m_OutOfBoundsStatsModifier;
};

}  // namespace Tamsel::Racing
