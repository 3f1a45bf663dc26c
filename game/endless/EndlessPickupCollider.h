// The collider of every coin and power-up on the endless track. When laid it
// rises to its hover height turning once, then hovers up and down and spins;
// a coin near a car with an active magnet flies to the car (and keeps coming
// once caught). The car that touches it gets its effect: a shield lasts the
// configured ShieldDuration, a magnet MagnetDuration, anything else 7 s, and
// a nitro taken during a boost stretches the running boost to that time.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/events/PowerUpEvents.h"
#include "game/tracks/collision/CollisionCastReceiver.h"

namespace Tamsel::Racing {

class EndlessRunnerContext;
class VehicleComponent;
class VehicleManager;

class EndlessPickupCollider : public CollisionCastReceiver {
public:
    static constexpr float DEFAULT_POWERUP_DURATION = 7.0f;  // seconds of any effect but shield and magnet
    static constexpr float MAGNET_LOWER_THRESHOLD = 0.1f;    // squared distance
    static constexpr float MAGNET_UPPER_THRESHOLD = 25.0f;   // squared distance: 5 units

    static void DescribeFields(Engine::FieldTable<EndlessPickupCollider>& f);

    /// The configuration's durations, player one's car, then the rise and the hover.
    void Initialize(GridObject* gridObject = nullptr) override;
    /// Both float tweens killed.
    void CleanUp() override;
    /// The car's cast hit it: the sound, trails off, the effect, hidden and no longer colliding.
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;
    /// The spin while hovering and the magnet's pull, by `deltaTime` seconds.
    void UpdateCollisionCastReceiver(float deltaTime) override;
    /// A human car gets the pickup for its duration.
    virtual void TriggerEffect(CollisionCasterData* casterData);
    /// Ready for reuse: trails on, shown, colliding, not being collected.
    void ResetPickUp();
    void EnableParticleTrails();
    void DisableParticleTrails();

    /// The effect's seconds for this pickup type.
    float EffectDuration() const;
    bool IsBeingCollected() const { return m_IsBeingCollected; }
    bool IsFloating() const { return m_IsFloating; }

    eVehiclePowerupPickupType m_PickupType = eVehiclePowerupPickupType::NONE;
    Engine::Ref<Engine::Transform> m_VisualContainer;
    std::vector<Engine::Ref<Engine::GameObject>> m_EnableOnPickup;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_ParticlesWithTrails;
    float m_MagnetSpeed = 7.5f;   // units per second toward the car
    float m_RotateSpeed = 80.0f;  // degrees per second while hovering
    float m_HoverSpeed = 1.0f;    // seconds of one hover leg
    float m_HoverHeight = 0.25f;  // height of the hover
    float SHIELD_DURATION = 15.0f;
    float MAGNET_DURATION = 10.0f;

private:
    void StartHover();
    void SetTrails(bool enabled);

    Engine::Ref<VehicleComponent> m_Vehicle;  // player one's car
    VehicleManager* m_VehicleManager = nullptr;
    EndlessRunnerContext* m_EndlessContext = nullptr;
    bool m_IsBeingCollected = false;  // the magnet has caught it
    Engine::Tweening::Sequence m_StartFloatingSequence;
    Engine::Tweening::Tween m_FloatingTweener;
    bool m_IsFloating = false;  // hovering has begun
};

}  // namespace Tamsel::Racing
