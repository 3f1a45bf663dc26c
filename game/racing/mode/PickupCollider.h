// One of the race's power-up pickups, spawned by the pickup manager on an
// anchor piece: it hovers above its rest position, and when a car's
// collision cast reaches it the car gets a power-up drawn by the weights
// for its race position (a human also hears it, and at the onboarding's
// pickup lesson the explanation plays once); it then hides for 0.5 s.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/render/ParticleSystem.h"
#include "game/racing/HoveringPickup.h"
#include "game/tracks/collision/CollisionCastReceiver.h"

namespace Tamsel::Racing {

class AIManager;
class PickupWeightDataAsset;

class PickupCollider : public CollisionCastReceiver {
public:
    static constexpr float RESPAWN_TIME = HoveringPickup::RESPAWN_TIME;
    static constexpr float HOVER_DISTANCE = HoveringPickup::HOVER_DISTANCE;
    static constexpr float HOVER_SPEED = HoveringPickup::HOVER_SPEED;  // hover cycles a second
    /// The onboarding's pickup lesson and the step after it.
    static constexpr int FIRST_CHALLENGE_RACE_PICKUPS_FTUX = 54;
    static constexpr int FIRST_CHALLENGE_RACE_PAYOFF = 56;
    static constexpr std::string_view PICKUP_EXPLANATION_VO = "ONBOARDING_RACE_PICKUP_EXPLANATION_ALT";

    /// The receiver's registration, the respawn callback, the rest position, a random hover phase;
    /// shown; the scene's AI manager taken.
    void Initialize(GridObject* associatedGridObject = nullptr) override;
    /// The receiver's unregistration; the piece and the AI manager dropped.
    void CleanUp() override;
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;
    /// The base update, the respawn timer and the hover.
    void UpdateCollisionCastReceiver(float deltaTime) override;

    /// Shows the visual and enables the collider.
    void OnRespawn();
    /// Switches off the trails of the particle systems that have them (lower device tiers).
    void DisbleParticleTrails();

    bool IsWaitingForRespawn() const { return m_Hover.IsWaitingForRespawn(); }
    float HoverOffset() const { return m_Hover.HoverOffset(); }
    /// An AI driver is steering for it.
    bool CurrentlyBeingSeeked() const;

    static void DescribeFields(Engine::FieldTable<PickupCollider>& f);

    // --- Set on the template.
    std::shared_ptr<PickupWeightDataAsset> m_PickupWeightData;  // none: the weights' defaults
    Engine::Ref<Engine::Transform> m_VisualContainer;           // the part that shows and hovers
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_ParticlesWithTrails;

    // --- Where it lies, set by the manager.
    float TrackRatio = 0.0f;  // along the piece's pattern, 0..1
    float WidthRatio = 0.0f;  // across it, -1..1
    Engine::Ref<TrackPieceComponent> TrackPiece;

private:
    void TriggerEffect(CollisionCasterData* casterData);
    void TryPlaySFX(VehicleComponent* car);
    void TryPlayFTUXPickupExplanationVO();

    HoveringPickup m_Hover;  // the respawn timer, the rest position and the hover phase
    AIManager* m_AIManager = nullptr;
};

}  // namespace Tamsel::Racing
