/*
 * Gives the icon a pressed scale and sprite on button down and takes them back on up, fire and
 * visual refresh, all through ResetTrayIcon. Awake has to run before the first press, since it
 * records the scale that the reset restores.
 */
#include "game/framework/ui/ScalableIconButton.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/sprites/TamselSprite.h"

namespace Tamsel::Racing {

void ScalableIconButton::Awake() {
    UI::UIButton::Awake();
    if (Engine::Transform* icon = IconObject.get()) m_TrayIconInitialScale = icon->localScale();
}

bool ScalableIconButton::OnButtonDown() {
    // Refuses the press before the icon is touched, so an inactive or disabled button keeps its up
    // look.
    if (!gameObject()->activeInHierarchy() || !IsEnabled) return false;
    // An absolute scale, not a factor: an icon of scale 0.8 with 1.2 set here goes to 1.2, and the
    // reset returns it to 0.8.
    if (Engine::Transform* icon = IconObject.get()) icon->setLocalScale(m_IconLocalScale);
    if (Sprites::TamselSprite* sprite = IconSprite.get(); sprite != nullptr && !m_IconDownSpriteName.empty())
        sprite->SwitchSprite(m_IconDownSpriteName);
    return UI::UIButton::OnButtonDown();
}

void ScalableIconButton::OnButtonUp() {
    ResetTrayIcon();
    UI::UIButton::OnButtonUp();
}

void ScalableIconButton::OnButtonFire() {
    UI::UIButton::OnButtonFire();
    ResetTrayIcon();
}

void ScalableIconButton::RefreshVisualStartState() {
    UI::UIButton::RefreshVisualStartState();
    // Comes last, so a non-empty up sprite name wins over an icon chosen by the base class.
    ResetTrayIcon();
}

void ScalableIconButton::ResetTrayIcon() {
    if (Engine::Transform* icon = IconObject.get()) icon->setLocalScale(m_TrayIconInitialScale);
    if (Sprites::TamselSprite* sprite = IconSprite.get(); sprite != nullptr && !m_IconUpSpriteName.empty())
        sprite->SwitchSprite(m_IconUpSpriteName);
}

void ScalableIconButton::DescribeFields(Engine::FieldTable<ScalableIconButton>& f) {
    f.Field("m_IconLocalScale", &ScalableIconButton::m_IconLocalScale);
    f.Field("m_IconUpSpriteName", &ScalableIconButton::m_IconUpSpriteName);
    f.Field("m_IconDownSpriteName", &ScalableIconButton::m_IconDownSpriteName);
}

}  // namespace Tamsel::Racing
