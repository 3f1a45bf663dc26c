/*
 * Tracks one hold through three states: idle, held, and a grace period after an early lift. Touch
 * events start and end the hold, while UpdateTouches runs the clock that serves both the hold and
 * the grace period. The zone still counts as touched during the grace period, so its owner keeps
 * steering. The start and end events are raised after the state has changed, so handlers can query
 * the zone.
 */
#include "game/racing/mode/EdgeTapZone.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "game/framework/stage/IRaceParticipants.h"
#include "game/racing/mode/EdgeTapDirectionHint.h"

namespace Tamsel::Racing {

// Defined here because the owned TouchableComponent is only forward declared in the header, and
// destroying it needs the full type.
EdgeTapZone::EdgeTapZone() = default;
EdgeTapZone::~EdgeTapZone() = default;

void EdgeTapZone::Initialize(GameEnums::ePlayerID playerId) {
    if (!m_TouchableComponent) {
        m_TouchableComponent = std::make_unique<Input::TouchableComponent>(this, true);
        m_TouchableComponent->GetTouchHandler().HandleMultipleTouch = true;
    }
    // Registers on every call, not just the first, because CleanUp unregisters but keeps the
    // component.
    m_TouchableComponent->RegisterTouchComponent(Input::TouchPriority::High);
    m_PlayerID = playerId;
    const float width = static_cast<float>(Engine::Screen::width());
    const IRaceParticipants* participants = IRaceParticipants::Current();
    // Positions are in screen pixels. On a screen 1920 wide the cutoff is 960 for a lone player;
    // with two players it is 480 for player one and 1440 for the other, the middle of each one's
    // half.
    if (participants != nullptr && participants->IsMultiplayer())
        m_DirectionCutoff = playerId == GameEnums::ePlayerID::PLAYER_ONE ? width / 4.0f : width * 3.0f / 4.0f;
    else
        m_DirectionCutoff = width / 2.0f;
    if (EdgeTapDirectionHint* hint = m_EdgeTapDirectionHint.get()) hint->Initialize();
}

void EdgeTapZone::CleanUp() {
    if (m_TouchableComponent) m_TouchableComponent->UnregisterTouchComponent();
    m_OnInputBegan.Clear();
    m_OnInputEnded.Clear();
}

void EdgeTapZone::OnDestroy() {
    if (m_TouchableComponent) m_TouchableComponent->UnregisterTouchComponent();
}

void EdgeTapZone::SetTouchesActive(bool active) {
    if (Engine::BoxCollider* collider = m_BoxCollider.get()) collider->setEnabled(active);
}

bool EdgeTapZone::OnTouchBegan(const Input::TouchEvent& touchEvent) {
    const int direction = touchEvent.Position.x < m_DirectionCutoff ? -1 : 1;
    if (m_IsInGracePeriod && direction == m_TouchDirection) {
        // A re-tap on the held side continues the hold.
        m_TimeSinceTouchStart = 0.0f;
        m_IsInGracePeriod = false;
        // The new finger takes over the hold, so its later lift passes the finger check in
        // OnTouchEnded. The start event is not raised, which lets the control scheme keep its
        // ratio.
        m_CurrentTouchEvent = touchEvent;
        return true;
    }
    // Also reached from a grace period when the tap lands on the other side: the old hold is
    // replaced without an end event.
    m_TouchDirection = direction;
    m_IsCurrentlyTouched = true;
    m_TimeSinceTouchStart = 0.0f;
    m_CurrentTouchEvent = touchEvent;
    m_IsInGracePeriod = false;
    if (EdgeTapDirectionHint* hint = m_EdgeTapDirectionHint.get()) {
        hint->ShowHint();
        hint->RefreshPosition(touchEvent);
    }
    m_OnInputBegan.Invoke();
    return true;
}

void EdgeTapZone::OnTouchMoved(const Input::TouchEvent& touchEvent) {
    if (EdgeTapDirectionHint* hint = m_EdgeTapDirectionHint.get()) hint->RefreshPosition(touchEvent);
}

void EdgeTapZone::OnTouchEnded(const Input::TouchEvent& touchEvent) {
    // Only the finger that last started or continued the hold can end it.
    if (touchEvent.FingerId != m_CurrentTouchEvent.FingerId) return;
    // With a grace period of 0.15 s, a lift after 0.05 s keeps the hold and restarts the clock,
    // while a lift after 0.2 s ends it at once.
    if (!m_IsInGracePeriod && m_TimeSinceTouchStart < m_GracePeriodDuration) {
        m_IsInGracePeriod = true;
        m_TimeSinceTouchStart = 0.0f;
        return;
    }
    m_IsCurrentlyTouched = false;
    m_TouchDirection = 0;
    m_TimeSinceTouchStart = 0.0f;
    m_IsInGracePeriod = false;
    if (EdgeTapDirectionHint* hint = m_EdgeTapDirectionHint.get()) hint->HideHint();
    m_OnInputEnded.Invoke();
}

void EdgeTapZone::UpdateTouches(float deltaTime) {
    if (!m_IsCurrentlyTouched) return;
    m_TimeSinceTouchStart += deltaTime;
    // The stored touch passes the finger check, and the grace flag, still set, steers the call
    // past the early-lift branch, so the hold really ends.
    if (m_IsInGracePeriod && m_TimeSinceTouchStart >= m_GracePeriodDuration) OnTouchEnded(m_CurrentTouchEvent);
    if (EdgeTapDirectionHint* hint = m_EdgeTapDirectionHint.get()) hint->UpdateHint(deltaTime);
}

void EdgeTapZone::DescribeFields(Engine::FieldTable<EdgeTapZone>& f) {
    f.Field("m_BoxCollider", &EdgeTapZone::m_BoxCollider);
    f.Field("m_EdgeTapDirectionHint", &EdgeTapZone::m_EdgeTapDirectionHint);
}

}  // namespace Tamsel::Racing
