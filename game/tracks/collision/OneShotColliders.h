// Receivers that play something once for a human car in a race, then rest
// with their collider off: a sound (with an optional object toggle) for 5 s,
// a voice-over for 60 s. Outside races they only raise OnCollision.
#pragma once

#include <string>
#include <vector>

#include "framework/core/utilities/Timer.h"
#include "game/audio/GameAudioEvents.h"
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

class SFXCollider : public OneShotCollider {
public:
    using eEventType = Racing::Audio::RacingAudioEvents::eEventType;
    static constexpr float DISABLED_TRIGGER_TIMER = 5.0f;

    SFXCollider() : OneShotCollider(DISABLED_TRIGGER_TIMER) {}

    void SetEventToPlay(eEventType event) { m_EventToPlay = event; }
    void SetActivateObjectOnCollision(bool value) { m_ActivateObjectOnCollision = value; }
    void SetTriggerEventOnCollision(bool value) { m_TriggerEventOnCollision = value; }
    std::vector<Engine::Ref<Engine::GameObject>>& Objects() { return m_Objects; }

    static void DescribeFields(Engine::FieldTable<SFXCollider>& f);

protected:
    /// The sound, then the objects take the opposite of the first one's active flag (no objects: nothing).
    void Play(Racing::VehicleComponent& car) override;

private:
    bool m_TriggerEventOnCollision = true;
    eEventType m_EventToPlay = eEventType{};
    bool m_ActivateObjectOnCollision = false;
    std::vector<Engine::Ref<Engine::GameObject>> m_Objects;
};

class VOCollider : public OneShotCollider {
public:
    static constexpr float DISABLED_TRIGGER_TIMER = 60.0f;
    static constexpr float VO_TIMER_DELAY = 0.5f;

    VOCollider() : OneShotCollider(DISABLED_TRIGGER_TIMER) {}

    void SetVoiceOver(std::string key) { _voOnCollision = std::move(key); }

    static void DescribeFields(Engine::FieldTable<VOCollider>& f);

protected:
    void Play(Racing::VehicleComponent& car) override;

private:
    std::string _voOnCollision;
};

}  // namespace Tamsel
