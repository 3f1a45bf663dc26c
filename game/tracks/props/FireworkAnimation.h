// The fireworks beside the road: rather than going off when placed, they
// wait for a car to reach the piece before theirs on the race path and then
// burst from their anchor, using a fireworks effect from the scene's pool.
// They bind afresh to the path after each race validation.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/props/PropsAnimation.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class GridObject;
class ParticleEffect;
class TrackPieceComponent;
class VehicleComponent;

class FireworkAnimation : public PropsAnimation {
public:
    static constexpr std::string_view FIREWORK_PROPS_PARTICLE = "FireworksProps";

    static void DescribeFields(Engine::FieldTable<FireworkAnimation>& fields);

    void Initialize(GridObject* gridObject) override;
    void CleanUp() override;
    /// Bound to the piece before this one on the valid race path (from position 2 on).
    void AttachCallbacks() override;
    void DetachCallbacks() override;
    /// A pooled "FireworksProps" effect at the anchor, when the scene has one free.
    void PlayAnimation() override;
    void OnPropsTrackAttachedEventTriggered(VehicleComponent* vehicleComponent) override;

    TrackPieceComponent* PreviousTrackPieceComponent() const { return m_PreviousTrackPieceComponent.get(); }
    ParticleEffect* Fireworks() const { return m_Fireworks.get(); }
    void SetFireworksAnchor(Engine::Transform* anchor) { m_FireworksAnchor = anchor; }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Transform> m_FireworksAnchor;
    Engine::Ref<TrackPieceComponent> m_PreviousTrackPieceComponent;
    Engine::Ref<ParticleEffect> m_Fireworks;
};

}  // namespace Tamsel::Racing
