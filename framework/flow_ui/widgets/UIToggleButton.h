// The world-space on/off button: pressed through the touch system as a
// button is, but each fire flips ButtonOn. It shows the on or off look by
// playing a clip of its node's frame-animated sprite (which then rules the
// face) or else by switching its face sprite's image, with a matching icon;
// while an off button is held it can show the on look as its pressed state.
// It tells its users only through observer notifications carrying a
// ButtonComponentState, which reads ButtonIdle outside a notification;
// SetButtonOn (what code and toggle groups call) is silent.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "framework/flow_ui/input/BaseTouchable.h"
#include "framework/flow_ui/input/ButtonComponent.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchTypes.h"

namespace Engine {
class AudioClip;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Sprites {
class TamselSprite;
}
namespace Tamsel::Sprites::Animations {
class TamselAnimatedSprite;
}

namespace Tamsel::UI {

class UIToggleButton : public Input::BaseTouchable, public Input::IButton {
public:
    UIToggleButton();
    ~UIToggleButton() override;

    int UIButtonID = 0;                                                 // identifier used by toggle groups
    std::shared_ptr<Engine::AudioClip> ButtonFireSFX;                   // played when an off button is turned on
    std::shared_ptr<Engine::AudioClip> ButtonIsDownSFX;                 // played when an on button is turned off
    int ButtonOnAnimationId = 0;                                        // clip id of the on look on the animated sprite
    int ButtonOffAnimationId = 1;                                       // clip id of the off look
    std::string ButtonOnSpriteName;                                     // face of the on look
    std::string ButtonOffSpriteName;                                    // face of the off look
    Input::TouchPriority TouchPriority = Input::TouchPriority::Lowest;  // priority of its handler
    bool SwallowsTouches = true;                                        // copied to the handler
    bool UseMultiTouches = true;                                        // copied to the handler's HandleMultipleTouch
    bool ButtonOn = true;                                               // the current state
    Engine::Ref<Sprites::TamselSprite> IconSprite;                      // the icon
    std::string ButtonOnIconSpriteName;                                 // icon of the on look
    std::string ButtonOffIconSpriteName;                                // icon of the off look
    bool UseButtonPressState = true;                                    // an off button shows the on look while pressed
    bool SwitchIconOnButtonPress = false;                               // the pressed look also switches the icon
    Engine::Ref<Sprites::TamselSprite> Sprite;                          // the face; the node's own sprite when unset
    std::unique_ptr<Input::ButtonComponent> ButtonCtrl;                 // made at initialisation
    Engine::Ref<Sprites::Animations::TamselAnimatedSprite> AnimatedSprite;  // the node's own, found at initialisation
    bool Initialized = false;                                               // initialisation done

    /// Sets the state and shows its look, without a sound or a notification.
    virtual void SetButtonOn(bool buttonOn);
    /// Runs once: makes and registers the button component, finds the sprites.
    virtual void Initialize();
    /// Drops the handler's fingers without a call, then cancels the press.
    virtual void CancelButton();

    bool OnButtonDown() override;
    void OnButtonUp() override;
    void OnButtonFire() override;
    void OnButtonCancel() override;

    /// Tells the observers, then puts the component's state back to ButtonIdle.
    void NotifyObservers(const std::any& args = {}) override;
    /// The component's state: ButtonIdle outside a notification (and without a component).
    Input::ButtonComponentState ButtonComponentState() const;

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<UIToggleButton>& f);

private:
    /// The on (or off) look of the face: the animated sprite's clip, else the sprite's image.
    void ShowLook(bool on);
    /// An off button held with the pressed look shows its off look again.
    void UndoPressedLook();
    /// The icon's image, when there is an icon and the name is not empty.
    void SwitchIcon(const std::string& name);
    /// Sets the component's state and tells the observers (when there is a component).
    void Report(Input::ButtonComponentState state);

    std::shared_ptr<const int> m_LifeToken = std::make_shared<const int>(0);  // expires with the button
};

}  // namespace Tamsel::UI
