/*
 * Adds a pair of scene nodes to the base button's behaviour. Each override runs the base handler
 * first and then picks the node to show through SetButtonVisuals, which tolerates either node
 * being unset.
 */
#include "game/framework/popups/SceneNodeUIButton.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"

namespace Tamsel::Racing {

void SceneNodeUIButton::SetButtonVisuals(bool isDown) {
    if (m_ButtonUpContainerObject) m_ButtonUpContainerObject->SetActive(!isDown);
    if (m_ButtonDownContainerObject) m_ButtonDownContainerObject->SetActive(isDown);
}

void SceneNodeUIButton::RefreshVisualStartState() {
    UIButton::RefreshVisualStartState();
    SetButtonVisuals(false);
}

bool SceneNodeUIButton::OnButtonDown() {
    const bool result = UIButton::OnButtonDown();
    // The down look is shown whatever the base handler returned; its result is only passed on.
    SetButtonVisuals(true);
    return result;
}

void SceneNodeUIButton::OnButtonUp() {
    UIButton::OnButtonUp();
    SetButtonVisuals(false);
}

// Firing and cancelling restore the up look as releasing does, so the down node does not depend on
// one particular ending of the press to be switched off.
void SceneNodeUIButton::OnButtonFire() {
    UIButton::OnButtonFire();
    SetButtonVisuals(false);
}

void SceneNodeUIButton::OnButtonCancel() {
    UIButton::OnButtonCancel();
    SetButtonVisuals(false);
}

void SceneNodeUIButton::DescribeFields(Engine::FieldTable<SceneNodeUIButton>& f) {
    f.Field("m_ButtonUpContainerObject", &SceneNodeUIButton::m_ButtonUpContainerObject);
    f.Field("m_ButtonDownContainerObject", &SceneNodeUIButton::m_ButtonDownContainerObject);
}

}  // namespace Tamsel::Racing
