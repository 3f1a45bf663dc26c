/*
 * Each input handler runs the UIButton behaviour first and then hands the pressed or released
 * state to SetButtonVisuals, the one method here that touches the scene objects.
 */
#include "game/menus/RaceModeUIButton.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void RaceModeUIButton::DescribeFields(Engine::FieldTable<RaceModeUIButton>& f) {
    f.Field("m_ButtonUpScale", &RaceModeUIButton::m_ButtonUpScale);
    f.Field("m_ButtonDownScale", &RaceModeUIButton::m_ButtonDownScale);
    f.Field("m_ButtonTransform", &RaceModeUIButton::m_ButtonTransform);
    f.Field("m_ButtonDownVisualObject", &RaceModeUIButton::m_ButtonDownVisualObject);
}

void RaceModeUIButton::SetButtonVisuals(bool isDown) {
    // Scale and down object are independent and each may be unset, so a button can use one, both
    // or neither.
    if (Engine::Transform* button = m_ButtonTransform.get())
        button->setLocalScale(isDown ? m_ButtonDownScale : m_ButtonUpScale);
    if (Engine::GameObject* down = m_ButtonDownVisualObject.get()) down->SetActive(isDown);
}

void RaceModeUIButton::RefreshVisualStartState() {
    UIButton::RefreshVisualStartState();
    SetButtonVisuals(false);
}

bool RaceModeUIButton::OnButtonDown() {
    // The base result is passed on unchanged; the pressed look appears even when it is false.
    const bool result = UIButton::OnButtonDown();
    SetButtonVisuals(true);
    return result;
}

void RaceModeUIButton::OnButtonUp() {
    UIButton::OnButtonUp();
    SetButtonVisuals(false);
}

void RaceModeUIButton::OnButtonFire() {
    UIButton::OnButtonFire();
    SetButtonVisuals(false);
}

void RaceModeUIButton::OnButtonCancel() {
    UIButton::OnButtonCancel();
    SetButtonVisuals(false);
}

}  // namespace Tamsel::Racing
