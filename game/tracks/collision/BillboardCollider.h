// A roadside billboard that a car knocks over: the hit plays its knock
// animation (the reverse one on a piece driven backwards), an effect and, for
// a human's car, a stadium sound; the billboard then ignores hits until its
// reset time has passed, when it stands up again.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/tracks/collision/CollisionCastReceiver.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Tamsel::Racing {

class BillboardCollider : public CollisionCastReceiver {
public:
    static constexpr const char* REVERSE_PLAY_TRIGGER = "PlayReverse";

    void Initialize(GridObject* associatedGridObject = nullptr) override;
    void CleanUp() override;
    void UpdateCollisionCastReceiver(float deltaTime) override;
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;
    /// Fires the reset trigger and enables the collider again.
    void OnReset();
    void TriggerBillboardAnimation();

    const std::string& AnimationPlayTrigger() const { return _animationPlayTrigger; }
    void SetAnimator(Engine::Animator* animator);
    void SetPlayerOnly(bool value) { _playerOnly = value; }
    void SetStadiumAudioEvent(Audio::StadiumAudioEvents::eEventType value) { m_StadiumAudioEvent = value; }
    const ManualUpdateTimer& ResetTimer() const { return m_ResetTimer; }

    static void DescribeFields(Engine::FieldTable<BillboardCollider>& fields);

private:
    void EnableCollider(bool enabled) const;

    Engine::Ref<Engine::Animator> _billboarAnimator;
    std::string _animationPlayTrigger = "Play";
    std::string _animationResetTrigger = "Reset";
    float _resetTime = 2.5f;
    Engine::Ref<Engine::ParticleSystem> _vfx;
    bool _playerOnly = true;
    Audio::StadiumAudioEvents::eEventType m_StadiumAudioEvent = Audio::StadiumAudioEvents::eEventType::NONE;
    ManualUpdateTimer m_ResetTimer;
};

}  // namespace Tamsel::Racing
