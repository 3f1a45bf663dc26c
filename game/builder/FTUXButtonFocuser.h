// The onboarding's button focuser: an overlay that darkens the screen, lifts
// one button in front of it and waits for its tap. Its template is
// "FTUX/Prefabs/FTUXButtonFocuser" (the director with the show and hide
// sequences, the dark underlay and the touch blocker); the onboarding that
// uses it advances it every frame.
#pragma once

#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace Engine {
class BoxCollider2D;
class Director;
class Renderer;
class SequenceAsset;
}  // namespace Engine

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class FTUXButtonFocuser : public Engine::Behaviour {
public:
    /// The underlay gets its own material copies (with a material duplicator).
    void Initialize();
    /// The underlay's shared materials back; anchor, button and callback dropped.
    void CleanUp();
    /// Lifts the anchor in front of the underlay, blocks touches around it and
    /// plays the show sequence; a tap on the button hides the overlay, then
    /// `onHidden` runs once.
    void FocusOn(Engine::Transform* buttonAnchor, UI::UIButton* button, std::function<void()> onHidden);
    /// Advances the director; the end of the hide sequence puts the anchor back.
    void UpdateButtonFocuser(float deltaTime);
    /// Whether a button is lifted.
    bool IsFocusing() const { return m_ButtonAnchor.get() != nullptr; }
    /// Whether the touch blocker is on.
    bool IsBlockingTouches() const;

    static void DescribeFields(Engine::FieldTable<FTUXButtonFocuser>& fields);

private:
    void OnButtonPressed();
    void CompleteHide();

    Engine::Ref<Engine::Director> m_Timeline;                // plays the two sequences
    std::shared_ptr<Engine::SequenceAsset> m_ShowAnimation;  // the overlay comes in
    std::shared_ptr<Engine::SequenceAsset> m_HideAnimation;  // the overlay goes
    Engine::Ref<Engine::Renderer> m_Underlay;                // the dark full-screen mesh
    Engine::Ref<Engine::BoxCollider2D> m_TouchBlocker;       // blocks touches around the button
    Engine::Vector3 m_CachedLocalPosition;                   // the anchor's place before the lift
    Engine::Ref<Engine::Transform> m_ButtonAnchor;
    Engine::Ref<UI::UIButton> m_Button;
    std::function<void()> m_OnHidden;
};

}  // namespace Tamsel::Racing
