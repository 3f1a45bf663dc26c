// The pickup a car holds and uses. A car holds at most one pickup (from a
// pickup box or the endless runner) until it uses it; a second one collected
// meanwhile is lost. Collecting counts the pickup in the race progress,
// plays the collect effect (the glow copies of the car body with the
// collect sequence, and a camera shake) and, for a boost pickup, tells the
// HUD and the sounds with a "BoostEnable" BoostEvent. Using it turns it into
// its power-up: a nitro or rocket boost state (the air boosts in flight), an
// oil slick, a quake, a shield, a magnet or a coin.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/events/PowerUpEvents.h"
#include "game/vehicles/PickupProperties.h"
#include "game/vehicles/VehicleGlowCopies.h"

namespace Engine {
class Director;
}

namespace Tamsel::Racing {

class VehicleComponent;

class VehiclePickupHandler : public Engine::Behaviour {
public:
    /// The onboarding step from which a collected boost raises CAR_BOOST_READY.
    static constexpr int BOOST_READY_FTUX_STEP = 53;
    /// The collect glow copies are this much larger than the body meshes.
    static constexpr float PICKUP_EFFECT_SCALE = 1.05f;
    /// The camera shake of a collect: its strength on each axis and its length.
    static constexpr float CAMERA_SHAKE_STRENGTH = 2.0f;
    static constexpr float CAMERA_SHAKE_DURATION = 0.75f;
    /// The collect sequence's track that animates the glow copies.
    static constexpr const char* PICKUP_TRACK = "Animation Track (1)";
    /// The suffix of the glow copies' material group.
    static constexpr const char* PICKUP_GROUP_SUFFIX = "PickUp";

    static void DescribeFields(Engine::FieldTable<VehiclePickupHandler>& f);

    /// Keeps the car and makes the glow copies of `edgeMeshes` (the car's pickup edge meshes).
    void Initialize(VehicleComponent* vehicle, const std::vector<Engine::GameObject*>& edgeMeshes = {});
    void CleanUp();
    /// The power-up controllers are told, the collect sequence stops and the pickup is dropped.
    void OnRaceRestarted();

    void OnPickupCollected(eVehiclePowerupPickupType pickupType, bool showUI, GameEnums::eVFXType overrideVFX);
    /// Whether the held pickup may be used now: a nitro, shield or rocket always, an oil slick or
    /// quake when its controller can start; never past the vortex line of a point-to-point race.
    bool CanUsePickUp() const;
    /// Turns the held pickup into its effect and drops it; `duration` goes to the shield and the
    /// magnet (-1 for their own).
    void UsePickup(float duration = -1.0f);

    eVehiclePowerupPickupType CurrentPickup() const { return m_CollectedPickup; }
    bool DebugDisablePickup() const { return m_DebugDisablePickup; }
    void SetDebugDisablePickup(bool value) { m_DebugDisablePickup = value; }

    // --- Effect steps the collect sequence's signals can call.
    void TriggerWhiteFlash();
    void TriggerBlueFlash();
    void TriggerPickUpParticles();
    void EnableSpeedlinesVignettes();
    void DisableSpeedlinesVignettes();

    /// The glow copies of the car body.
    const std::vector<Engine::Ref<Engine::GameObject>>& PickupEffect() const { return m_PickupEffect; }

    std::shared_ptr<PickupProperties> m_PickupProperties;  // the oil slick's, quake's and shield's tuning
    Engine::Ref<Engine::Director> m_PickUpTimeline;        // the collect sequence on the car body
    std::string m_PickUpMeshShader;                        // the collect glow's shader, by name
    Engine::Color m_PickUpMeshColor = Engine::Color::white;

private:
    void SetupPickUpEffect(const std::vector<Engine::GameObject*>& edgeMeshes);
    void TriggerPickupCollectedEffect();
    void OnBoostCollected();
    void UseBoost(eVehiclePowerupPickupType type);
    void UseCoin();
    void TriggerCarCameraShake();
    void OnPickUpTimelineStopped(Engine::Director* director);
    void StopTimeline();

    eVehiclePowerupPickupType m_CollectedPickup = eVehiclePowerupPickupType::NONE;
    VehicleComponent* m_Vehicle = nullptr;
    std::vector<Engine::Ref<Engine::GameObject>> m_PickupEffect;
    GameEnums::eVFXType m_OverridePickupParticle = GameEnums::eVFXType::NONE;
    bool m_DebugDisablePickup = false;
    GlowCopyGroup m_PickupGroup{PICKUP_GROUP_SUFFIX, {}, nullptr};  // the glow copies' shared material
};

}  // namespace Tamsel::Racing
