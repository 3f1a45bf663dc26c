// A world-space button whose pressed and released looks are two scene nodes
// switched on and off, instead of sprite states.
#pragma once

#include "engine/Object.h"
#include "framework/flow_ui/buttons/UIButton.h"

namespace Engine {
class GameObject;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

class SceneNodeUIButton : public UI::UIButton {
public:
    Engine::Ref<Engine::GameObject> m_ButtonUpContainerObject;    // shown while the button is up
    Engine::Ref<Engine::GameObject> m_ButtonDownContainerObject;  // shown while it is held down

    /// The up node is active exactly when not down, the down node exactly when down.
    void SetButtonVisuals(bool isDown);

    void RefreshVisualStartState() override;
    bool OnButtonDown() override;
    void OnButtonUp() override;
    void OnButtonFire() override;
    void OnButtonCancel() override;

    static void DescribeFields(Engine::FieldTable<SceneNodeUIButton>& f);
};

}  // namespace Tamsel::Racing
