// The base of the walls that do something once for the player's car and then
// rest: in a race, a human car's hit plays the wall's effect and switches its
// collider off until the rest time has run out.
#pragma once

#include "framework/core/utilities/Timer.h"
#include "game/tracks/collision/CollisionCastReceiver.h"

namespace Tamsel::Racing {
class GameSceneContext;
class VehicleComponent;
}  // namespace Tamsel::Racing

namespace Tamsel {

/// The common rest: the base processing, then for a human car in a race the
/// receiver's own play, then its collider off until the timer runs out.
class OneShotCollider : public Racing::CollisionCastReceiver {
public:
    explicit OneShotCollider(float restSeconds);

    /// The base, then the race's mode context (none outside races).
    void Initialize(Racing::GridObject* associatedGridObject = nullptr) override;
    /// The base, the context dropped, the timer stopped and the collider enabled again.
    void CleanUp() override;
    void ProcessCollsionCastReceived(Racing::CollisionCasterData* casterData) override;
    /// Advances the rest timer.
    void Update() override;

    bool IsRacingMode() const;
    bool IsResting() const { return m_EnableTriggerBox.IsStarted(); }

protected:
    virtual void Play(Racing::VehicleComponent& car) = 0;

private:
    void EnableCollider(bool enabled) const;

    float m_RestSeconds;
    Engine::Ref<Racing::GameSceneContext> m_RacingModeContext;
    Utilities::Timer m_EnableTriggerBox;
};

}  // namespace Tamsel
