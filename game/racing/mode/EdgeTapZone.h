// One side of the edge-tap steering: a touch area whose holds steer toward
// the side of the player's screen area the finger went down on. A lift
// before the grace period ends keeps the hold alive for that long, so a
// quick re-tap on the same side continues the same hold.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/framework/enums/GameEnums.h"

namespace Engine {
class BoxCollider;
}

namespace Tamsel::Input {
class TouchableComponent;
}

namespace Tamsel::Racing {

class EdgeTapDirectionHint;

class EdgeTapZone : public Engine::Behaviour, public Input::ITouchable {
public:
    // --- Set with the scene
    Engine::Ref<Engine::BoxCollider> m_BoxCollider;            // the zone's touch area
    Engine::Ref<EdgeTapDirectionHint> m_EdgeTapDirectionHint;  // the arrow under the finger

    EdgeTapZone();
    ~EdgeTapZone() override;

    /// The touch registration (once, swallowing, multi-touch, priority High), the side cutoff.
    void Initialize(GameEnums::ePlayerID playerId);
    /// Unregisters the touch registration and drops the events' handlers.
    void CleanUp();
    void SetTouchesActive(bool active);
    /// While a hold runs: its time, the grace period's end, the arrow.
    void UpdateTouches(float deltaTime);

    bool OnTouchBegan(const Input::TouchEvent& touchEvent) override;
    void OnTouchEnded(const Input::TouchEvent& touchEvent) override;
    void OnTouchMoved(const Input::TouchEvent& touchEvent) override;

    bool IsTouching() const { return m_IsCurrentlyTouched; }
    /// -1 left, +1 right, 0 none.
    int TouchDirection() const { return m_TouchDirection; }
    float TimeSinceTouchStart() const { return m_TimeSinceTouchStart; }
    bool IsInGracePeriod() const { return m_IsInGracePeriod; }
    float DirectionCutoff() const { return m_DirectionCutoff; }
    float GracePeriodDuration() const { return m_GracePeriodDuration; }
    void SetGracePeriodDuration(float seconds) { m_GracePeriodDuration = seconds; }

    Tamsel::Event<>& OnInputBegan() { return m_OnInputBegan; }
    Tamsel::Event<>& OnInputEnded() { return m_OnInputEnded; }

    static void DescribeFields(Engine::FieldTable<EdgeTapZone>& f);

protected:
    void OnDestroy() override;

private:
    GameEnums::ePlayerID m_PlayerID = GameEnums::ePlayerID::PLAYER_ONE;
    float m_DirectionCutoff = 0.0f;                                   // screen x; touches left of it steer left
    std::unique_ptr<Input::TouchableComponent> m_TouchableComponent;  // created once, owned here
    Input::TouchEvent m_CurrentTouchEvent;                            // the touch that started the hold
    bool m_IsCurrentlyTouched = false;                                // a hold runs (also in the grace period)
    int m_TouchDirection = 0;                                         // -1, +1, 0
    float m_TimeSinceTouchStart = 0.0f;                               // seconds since the hold (re)started
    bool m_IsInGracePeriod = false;                                   // lifted early; the hold goes on a while
    float m_GracePeriodDuration = 0.15f;                              // seconds, from the car's input data
    Tamsel::Event<> m_OnInputBegan;                                   // a hold started
    Tamsel::Event<> m_OnInputEnded;                                   // a hold ended
};

}  // namespace Tamsel::Racing
