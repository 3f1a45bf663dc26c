// The base of the sandbox's touchable components (world-object receivers,
// the truck's own handler): it owns a touch component registered with the
// touch manager, tells a tap from a drag, switches its handling on and off
// with its bounds collider and its auxiliary touch areas, and raises a
// callback for each phase of a touch it holds.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchTypes.h"

namespace Tamsel::Input {
class TouchableComponent;
class TouchHandler;
}  // namespace Tamsel::Input

namespace KOVA::Touches {

class AuxiliaryTouchable;

class BaseTouchHandler : public Engine::Behaviour, public Tamsel::Input::ITouchable {
public:
    /// Pixels a finger may move, at 1024 x 768, and still tap (scaled to the screen).
    static constexpr float MAX_DELTA_TAP_ANDROID = 7.5f;
    /// The editor build's tolerance; devices use MAX_DELTA_TAP_ANDROID.
    static constexpr float MAX_DELTA_TAP_EDITOR = 10.0f;

    using Callback = Tamsel::Event<>;

    BaseTouchHandler();
    ~BaseTouchHandler() override;

    // --- ITouchable ----------------------------------------------------------
    bool OnTouchBegan(const Tamsel::Input::TouchEvent& touchEvent) override;
    void OnTouchEnded(const Tamsel::Input::TouchEvent& touchEvent) override;
    void OnTouchMoved(const Tamsel::Input::TouchEvent& touchEvent) override;

    /// Creates the touch component (once; a second call logs an error), sets
    /// up the auxiliaries and the handling state from the bounds collider.
    virtual void Initialize();
    /// Leaves the allowed touches, drops the touch components (own and the
    /// auxiliaries') and the callbacks.
    virtual void CleanUp();
    virtual void HandleTouchBegan() { m_OnTouchBegan.Invoke(); }
    virtual void HandleTouchMoved() { m_OnTouchMoved.Invoke(); }
    virtual void HandleTouchEnded() { m_OnTouchEnded.Invoke(); }
    virtual void HandleTouchTapped() { m_OnTapped.Invoke(); }

    /// Turns handling on or off (nothing when unchanged, unless forced); off
    /// cancels the touches held. The bounds collider follows the flag; the
    /// auxiliaries get `setAuxiliaryTouches` when given, else the flag.
    void SetIsHandlingTouch(bool value, bool force = false, std::optional<bool> setAuxiliaryTouches = std::nullopt);
    /// Cancels every touch claimed by the handler and by its auxiliaries.
    void CancelCurrentTouch();
    void AddToAllowableTouches();
    void RemoveFromAllowableTouches();
    /// Runs the tap handling as if a tap had happened.
    void FakeTap() { HandleTouchTapped(); }
    /// A lifted (not cancelled) touch that stayed within the tap tolerance.
    bool CheckIsTapped(const Tamsel::Input::TouchEvent& touchEvent);
    /// Turns the moved-away flag on once the current touch left the tolerance.
    void CheckMovementFromInitialPosition(float tapMaxDelta);
    bool IsAuxiliaryTouchablesHandlingTouch() const;

    void AddOnTouchBeganCallback(Callback::Handler handler) { m_OnTouchBegan.Add(std::move(handler)); }
    void RemoveOnTouchBeganCallback(const Callback::Handler& handler) { m_OnTouchBegan.Remove(handler); }
    void AddOnTouchMovedCallback(Callback::Handler handler) { m_OnTouchMoved.Add(std::move(handler)); }
    void RemoveOnTouchMovedCallback(const Callback::Handler& handler) { m_OnTouchMoved.Remove(handler); }
    void AddOnTouchEndedCallback(Callback::Handler handler) { m_OnTouchEnded.Add(std::move(handler)); }
    void RemoveOnTouchEndedCallback(const Callback::Handler& handler) { m_OnTouchEnded.Remove(handler); }
    void AddOnTappedCallback(Callback::Handler handler) { m_OnTapped.Add(std::move(handler)); }
    void RemoveOnTappedCallback(const Callback::Handler& handler) { m_OnTapped.Remove(handler); }

    /// The last touch event received.
    const Tamsel::Input::TouchEvent& TouchEvent() const { return m_CurrentTouchEvent; }
    bool IsTapped() const { return m_IsTapped; }
    bool IsTouched() const { return m_IsTouched; }
    bool IsHandlingTouch() const { return m_IsHandlingTouch; }
    bool DidMoveAwayFromInitialPosition() const { return m_DidMoveAwayFromInitialPosition; }
    bool IsSwallowingTouch() const { return m_IsSwallowingTouch; }
    /// Also sets the swallow flag of the live touch handler.
    void SetIsSwallowingTouch(bool value);
    /// The touch component's handler, or null before initialisation.
    Tamsel::Input::TouchHandler* TouchHandler() const;
    Tamsel::Input::TouchableComponent* TouchComponent() const { return m_TouchComponent.get(); }

    Engine::BoxCollider* BoundsCollider() const { return m_BoundsCollider.get(); }
    void SetBoundsCollider(Engine::BoxCollider* collider) { m_BoundsCollider = collider; }
    void SetAuxiliaryTouchables(std::vector<AuxiliaryTouchable*> touchables);
    void SetTouchPriority(Tamsel::Input::TouchPriority priority) { m_TouchPriority = priority; }
    void SetHandleMultiTouch(bool value) { m_HandleMultiTouch = value; }

    void OnDestroy() override { CleanUp(); }

    static void DescribeFields(Engine::FieldTable<BaseTouchHandler>& fields);

private:
    bool m_IsSwallowingTouch = true;
    bool m_HandleMultiTouch = true;
    Tamsel::Input::TouchPriority m_TouchPriority = Tamsel::Input::TouchPriority::Medium;
    Engine::Ref<Engine::BoxCollider> m_BoundsCollider;                   // the touch target, when set
    std::vector<Engine::Ref<AuxiliaryTouchable>> m_AuxiliaryTouchables;  // extra touch areas

    Tamsel::Input::TouchEvent m_CurrentTouchEvent;  // the last event received
    bool m_IsTouched = false;                       // a touch is held
    Engine::Vector2 m_InitialTouchPosition;         // screen point where the touch began
    bool m_IsTapped = false;                        // the last touch ended as a tap
    bool m_IsHandlingTouch = true;
    bool m_DidMoveAwayFromInitialPosition = false;  // the current touch left the tap tolerance
    std::unique_ptr<Tamsel::Input::TouchableComponent> m_TouchComponent;

    Callback m_OnTouchBegan;
    Callback m_OnTouchMoved;
    Callback m_OnTouchEnded;
    Callback m_OnTapped;
};

}  // namespace KOVA::Touches
