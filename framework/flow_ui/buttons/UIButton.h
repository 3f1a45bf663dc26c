// The world-space button of every screen: a scene component on a node with
// a collider, pressed through the touch manager by way of its button
// component. It switches its face and icon sprites between the up, down and
// disabled looks (an empty sprite name leaves a sprite as it is), moves an
// optional icon node while pressed, plays its press and fire sounds on the
// interface sound channel, can report taps to telemetry, and tells its users
// what happened twice: through four response lists and through observer
// notifications that carry the press state, which reads ButtonIdle outside
// a notification.
//
// A button, effect or screen may destroy the button from inside one of its
// own responses or notifications (a fire that closes the screen): the button
// then stops where it is and touches nothing of itself again.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/input/BaseTouchable.h"
#include "framework/flow_ui/input/ButtonComponent.h"
#include "framework/flow_ui/input/TouchComponentEnums.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchTypes.h"

namespace Engine {
class AudioClip;
}

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::UI {

/// A callback of a button's responses.
using UIButtonResponse = Tamsel::Delegate<void()>;

class UIButton : public Input::BaseTouchable, public Input::IButton {
public:
    using ResponseList = Tamsel::Event<>;

    UIButton();
    ~UIButton() override;

    // --- Looks ---
    Engine::Ref<Sprites::TamselSprite> Sprite;      // the face; found among the node's children at start when unset
    Engine::Ref<Sprites::TamselSprite> IconSprite;  // the icon
    Engine::Ref<Engine::Transform> IconObject;      // moved by IconObjectDownOffset while pressed
    std::string ButtonUpSpriteName;                 // face when up
    std::string ButtonDownSpriteName;               // face while pressed
    std::string ButtonDisableSpriteName;            // face while disabled
    std::string IconEnableSpriteName;               // icon while enabled
    std::string IconDisableSpriteName;              // icon while disabled
    Engine::Vector3 IconObjectDownOffset;           // the icon's local offset while pressed
    Engine::Vector3 IconObjectInitialPosition;      // the icon's local position, captured at start

    // --- Behaviour ---
    bool IsEnabled = true;                               // a disabled button refuses presses and looks disabled
    int UIButtonID = 0;                                  // for its users (keypads, groups); the button ignores it
    std::shared_ptr<Engine::AudioClip> ButtonFireSFX;    // played on fire
    std::shared_ptr<Engine::AudioClip> ButtonDownSFX;    // played on press (and on every move over the button)
    bool IsPlaySFXOneShot = true;                        // the sounds overlap on the interface channel
    bool TelemetryEnabled = false;                       // a fire logs "{context}.{node}_Tapped"
    bool MuteSFX = false;                                // suppresses both sounds
    bool SwallowsTouches = true;                         // copied to the handler
    bool UseMultiTouches = true;                         // copied to the handler's HandleMultipleTouch
    bool CancelPreviousTouches = false;                  // copied to the handler's ShouldCancelPreviousTouches
    std::string ActionKey;                               // the flow action an ActionUIButton fires
    std::unique_ptr<Input::ButtonComponent> ButtonCtrl;  // made when the button is created

    // --- Responses (raised before the matching notification) ---
    ResponseList ButtonDownResponse;
    ResponseList ButtonUpResponse;
    ResponseList ButtonFiredResponse;
    ResponseList ButtonCancelResponse;

    /// The component's state: ButtonIdle outside a notification (and without a component).
    Input::ButtonComponentState ButtonComponentState() const;

    Input::TouchPriority TouchPriority() const { return _touchPriority; }
    /// Stores the priority and gives it to the handler when there is one.
    void SetTouchPriority(Input::TouchPriority priority);
    /// The component's handler (tutorials put it on the allowed list); null without a component.
    Input::TouchHandler* TouchHandler() const;

    /// Pixels the finger may move from where it landed before the press is cancelled (0: never).
    float CancelThreshold() const { return _cancelThreshold; }
    void SetCancelThreshold(float value);
    /// Sets the field and the handler's swallowing once the component exists; nothing before.
    void SetSwallowsTouches(bool value);

    /// Switches the face (or icon) to the name; nothing for an empty name or no sprite.
    virtual void SwitchSprite(std::string_view spriteName);
    virtual void SwitchIconSprite(std::string_view spriteName);
    /// Sets IsEnabled and shows the enabled or disabled look; a press in progress goes on.
    virtual void SetEnabled(bool enabled);
    /// Finds the face when unset, then shows the enabled or disabled look.
    virtual void RefreshVisualStartState();

    bool OnButtonDown() override;
    void OnButtonUp() override;
    void OnButtonFire() override;
    void OnButtonCancel() override;

    /// A value that is no press state goes to the observers as it is;
    /// otherwise they hear the component's state, which then returns to ButtonIdle.
    void NotifyObservers(const std::any& args = {}) override;

    /// Drops the handler's fingers without a call, then cancels the press.
    void CancelButton();

    /// Whether a notification from `subject` with `args` is this button's fire (down, up, cancel).
    bool IsFired(const Patterns::Observer::ISubject* subject, const std::any& args) const;
    bool IsDown(const Patterns::Observer::ISubject* subject, const std::any& args) const;
    bool IsUp(const Patterns::Observer::ISubject* subject, const std::any& args) const;
    bool IsCanceled(const Patterns::Observer::ISubject* subject, const std::any& args) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<UIButton>& f);

protected:
    /// Plays a sound of the button on the interface channel (unless muted or unset).
    void PlayButtonSound(const std::shared_ptr<Engine::AudioClip>& clip) const;
    /// Puts the icon back where it started.
    void ResetIconPosition();
    /// Sets the component's state when there is a component.
    void SetCurrentButtonState(Input::ButtonComponentState state);
    /// Expires when the button goes: checked after calls that may destroy it.
    std::weak_ptr<const int> LifeToken() const { return m_LifeToken; }

    Input::TouchPriority _touchPriority = Input::TouchPriority::Lowest;
    float _cancelThreshold = 0.0f;

private:
    bool IsNotification(const Patterns::Observer::ISubject* subject, const std::any& args,
                        Input::ButtonComponentState state) const;

    std::shared_ptr<const int> m_LifeToken = std::make_shared<const int>(0);  // expires with the button
};

}  // namespace Tamsel::UI
